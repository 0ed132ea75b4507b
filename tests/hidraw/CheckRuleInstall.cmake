# Installs the udev component into a scratch prefix and checks the rule arrived unchanged.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                        --component udev
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(installed "${PREFIX}/${RULES_DIR}/70-mq418-updater.rules")
if(NOT EXISTS "${installed}")
  message(FATAL_ERROR "${installed} was not installed")
endif()
file(READ "${installed}" text)
if(NOT text MATCHES "SUBSYSTEM==\"hidraw\", ATTRS{product}==\"MQ-418\", TAG\\+=\"uaccess\"")
  message(FATAL_ERROR "installed rule differs:\n${text}")
endif()
message(STATUS "rule installed at ${installed}")
