# Start-up tests link the start-up library and the window library (instance lock, local
# server); once the program builds, its application object and the vendor-server stand-in.
foreach(_l vorla_startup vorla_mainwindow vorla_vendor_server_core)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
if(TARGET vorla_app)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_app)
else()
  # These need the program's window.
  list(APPEND _special app_test_vrl_application app_test_vorla_program)
endif()
if(TARGET vorla)
  list(APPEND _special app_test_vorla_program)
  vorla_add_test(app_test_vorla_program SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_vorla_program.cpp TIMEOUT 300)
  add_dependencies(app_test_vorla_program vorla)
endif()
