# mq_add_man_page(TARGET SECTION DESCRIPTION): a man page for a program, written by help2man
# from the program's own --help (so it never disagrees with it), with the FILES and SEE ALSO
# sections of packaging/TARGET.h2m, compressed as Debian wants it and installed into the man
# folder of SECTION. Nothing where help2man is missing or the program cannot run on the build
# machine.
find_program(MQ_HELP2MAN help2man)
find_program(MQ_GZIP gzip)

function(mq_add_man_page target section description)
  if(NOT MQ_HELP2MAN OR NOT MQ_GZIP OR CMAKE_CROSSCOMPILING)
    message(STATUS "no man page for ${target}: help2man or gzip missing, or a cross build")
    return()
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${target}.${section})
  set(include ${CMAKE_CURRENT_SOURCE_DIR}/${target}.h2m)
  # The page's name and version are given, not read from --version: the window program's
  # --version says "MQ-418 Updater 1.05", which help2man would take for a program "MQ-418".
  # COLUMNS fixes the width mq418 wraps its help to, so the page is the same on every machine.
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY COLUMNS=80
            ${MQ_HELP2MAN} --no-info --section=${section} --name=${description}
            "--version-string=${target} ${PROJECT_VERSION}" --include=${include}
            --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${MQ_GZIP} -9nf ${page}
    DEPENDS ${target} ${include}
    COMMENT "Writing the man page of ${target}"
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
