# The window tests link the shell library (which brings the form and the widgets).
if(TARGET vorla_mainwindow)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_mainwindow)
endif()
