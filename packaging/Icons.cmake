# mq_add_icons(NAME SVG SIZES...): the scalable icon and PNGs of the given pixel sizes drawn from
# it at build time, installed into the hicolor theme. rsvg-convert (librsvg2-bin) draws them, or
# ImageMagick where it is missing.
find_program(MQ_RSVG_CONVERT rsvg-convert)
find_program(MQ_IMAGEMAGICK NAMES convert magick)

function(mq_add_icons name svg)
  set(pngs)
  foreach(size ${ARGN})
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${name}.png)
    if(MQ_RSVG_CONVERT)
      set(draw ${MQ_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg})
    elseif(MQ_IMAGEMAGICK)
      set(draw ${MQ_IMAGEMAGICK} -background none -density 384 ${svg} -resize ${size}x${size}
               ${png})
    else()
      message(FATAL_ERROR "rsvg-convert or ImageMagick is needed for the icons (scripts/deps.sh)")
    endif()
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${draw}
      DEPENDS ${svg}
      COMMENT "Drawing the ${size} px icon"
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(${name}-icons ALL DEPENDS ${pngs})
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()
