# core_test_resources shows the offline page in a real web view, so it alone links QtWebKit.
find_package(Qt5 5.15 REQUIRED COMPONENTS WebKitWidgets)
list(APPEND _special core_test_resources)
vorla_add_test(core_test_resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resources.cpp
  LIBS Qt5::WebKitWidgets)
# The utilities test also covers the GUI-side helpers (pixmaps, the desktop opener).
list(APPEND VORLA_DIR_TEST_LIBS vorla_gui_base)
