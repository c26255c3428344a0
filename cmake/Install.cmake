# Installation, laid out by GNUInstallDirs, in two components that become the
# two Debian packages (cmake/Package.cmake):
#   pagino      bin/pagino, share/man/man1/pagino.1.gz,
#               share/doc/pagino/{pagino.prm,copyright,changelog.Debian.gz},
#               share/lintian/overrides/pagino
#   pdf         bin/pagino-pdf, share/man/man1/pagino-pdf.1.gz,
#               share/doc/pagino-pdf/{copyright,changelog.Debian.gz},
#               share/lintian/overrides/pagino-pdf
# so that
#   cmake --install build --prefix /usr/local     (DESTDIR honoured)
# installs both, and --component pagino the lister alone.  The lintian
# overrides are for the packages only: a plain install leaves them out, a
# component asked for by name (as CPack asks) takes them.  The manual pages
# and the changelog are compressed at build time with gzip -9n (no name, no
# time stamp in the header: the same bytes on every build).
include(GNUInstallDirs)
find_program(PAGINO_GZIP gzip)
if(NOT PAGINO_GZIP)
  message(FATAL_ERROR "gzip not found: it compresses the manual pages (Debian: apt-get install gzip).")
endif()

# pagino_gzip(SOURCE OUTPUT): OUTPUT (under the build tree, ending in .gz)
# is SOURCE compressed, remade when SOURCE changes.
set(PAGINO_GZIPPED "")
function(pagino_gzip source output)
  string(REGEX REPLACE "\\.gz$" "" plain ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${PAGINO_GZIP} -9nf ${plain}
    DEPENDS ${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
  set(PAGINO_GZIPPED ${PAGINO_GZIPPED} ${output} PARENT_SCOPE)
endfunction()

set(PAGINO_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(PAGINO_GZ_DIR ${CMAKE_CURRENT_BINARY_DIR}/gz)
file(MAKE_DIRECTORY ${PAGINO_GZ_DIR})
pagino_gzip(${CMAKE_CURRENT_SOURCE_DIR}/docs/pagino.1 ${PAGINO_GZ_DIR}/pagino.1.gz)
pagino_gzip(${PAGINO_PACKAGING_DIR}/changelog ${PAGINO_GZ_DIR}/changelog.Debian.gz)

install(TARGETS pagino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT pagino)
install(FILES ${PAGINO_GZ_DIR}/pagino.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT pagino)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/pagino.prm ${PAGINO_PACKAGING_DIR}/copyright
  ${PAGINO_GZ_DIR}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pagino COMPONENT pagino)
install(FILES ${PAGINO_PACKAGING_DIR}/pagino.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME pagino
  COMPONENT pagino EXCLUDE_FROM_ALL)

if(TARGET pagino-pdf)
  pagino_gzip(${CMAKE_CURRENT_SOURCE_DIR}/docs/pagino-pdf.1 ${PAGINO_GZ_DIR}/pagino-pdf.1.gz)
  install(TARGETS pagino-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT pdf)
  install(FILES ${PAGINO_GZ_DIR}/pagino-pdf.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT pdf)
  install(FILES ${PAGINO_PACKAGING_DIR}/copyright ${PAGINO_GZ_DIR}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pagino-pdf COMPONENT pdf)
  install(FILES ${PAGINO_PACKAGING_DIR}/pagino-pdf.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME pagino-pdf
    COMPONENT pdf EXCLUDE_FROM_ALL)
endif()

add_custom_target(pagino_gzipped ALL DEPENDS ${PAGINO_GZIPPED})

# The manual page test reads docs/pagino.1 from the source tree.
if(TARGET pagino_tests)
  target_compile_definitions(pagino_tests PRIVATE PAGINO_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
endif()
