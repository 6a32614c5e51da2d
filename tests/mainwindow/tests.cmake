# The window tests link the shell library (which brings the form and the widgets).
if(TARGET vorla_mainwindow)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_mainwindow)
endif()
# The window tests run the vendor-server stand-in in-process.
if(TARGET vorla_vendor_server_core)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_vendor_server_core)
endif()
# The window's own test needs the window, which builds once the form and the widgets are in.
# It runs with a system language outside the program's table.
list(APPEND _special mainwindow_test_main_window)
if(TARGET vorla_app)
  vorla_add_test(mainwindow_test_main_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_window.cpp TIMEOUT 300)
  set_tests_properties(mainwindow_test_main_window PROPERTIES
                       ENVIRONMENT "LANG=hu_HU.UTF-8;LC_ALL=;LC_MESSAGES=;LANGUAGE=")
endif()
