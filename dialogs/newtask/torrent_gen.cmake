# Torrent creation in libraries of its own, so the headless front end needs no windows:
#   vorla_torrentgen         the page's rules and the generator thread (Qt Core + libtorrent)
#   vorla_torrentgen_dialog  the results dialog
# Included once, from wherever the build first needs it.
include_guard(GLOBAL)

set(_tg ${CMAKE_CURRENT_LIST_DIR})
# Plain variables, not the imported target: this file is included from several folders.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
add_library(vorla_torrentgen STATIC
  ${_tg}/ap_new_torrent_rules.cpp ${_tg}/ap_new_torrent_rules.h
  ${_tg}/ap_generate_torrent_thread.cpp ${_tg}/ap_generate_torrent_thread.h
  ${_tg}/ap_generate_torrent_thread_build.cpp
  ${_tg}/ap_piece_hasher.cpp ${_tg}/ap_piece_hasher.h)
target_include_directories(vorla_torrentgen PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(vorla_torrentgen PRIVATE ${VORLA_WARNINGS})
target_link_libraries(vorla_torrentgen PUBLIC vorla_core Qt5::Core
  PRIVATE LibtorrentRasterbar::torrent-rasterbar ${OPENSSL_CRYPTO_LIBRARY} Threads::Threads)
target_include_directories(vorla_torrentgen PRIVATE ${OPENSSL_INCLUDE_DIR})

if(EXISTS ${_tg}/ap_torrent_gen_results_dialog.cpp)
  add_library(vorla_torrentgen_dialog STATIC
    ${_tg}/ap_torrent_gen_results_dialog.cpp ${_tg}/ap_torrent_gen_results_dialog.h
    ${_tg}/ap_torrent_gen_results_dialog.ui)
  target_include_directories(vorla_torrentgen_dialog PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(vorla_torrentgen_dialog PRIVATE ${VORLA_WARNINGS})
  target_link_libraries(vorla_torrentgen_dialog PUBLIC vorla_torrentgen vorla_gui_base Qt5::Widgets)
endif()
