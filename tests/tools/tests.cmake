# The driver test runs the built vorla-driver (in VORLA_PROGRAM_DIR), so the driver is built first.
list(APPEND _special tools_test_driver)
vorla_add_test(tools_test_driver SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_driver.cpp TIMEOUT 600)
if(TARGET vorla-driver)
  add_dependencies(tools_test_driver vorla-driver)
endif()
