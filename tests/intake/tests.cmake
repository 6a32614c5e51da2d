# Link intake and task admission. The rules test links the window library; the others run the
# real windows through the application fixture, from its own application folder.
if(TARGET vorla_mainwindow)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_mainwindow)
endif()
if(TARGET vorla_appfixture)
  foreach(_t test_app_fixture test_task_admission test_task_rows test_link_intake test_intake_end_to_end)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp)
      list(APPEND _special intake_${_t})
      vorla_add_app_test(intake_${_t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp TIMEOUT 300)
    endif()
  endforeach()
endif()
