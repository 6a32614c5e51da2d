# core_test_resources shows the offline page in a real web view, so it alone links QtWebKit.
find_package(Qt5 5.15 REQUIRED COMPONENTS WebKitWidgets)
list(APPEND _special core_test_resources)
vorla_add_test(core_test_resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resources.cpp
  LIBS Qt5::WebKitWidgets)
# The utilities test also covers the GUI-side helpers (pixmaps, the desktop opener).
list(APPEND VORLA_DIR_TEST_LIBS vorla_gui_base)
# The bundle check reads the shipped search-view bundle.
list(APPEND _special core_test_resource_bundle_check)
vorla_add_test(core_test_resource_bundle_check SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resource_bundle_check.cpp)
if(TARGET vorla_sview_bundle)
  add_dependencies(core_test_resource_bundle_check vorla_sview_bundle)
endif()
