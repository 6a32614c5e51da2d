# The dialog tests link the dialog libraries on top of the engine's.
foreach(_l vorla_newtask vorla_configdialog vorla_torrentgen_dialog vorla_torrentgen vorla_infodialog vorla_widgets)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
