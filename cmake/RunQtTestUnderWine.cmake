# Runs one QtTest program through wine for CTest. Under wine a test's output on a pipe is lost,
# so the program writes it to a file, which is printed here; the program's exit code decides.
#   cmake -DPROGRAM=x.exe -DOUTPUT=x.txt [-DPLATFORM=windows] -P RunQtTestUnderWine.cmake
file(REMOVE "${OUTPUT}")
set(args)
if(PLATFORM)
  set(args -platform ${PLATFORM})
endif()
execute_process(COMMAND wine "${PROGRAM}" ${args} -o "${OUTPUT},txt" RESULT_VARIABLE result)
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" text)
  message("${text}")
else()
  message("${PROGRAM} wrote no results to ${OUTPUT}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${result}")
endif()
