# The main window tests link the generated form (and, once it exists, the window itself).
if(TARGET vorla_mainwindow_form)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_mainwindow_form)
endif()
