# The configuration dialog run from the real windows: what its pages save reaches the running
# engine once the dialog closes. The tests run the windows through the application fixture.
if(TARGET vorla_mainwindow)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_mainwindow)
endif()
if(TARGET vorla_appfixture)
  foreach(_t test_settings_reach_engine test_content_lock_bridge test_proxy_from_the_first_request)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp)
      list(APPEND _special configflow_${_t})
      vorla_add_app_test(configflow_${_t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp TIMEOUT 300)
    endif()
  endforeach()
endif()
