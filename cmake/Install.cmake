# Installation: the program, its manual page and an example parameter file,
# laid out by GNUInstallDirs, so that
#   cmake --install build --prefix /usr/local     (DESTDIR honoured)
# gives bin/pagino, share/man/man1/pagino.1 and share/doc/pagino/pagino.prm.
include(GNUInstallDirs)

install(TARGETS pagino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/pagino.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/pagino.prm DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page test reads docs/pagino.1 from the source tree.
if(TARGET pagino_tests)
  target_compile_definitions(pagino_tests PRIVATE PAGINO_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
endif()
