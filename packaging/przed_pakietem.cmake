# SPDX-License-Identifier: MIT
# Run by CPack on the files it is about to package: the programs lose their symbols and the
# compiler's .comment and .note sections, as Debian's own packages do.
file(GLOB programy "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT programy)
  message(FATAL_ERROR "no programs under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programy)
  execute_process(COMMAND "${CPACK_KADREL_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
