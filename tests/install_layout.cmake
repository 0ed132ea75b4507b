# Installs the build into a scratch prefix and checks the GNU layout: the program in bin, its
# data in share/mq418-updater (nothing beside the program), the udev rule, menu entry, icons,
# metainfo and man pages where the desktop looks for them; mq418 beside the window program.
# Run by CTest with -DBUILD=<build dir> -DPREFIX=<scratch dir>
# -DWITH_MAN=<1 when the build writes the man page>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
set(expected
    bin/mq418-updater
    bin/mq418
    share/mq418-updater/images/ok.bmp
    share/mq418-updater/images/bad.bmp
    share/mq418-updater/Languages/English.lng
    share/mq418-updater/Languages/Deutsch.lng
    share/mq418-updater/Languages/mq418-updater_de.qm
    share/mq418-updater/Languages/Català.lng
    share/mq418-updater/Languages/mq418-updater_ca.qm
    share/mq418-updater/Languages/Español.lng
    share/mq418-updater/Languages/mq418-updater_es.qm
    share/mq418-updater/Languages/Français.lng
    share/mq418-updater/Languages/mq418-updater_fr.qm
    lib/udev/rules.d/70-mq418-updater.rules
    share/applications/com.mqinstruments.mq418_updater.desktop
    share/metainfo/com.mqinstruments.mq418_updater.metainfo.xml
    share/icons/hicolor/scalable/apps/mq418-updater.svg
    share/doc/mq418-updater/copyright
    share/doc/mq418-updater/changelog.gz)
if(WITH_MAN)
  list(APPEND expected share/man/man1/mq418-updater.1.gz share/man/man1/mq418.1.gz)
endif()
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/mq418-updater.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "missing from the installed layout: ${file}")
  endif()
endforeach()
# The PNGs are drawn at their size.
execute_process(COMMAND file "${PREFIX}/share/icons/hicolor/48x48/apps/mq418-updater.png"
                OUTPUT_VARIABLE kind)
if(NOT kind MATCHES "48 x 48")
  message(FATAL_ERROR "the 48 px icon is not 48 x 48: ${kind}")
endif()
foreach(stray bin/images bin/Languages bin/config.txt)
  if(EXISTS "${PREFIX}/${stray}")
    message(FATAL_ERROR "data beside the installed program: ${stray}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
