# The environment the Windows build's tests need under wine, in MQ_WINE_TEST_ENV: the offscreen
# platform under the name wine renames to QT_QPA_PLATFORM, and WINEPATH naming the folders of
# the Qt DLLs and of the mingw runtime DLLs (libstdc++, libgcc, winpthread).
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(stdcxx_bin "${stdcxx_dll}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE pthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(pthread_bin "${pthread_dll}" DIRECTORY)
# Z: is the root of the Linux file system in every wine prefix; ';' separates, so it is escaped
# for the ENVIRONMENT property.
set(MQ_WINE_TEST_ENV
    WINEQT_QPA_PLATFORM=offscreen
    "WINEPATH=Z:${qt_bin}\\;Z:${stdcxx_bin}\\;Z:${pthread_bin}"
    WINEDEBUG=-all)
