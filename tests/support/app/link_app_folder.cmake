# Fills the fixture's application folder: links to the program's data files in bin/ and the
# stand-ins of the outside programs. Run at build time with BIN and DEST set.
file(MAKE_DIRECTORY ${DEST})
foreach(_name ldb.vrlc sview.vrlr assets langs)
  if(EXISTS ${BIN}/${_name} AND NOT EXISTS ${DEST}/${_name})
    file(CREATE_LINK ${BIN}/${_name} ${DEST}/${_name} SYMBOLIC)
  endif()
endforeach()
foreach(_name reelview peerloc scanner)
  if(NOT EXISTS ${DEST}/${_name})
    file(CREATE_LINK ${DEST}/vorla-stand-in ${DEST}/${_name} SYMBOLIC)
  endif()
endforeach()
