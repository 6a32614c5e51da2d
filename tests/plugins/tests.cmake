# The helper programs' tests link the shared shell; a test of one program links that
# program's library alone (each program has its own class Dialog), chosen by the test's name:
# test_sumcheck_*, test_hash_* / test_peerloc_* / test_picgrab_* / test_updater_*. The loader test gets a
# translation resource of its own, made from fixtures/langs/*.ts.
find_package(Qt5 5.15 REQUIRED COMPONENTS WebKitWidgets)
foreach(_l vorla_plugin_webcommon vorla_plugin_common vorla_vendor_server_core)
  if(TARGET ${_l})
    list(APPEND VORLA_DIR_TEST_LIBS ${_l})
  endif()
endforeach()
file(GLOB _plugin_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_*.cpp)
foreach(_t ${_plugin_tests})
  get_filename_component(_tn ${_t} NAME_WE)
  set(_lib)
  if(_tn MATCHES "^test_(sumcheck|hash)_")
    set(_lib vorla_sumcheck)
  elseif(_tn MATCHES "^test_peerloc")
    set(_lib vorla_peerloc)
  elseif(_tn MATCHES "^test_picgrab")
    set(_lib vorla_picgrab)
  elseif(_tn MATCHES "^test_updater_http")
    set(_lib vorla_updater_net)
  elseif(_tn MATCHES "^test_updater")
    set(_lib vorla_updater)
  endif()
  if(_lib AND NOT _tn MATCHES "_program$" AND NOT _tn STREQUAL "test_updater_handshake")
    if(TARGET ${_lib})
      list(APPEND _special plugins_${_tn})
      vorla_add_test(plugins_${_tn} SOURCES ${_t} LIBS ${_lib})
    else()
      list(APPEND _special plugins_${_tn})
    endif()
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

# The real programs under a virtual X display: test_<program>_program.cpp starts
# build/bin/<program> (VORLA_BIN_DIR).
foreach(_p sumcheck peerloc updater picgrab)
  set(_src ${CMAKE_CURRENT_LIST_DIR}/test_${_p}_program.cpp)
  if(NOT EXISTS ${_src})
    continue()
  endif()
  list(APPEND _special plugins_test_${_p}_program)
  if(NOT TARGET ${_p})
    continue()
  endif()
  vorla_add_test(plugins_test_${_p}_program SOURCES ${_src} XVFB TIMEOUT 180)
  add_dependencies(plugins_test_${_p}_program ${_p})
  target_compile_definitions(plugins_test_${_p}_program PRIVATE VORLA_BIN_DIR="$<TARGET_FILE_DIR:${_p}>")
endforeach()

# The update hand-shake with the real updater: the test program and a copy of the updater get
# a folder of their own, because both derive the shared-memory key from their folder (a link
# would resolve to build/bin) and no other test may share that key.
list(APPEND _special plugins_test_updater_handshake)
if(TARGET updater)
  set(_handshake_dir ${CMAKE_BINARY_DIR}/tests/update_handshake)
  vorla_add_test(plugins_test_updater_handshake
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_updater_handshake.cpp TIMEOUT 300)
  set_target_properties(plugins_test_updater_handshake PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_handshake_dir})
  add_custom_command(
    OUTPUT ${_handshake_dir}/updater
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_handshake_dir}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:updater> ${_handshake_dir}/updater
    DEPENDS $<TARGET_FILE:updater>
    VERBATIM)
  add_custom_target(plugins_updater_handshake_copy DEPENDS ${_handshake_dir}/updater)
  add_dependencies(plugins_test_updater_handshake plugins_updater_handshake_copy)
endif()
