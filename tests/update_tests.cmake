# Tests of the interface update: Intel HEX reading, the procedure against the simulated
# instrument, and the confirmation and progress windows.
mq_add_test(test_update_windows test_update_windows.cpp)
mq_add_test(test_progress_bar test_progress_bar.cpp)
mq_add_test(test_step_timeline test_step_timeline.cpp)
mq_add_test(test_intel_hex test_intel_hex.cpp)
target_compile_definitions(test_intel_hex PRIVATE MQ_HEX_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/data")
mq_add_test(test_interface_update test_interface_update.cpp)
target_compile_definitions(test_interface_update PRIVATE MQ_HEX_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/data")
mq_add_test(test_step1_window test_step1_window.cpp)
# Both updates with one fault struck at each point it can strike (docs/fault-matrix.md).
mq_add_test(test_fault_matrix test_fault_matrix.cpp)
# The window's confirmation facts and refusal boxes beside mq418's words for the same faults.
find_package(ZLIB REQUIRED)
mq_add_test(test_window_texts test_window_texts.cpp)
target_include_directories(test_window_texts PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cli)
target_link_libraries(test_window_texts PRIVATE ZLIB::ZLIB)
target_compile_definitions(test_window_texts PRIVATE MQ418_BINARY="$<TARGET_FILE:mq418>")
add_dependencies(test_window_texts mq418)
# Step 1 as the user sees it, drawn into PNGs (docs/testing.md: the screenshots).
mq_add_test(test_window_screenshots test_window_screenshots.cpp)
target_compile_definitions(test_window_screenshots PRIVATE
  MQ_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
