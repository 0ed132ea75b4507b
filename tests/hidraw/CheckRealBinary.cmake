# Runs the real updater under the preload with the harness as its device until the start-up
# connection refresh has made its 17 exchanges, then checks its trace: the analyser was found
# on the emulated node through hidapi, the version and serial number came back, and the source
# of device changes suits the host.
file(REMOVE "${TRACE}")
execute_process(COMMAND "${HARNESS}" --version "IO 2.14" --serial "MQ418-000777"
                        --until-reports 17 -- "${UPDATER}" --trace "${TRACE}"
                RESULT_VARIABLE result)
if(result EQUAL 77)
  message(FATAL_ERROR "the emulated analyser could not be set up: the preload cannot work here")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the updater did not make its 17 exchanges with the analyser: ${result}")
endif()
file(READ "${TRACE}" trace)
# Where no udev daemon runs (its control socket is missing) the updater polls the HID list, as
# a udev monitor would never hear of a device there.
if(EXISTS /run/udev/control)
  set(source "# device changes: udev monitor on subsystem hidraw")
else()
  set(source "# device changes: polling the HID list every 1000 ms (no udev monitor: the udev daemon is not running)")
endif()
foreach(expected "# transport: hidapi" "# search: MQ-418 opened at /dev/hidraw3" "${source}"
        # a reply carrying "IO 2.14" from byte 3, and one carrying "MQ418-000777" (bytes 240..)
        "\nR 000000494F20322E3134" "4D513431382D303030373737")
  string(FIND "${trace}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the trace lacks \"${expected}\":\n${trace}")
  endif()
endforeach()
