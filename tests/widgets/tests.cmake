# The widget tests link the widget libraries on top of the engine's.
foreach(_l vorla_widgets vorla_infodialog)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
# The floating window's mask, screen position and drops need a real X display.
list(APPEND _special widgets_test_speed_gui_floating)
vorla_add_test(widgets_test_speed_gui_floating
               SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_speed_gui_floating.cpp XVFB)

# The message box's and the completion pop-up's masks and screen positions likewise.
list(APPEND _special widgets_test_window_shapes)
vorla_add_test(widgets_test_window_shapes SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_window_shapes.cpp XVFB)
