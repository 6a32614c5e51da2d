# The helper programs' tests link their libraries; the loader test gets a translation
# resource of its own, made from fixtures/langs/*.ts.
find_package(Qt5 5.15 REQUIRED COMPONENTS WebKitWidgets)
foreach(_l vorla_sumcheck vorla_plugin_webcommon vorla_plugin_common)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()

set(_fx_src ${CMAKE_CURRENT_LIST_DIR}/fixtures)
set(_fx_out ${CMAKE_CURRENT_BINARY_DIR}/plugins_loader_fixture)
set(_fx_cmds)
set(_fx_deps ${_fx_src}/loader_fixture.qrc)
foreach(_n german arabic french)
  list(APPEND _fx_cmds COMMAND Qt5::lrelease -silent ${_fx_src}/langs/${_n}.ts -qm ${_fx_out}/langs/${_n}.vrll)
  list(APPEND _fx_deps ${_fx_src}/langs/${_n}.ts)
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qrc_PluginLoaderFixture.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_fx_out}/langs
  ${_fx_cmds}
  COMMAND ${CMAKE_COMMAND} -E copy ${_fx_src}/loader_fixture.qrc ${_fx_out}/loader_fixture.qrc
  COMMAND Qt5::rcc --name PluginLoaderFixture -o ${CMAKE_CURRENT_BINARY_DIR}/qrc_PluginLoaderFixture.cpp
          ${_fx_out}/loader_fixture.qrc
  DEPENDS ${_fx_deps}
  VERBATIM)
list(APPEND _special plugins_test_plugin_shell)
vorla_add_test(plugins_test_plugin_shell
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_plugin_shell.cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_PluginLoaderFixture.cpp)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/qrc_PluginLoaderFixture.cpp PROPERTIES
                            SKIP_AUTOMOC ON SKIP_AUTORCC ON SKIP_AUTOUIC ON)

# The real program under a virtual X display.
list(APPEND _special plugins_test_sumcheck_program)
vorla_add_test(plugins_test_sumcheck_program
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sumcheck_program.cpp XVFB TIMEOUT 120)
if(TARGET sumcheck)
  add_dependencies(plugins_test_sumcheck_program sumcheck)
  target_compile_definitions(plugins_test_sumcheck_program PRIVATE
    VORLA_BIN_DIR="$<TARGET_FILE_DIR:sumcheck>")
endif()
