# The widget tests link the widget libraries on top of the engine's.
foreach(_l vorla_widgets vorla_infodialog)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
