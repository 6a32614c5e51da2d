# Start-up tests link the start-up library, the application object with the window, and the
# vendor-server stand-in.
foreach(_l vorla_startup vorla_app vorla_mainwindow vorla_vendor_server_core)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
# The program test runs the built vorla beside it.
list(APPEND _special app_test_vorla_program)
vorla_add_test(app_test_vorla_program SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_vorla_program.cpp TIMEOUT 300)
add_dependencies(app_test_vorla_program vorla)
