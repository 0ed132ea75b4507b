# --help and --version of the window program, with no display at all (the xcb platform would
# abort if a window system were asked for): each exits 0 with its text on standard output.
# Run by CTest with -DPROGRAM=<program> -DVERSION=<project version>.
foreach(option --help --version)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          QT_QPA_PLATFORM=xcb ${PROGRAM} ${option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${option} exited with ${result}: ${err}")
  endif()
  set(answer_${option} "${out}")
endforeach()
foreach(expected "--simulate" "--trace <FILE>" "--service" "--language <NAME>" "firmware.hex"
                 "-h, --help" "-v, --version")
  string(FIND "${answer_--help}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--help does not list ${expected}:\n${answer_--help}")
  endif()
endforeach()
if(NOT answer_--version STREQUAL "MQ-418 Updater ${VERSION}\n")
  message(FATAL_ERROR "--version said: ${answer_--version}")
endif()
