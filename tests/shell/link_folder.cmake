# Fills the shell tests' application folder at build time (BIN and DEST set): the program's
# data files (translations, shipped bundle, country table) and a link per stand-in program.
file(MAKE_DIRECTORY ${DEST})
foreach(_name langs sview.vrlr ldb.vrlc assets)
  if(EXISTS ${BIN}/${_name} AND NOT EXISTS ${DEST}/${_name})
    file(CREATE_LINK ${BIN}/${_name} ${DEST}/${_name} SYMBOLIC)
  endif()
endforeach()
foreach(_name picgrab reelview sumcheck companion recast)
  if(NOT EXISTS ${DEST}/${_name})
    file(CREATE_LINK ${DEST}/shell-stand-in ${DEST}/${_name} SYMBOLIC)
  endif()
endforeach()
