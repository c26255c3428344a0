# pagino-pdf, the second program: prints a listing into a PDF through cairo.
# Built only when pkg-config finds cairo; without it the rest of PAGINO
# builds and tests as before, and the pagino-pdf tests skip.
include(GNUInstallDirs)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(CAIRO IMPORTED_TARGET cairo)
endif()

if(NOT CAIRO_FOUND)
  message(STATUS "pagino-pdf skipped: cairo not found")
  return()
endif()

find_package(Threads REQUIRED)
add_executable(pagino-pdf
  src/pdf/pdf_main.cpp src/pdf/pdf_files.cpp src/pdf/pdf_render.cpp
  src/pdf/pdf_join.cpp src/pdf/pdf_scan.cpp src/pdf/pdf_charset.cpp)
target_include_directories(pagino-pdf PRIVATE src)
target_link_libraries(pagino-pdf PRIVATE PkgConfig::CAIRO Threads::Threads)
install(TARGETS pagino-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/pagino-pdf.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The end-to-end tests run the built program.
if(TARGET pagino_tests)
  target_compile_definitions(pagino_tests PRIVATE PAGINO_PDF_BINARY="$<TARGET_FILE:pagino-pdf>")
  add_dependencies(pagino_tests pagino-pdf)
endif()
