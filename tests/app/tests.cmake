# Start-up tests link the start-up library and the window library (instance lock, local server).
foreach(_l vorla_startup vorla_mainwindow)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
