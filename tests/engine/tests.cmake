# Country table: one test reads the generated ldb.vrlc beside the test programs,
# so building the test also generates the file.
list(APPEND _special engine_test_geo_location)
vorla_add_test(engine_test_geo_location SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_geo_location.cpp)
if(TARGET vorla_geoip_data)
  add_dependencies(engine_test_geo_location vorla_geoip_data)
endif()
