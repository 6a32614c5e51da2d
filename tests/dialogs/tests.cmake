if(TARGET vorla_configdialog)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_configdialog)
endif()
