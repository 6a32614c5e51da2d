# Country table: one test reads the generated ldb.vrlc beside the programs (VORLA_PROGRAM_DIR),
# so building the test also generates the file.
list(APPEND _special engine_test_geo_location)
vorla_add_test(engine_test_geo_location SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_geo_location.cpp)
if(TARGET vorla_geoip_data)
  add_dependencies(engine_test_geo_location vorla_geoip_data)
endif()

# Update check: the test program and a stand-in "updater" get a folder of their own, because
# both derive the shared-memory key from their folder and no other test may share that key.
set(_vorla_update_check_dir ${CMAKE_BINARY_DIR}/tests/update_check)
add_executable(engine_stand_in_updater ${CMAKE_CURRENT_LIST_DIR}/stand_in_updater.cpp)
target_compile_options(engine_stand_in_updater PRIVATE ${VORLA_WARNINGS})
target_link_libraries(engine_stand_in_updater PRIVATE Qt5::Core)
set_target_properties(engine_stand_in_updater PROPERTIES
  OUTPUT_NAME updater RUNTIME_OUTPUT_DIRECTORY ${_vorla_update_check_dir})
list(APPEND _special engine_test_update_check)
vorla_add_test(engine_test_update_check SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_update_check.cpp TIMEOUT 240)
set_target_properties(engine_test_update_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_vorla_update_check_dir})
add_dependencies(engine_test_update_check engine_stand_in_updater)
