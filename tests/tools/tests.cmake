# The driver test runs the built vorla-driver (in VORLA_PROGRAM_DIR), so the driver is built first.
list(APPEND _special tools_test_driver)
vorla_add_test(tools_test_driver SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_driver.cpp LIBS z TIMEOUT 900)
if(TARGET vorla-driver)
  add_dependencies(tools_test_driver vorla-driver)
endif()
# Some of the driver's runs write to a disk that lags behind the network.
vorla_use_held_writes(tools_test_driver)
list(APPEND _special tools_test_driver_requests)
vorla_add_test(tools_test_driver_requests SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_driver_requests.cpp TIMEOUT 900)
if(TARGET vorla-driver)
  add_dependencies(tools_test_driver_requests vorla-driver)
endif()
# The torrent maker's test runs the built vorla-torrentgen beside it, with mktorrent and the
# Python binding of libtorrent as independent makers to agree with.
list(APPEND _special tools_test_torrentgen)
vorla_add_test(tools_test_torrentgen SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_torrentgen.cpp TIMEOUT 600)
target_compile_definitions(tools_test_torrentgen PRIVATE
  VORLA_TORRENTGEN_REFERENCE="${CMAKE_CURRENT_LIST_DIR}/torrentgen_reference.py")
if(TARGET vorla-torrentgen)
  add_dependencies(tools_test_torrentgen vorla-torrentgen)
endif()
# The stand-in vendor server: its core runs in-process; one test also runs the program.
if(TARGET vorla_vendor_server_core)
  list(APPEND _special tools_test_vendor_server)
  vorla_add_test(tools_test_vendor_server SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_vendor_server.cpp
                 LIBS vorla_vendor_server_core TIMEOUT 120)
  add_dependencies(tools_test_vendor_server vorla-vendor-server)
endif()
