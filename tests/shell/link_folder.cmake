# Fills the shell tests' application folder at build time (BIN and DEST set): the program's
# translations and a link per stand-in program.
file(MAKE_DIRECTORY ${DEST})
if(NOT EXISTS ${DEST}/langs)
  file(CREATE_LINK ${BIN}/langs ${DEST}/langs SYMBOLIC)
endif()
foreach(_name picgrab reelview sumcheck companion recast)
  if(NOT EXISTS ${DEST}/${_name})
    file(CREATE_LINK ${DEST}/shell-stand-in ${DEST}/${_name} SYMBOLIC)
  endif()
endforeach()
