# The widget tests link the widget libraries on top of the engine's.
foreach(_l vorla_widgets vorla_infodialog)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()

# Window masks and screen positions need a real window system.
list(APPEND _special widgets_test_window_shapes)
vorla_add_test(widgets_test_window_shapes SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_window_shapes.cpp XVFB)
