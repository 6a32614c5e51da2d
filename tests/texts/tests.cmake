# Texts shown whole: the windows as main builds them (the application fixture), on a virtual
# X display, measured by geometry in English, in German and in every language.
if(TARGET vorla_appfixture)
  foreach(_t test_texts_shown_whole test_german_texts test_config_dialog_in_every_language
             test_window_in_every_language)
    list(APPEND _special texts_${_t})
    vorla_add_app_test(texts_${_t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_t}.cpp XVFB TIMEOUT 300)
  endforeach()
endif()
