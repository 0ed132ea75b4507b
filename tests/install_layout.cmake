# Installs the build into a scratch prefix and checks that the program has its pictures in
# "images" beside it, and that mq418 and its man page are there. Run by CTest with
# -DBUILD=<build dir> -DPREFIX=<scratch dir>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(file bin/mq418-updater bin/images/ok.bmp bin/images/bad.bmp bin/mq418
             share/man/man1/mq418.1)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "missing from the installed layout: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
