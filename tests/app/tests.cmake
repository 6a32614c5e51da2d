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

# A window with a modal dialog open, for the termination-signal test of the program test.
vorla_test_libs(_vorla_helper_libs)
add_executable(app_window_signal_helper ${CMAKE_CURRENT_LIST_DIR}/window_signal_helper.cpp)
target_include_directories(app_window_signal_helper PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(app_window_signal_helper PRIVATE ${VORLA_WARNINGS})
target_link_libraries(app_window_signal_helper PRIVATE ${_vorla_helper_libs})
add_dependencies(app_test_vorla_program app_window_signal_helper)
