# The Debian package, built from the build folder with `cpack -G DEB`: everything cmake
# --install puts under /usr, dependencies found by dpkg-shlibdeps, and maintainer scripts that
# let udev apply the rule at once.
set(CPACK_PACKAGE_NAME mq418-updater)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MQ Instruments")
set(CPACK_PACKAGE_CONTACT "MQ-418 Updater team <updater@mqinstruments.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "firmware updater for the MQ-418 RF spectrum analyser")
set(CPACK_PACKAGE_DESCRIPTION
    "The MQ-418 Updater brings new firmware to the MQ-418 RF spectrum
analyser, which connects to the computer as a USB HID device. It shows
the analyser's model, serial number and interface version, updates the
interface (the processor behind the USB connector) from an Intel HEX
file and the analyser from its S-record file (.mq418), and sets the
analyser's clock.
.
A udev rule lets the user at the local seat use the analyser without
root rights.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(MQ_DEB_ARCH "${arch}" CACHE INTERNAL "The Debian architecture the package is built for")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MQ_DEB_ARCH})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MQ_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window program loads its platform plugin (xcb on a desktop, offscreen without a display)
# at run time, where dpkg-shlibdeps cannot see it, so the packages holding the two plugins are
# named here, found by the plugin files of the Qt the build uses (on Debian 12 libqt6gui6 holds
# them; other releases move them to qt6-qpa-plugins, which is otherwise only recommended). A
# package dpkg-shlibdeps names anyway (the one holding Qt Gui) is not named twice.
function(mq_owning_package file result)
  execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE status
                  ERROR_QUIET)
  string(REGEX REPLACE "[:,].*" "" owner "${owner}")
  if(NOT status EQUAL 0)
    set(owner "")
  endif()
  set(${result} "${owner}" PARENT_SCOPE)
endfunction()
get_target_property(gui_library Qt6::Gui LOCATION)
get_filename_component(gui_library ${gui_library} REALPATH)
mq_owning_package(${gui_library} gui_package)
set(plugin_packages "")
foreach(plugin xcb offscreen)
  set(plugin_file ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libq${plugin}.so)
  mq_owning_package(${plugin_file} owner)
  if(owner STREQUAL "")
    message(WARNING "no package holds ${plugin_file}: the .deb cannot name it")
  elseif(NOT owner STREQUAL gui_package)
    list(APPEND plugin_packages ${owner})
  endif()
endforeach()
list(REMOVE_DUPLICATES plugin_packages)
list(JOIN plugin_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
                                       ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
