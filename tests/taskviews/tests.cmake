# Commands on tasks, detail-page switching, completion notices and the task's files, on the
# real window through the application fixture.
if(TARGET vorla_mainwindow)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_mainwindow)
endif()
if(TARGET vorla_appfixture)
  # The fixture's folder links the program's assets; the sound must exist before it does.
  if(TARGET vorla_app_test_folder AND TARGET vorla_completion_sound)
    add_dependencies(vorla_app_test_folder vorla_completion_sound)
  endif()
  foreach(_t test_task_commands test_detail_switch test_completion test_commands_during_stats test_task_hand_over)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp)
      list(APPEND _special taskviews_${_t})
      vorla_add_app_test(taskviews_${_t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp TIMEOUT 300)
    endif()
  endforeach()
endif()
