# The main window tests link the generated form and the window itself, and run the
# vendor-server stand-in in-process.
foreach(_l vorla_mainwindow_form vorla_mainwindow vorla_vendor_server_core)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
# The window's own test runs with a system language outside the program's table.
list(APPEND _special mainwindow_test_main_window)
vorla_add_test(mainwindow_test_main_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_window.cpp TIMEOUT 300)
set_tests_properties(mainwindow_test_main_window PROPERTIES
                     ENVIRONMENT "LANG=hu_HU.UTF-8;LC_ALL=;LC_MESSAGES=;LANGUAGE=")
# The search through the program as main builds it (the application fixture).
if(TARGET vorla_appfixture)
  list(APPEND _special mainwindow_test_search_in_program)
  vorla_add_app_test(mainwindow_test_search_in_program
                     SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_search_in_program.cpp TIMEOUT 300)
endif()
# The bridge's site-script test shows its message box in the shipped Arabic translation too.
list(APPEND _special mainwindow_test_bridge_script_limits)
vorla_add_test(mainwindow_test_bridge_script_limits
               SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_bridge_script_limits.cpp)
if(TARGET vorla_translations)
  add_dependencies(mainwindow_test_bridge_script_limits vorla_translations)
endif()
