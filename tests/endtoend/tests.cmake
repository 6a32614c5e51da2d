# End-to-end checks of the new-task paths: the real windows through the application fixture,
# and the built vorla program started as a user starts it.
if(TARGET vorla_mainwindow)
  list(APPEND VORLA_DIR_TEST_LIBS vorla_mainwindow)
endif()
if(TARGET vorla_appfixture)
  foreach(_t test_new_tasks_in_the_window test_vorla_program_tasks test_pause_and_failures_in_the_window
          test_vorla_on_a_display test_torrents_in_the_window test_elapsed_time_in_the_window
          test_failure_reasons_through_a_restart)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp)
      list(APPEND _special endtoend_${_t})
      vorla_add_app_test(endtoend_${_t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp TIMEOUT 400)
    endif()
  endforeach()
  if(TARGET endtoend_test_vorla_program_tasks)
    vorla_use_held_writes(endtoend_test_vorla_program_tasks)
  endif()
  if(TARGET endtoend_test_vorla_on_a_display)
    target_link_libraries(endtoend_test_vorla_on_a_display PRIVATE xcb)
  endif()
endif()
