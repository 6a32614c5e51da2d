# The scripting tests link the video-site scripting library.
set(VORLA_DIR_TEST_LIBS vorla_scripting)

# The demo script test loads the script from a binary resource, as the program does from
# the search-view bundle, and downloads its answer with the built vorla-driver.
qt5_add_binary_resources(scripting_demo_rcc ${CMAKE_CURRENT_LIST_DIR}/demo_script.qrc
  DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/scripting_demo.rcc)
list(APPEND _special scripting_test_demo_script)
vorla_add_test(scripting_test_demo_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_demo_script.cpp TIMEOUT 300)
add_dependencies(scripting_test_demo_script scripting_demo_rcc)
target_compile_definitions(scripting_test_demo_script PRIVATE
  VORLA_DEMO_RCC="${CMAKE_CURRENT_BINARY_DIR}/scripting_demo.rcc")
if(TARGET vorla-driver)
  add_dependencies(scripting_test_demo_script vorla-driver)
endif()
