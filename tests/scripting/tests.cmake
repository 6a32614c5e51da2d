# The scripting tests link the video-site scripting library.
set(VORLA_DIR_TEST_LIBS vorla_scripting)
