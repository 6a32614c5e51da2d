# The scripting tests link the video-site scripting library.
set(VORLA_DIR_TEST_LIBS vorla_scripting)

# The demo script tests (and the isolation test, which runs the demo script after each
# hostile one) load the script from a binary resource, as the program does from
# the search-view bundle, run it against the stand-in vendor server in-process and download
# its answer with the built vorla-driver.
qt5_add_binary_resources(scripting_demo_rcc ${CMAKE_CURRENT_LIST_DIR}/demo_script.qrc
  DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/scripting_demo.rcc)
foreach(_demo scripting_test_demo_script scripting_test_demo_search scripting_test_script_isolation)
  list(APPEND _special ${_demo})
  get_filename_component(_src ${_demo} NAME)
  string(REPLACE "scripting_" "" _src "${_src}")
  vorla_add_test(${_demo} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_src}.cpp LIBS vorla_vendor_server_core TIMEOUT 300)
  add_dependencies(${_demo} scripting_demo_rcc)
  target_compile_definitions(${_demo} PRIVATE VORLA_DEMO_RCC="${CMAKE_CURRENT_BINARY_DIR}/scripting_demo.rcc")
  if(TARGET vorla-driver)
    add_dependencies(${_demo} vorla-driver)
  endif()
endforeach()

