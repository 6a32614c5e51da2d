# The dialog tests link the dialog libraries on top of the engine's.
foreach(_l vorla_torrentgen_dialog vorla_torrentgen)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
