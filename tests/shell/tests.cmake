# Languages, launchers and the library run the real main window from an application folder of
# their own (shell_tests beside the other test programs): the program's translations are linked
# in, and stand-ins of the plug-in programs note how they were started. The stand-in vendor
# server runs in-process.
foreach(_l vorla_mainwindow_form vorla_mainwindow vorla_app vorla_vendor_server_core)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
set(_shell_dir ${CMAKE_BINARY_DIR}/tests/shell_tests)
add_executable(shell_stand_in ${CMAKE_CURRENT_LIST_DIR}/stand_in_program.cpp)
set_target_properties(shell_stand_in PROPERTIES OUTPUT_NAME shell-stand-in RUNTIME_OUTPUT_DIRECTORY ${_shell_dir})
# The engine's stand-in updater is copied, not linked: it finds the shared word by the folder
# it runs from.
set(_shell_updater)
if(TARGET engine_stand_in_updater)
  set(_shell_updater COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:engine_stand_in_updater> ${_shell_dir}/updater)
endif()
add_custom_target(shell_test_folder ALL
  COMMAND ${CMAKE_COMMAND} -DBIN=${VORLA_PROGRAM_DIR} -DDEST=${_shell_dir}
          -P ${CMAKE_CURRENT_LIST_DIR}/link_folder.cmake
  ${_shell_updater})
add_dependencies(shell_test_folder shell_stand_in vorla_translations)
foreach(_t engine_stand_in_updater vorla_sview_bundle vorla_geoip_data)
  if(TARGET ${_t})
    add_dependencies(shell_test_folder ${_t})
  endif()
endforeach()
file(GLOB _shell_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_*.cpp)
foreach(_t ${_shell_tests})
  get_filename_component(_tn ${_t} NAME_WE)
  list(APPEND _special shell_${_tn})
  vorla_add_test(shell_${_tn} SOURCES ${_t} ${CMAKE_CURRENT_LIST_DIR}/shell_fixture.h TIMEOUT 300)
  set_target_properties(shell_${_tn} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_shell_dir})
  add_dependencies(shell_${_tn} shell_test_folder)
endforeach()
# The translation files' test and the menus' test read the shipped .ts files from the source tree.
foreach(_t shell_test_translation_files shell_test_menus_in_every_language)
  target_compile_definitions(${_t} PRIVATE VORLA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endforeach()
# The translation check repeats each recorded run of update-translations (see
# vorla_update_translations) with the build's own lupdate, into scratch copies.
get_property(_translation_sets GLOBAL PROPERTY VORLA_TRANSLATION_SETS)
set(_sets_file ${CMAKE_BINARY_DIR}/tests/translation_sets.txt)
file(GENERATE OUTPUT ${_sets_file} CONTENT "${_translation_sets}")
target_compile_definitions(shell_test_translation_sources PRIVATE VORLA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VORLA_LUPDATE="$<TARGET_FILE:Qt5::lupdate>" VORLA_TRANSLATION_SETS="${_sets_file}")
