# The environment the Windows build's tests need under wine, in MQ_WINE_TEST_ENV: the offscreen
# platform under the name wine renames to QT_QPA_PLATFORM, and WINEPATH naming one folder that
# links to the Qt DLLs and the mingw runtime DLLs (libstdc++, libgcc, winpthread). One folder,
# because CTest's ENVIRONMENT splits at every ';', WINEPATH's separator. Qt finds its plugins
# relative to the folder Qt6Core.dll was loaded from, so plugins/ is linked beside bin/.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
file(GLOB mq_wine_dlls "${qt_bin}/*.dll")
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${runtime_dll}")
    message(FATAL_ERROR "the compiler has no ${runtime}")
  endif()
  list(APPEND mq_wine_dlls "${runtime_dll}")
endforeach()
set(mq_wine_qt ${PROJECT_BINARY_DIR}/wine-qt)
set(mq_wine_dll_folder ${mq_wine_qt}/bin)
file(REMOVE_RECURSE ${mq_wine_qt})
file(MAKE_DIRECTORY ${mq_wine_dll_folder})
file(CREATE_LINK "${qt_bin}/../plugins" "${mq_wine_qt}/plugins" SYMBOLIC)
foreach(dll ${mq_wine_dlls})
  get_filename_component(name "${dll}" NAME)
  file(CREATE_LINK "${dll}" "${mq_wine_dll_folder}/${name}" SYMBOLIC)
endforeach()
# Z: is the root of the Linux file system in every wine prefix.
# The offscreen platform on Windows reads its fonts from a folder, not from fontconfig: the
# DejaVu fonts the Linux tests get as sans-serif.
set(MQ_WINE_TEST_ENV
    WINEQT_QPA_PLATFORM=offscreen
    WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/dejavu
    "WINEPATH=Z:${mq_wine_dll_folder}"
    WINEDEBUG=-all)
