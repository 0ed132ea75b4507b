# Builds the .deb from the build folder as docs/packaging.md says (cpack -G DEB) into OUT and checks
# that DEB is there. Run by CTest with -DBUILD=<build dir> -DOUT=<folder> -DDEB=<file>.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND cpack -G DEB -B "${OUT}" WORKING_DIRECTORY "${BUILD}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}")
endif()
if(NOT EXISTS "${DEB}")
  message(FATAL_ERROR "no ${DEB}")
endif()
