# pagino-pdf, the second program: prints listings into a PDF through cairo.  Built unless PAGINO_PDF is off; then the
# rest of PAGINO builds and tests as before and the pagino-pdf tests skip.
# Without its libraries, configure stops rather than leave the program out of
# a build or a package unasked.  Its install rules are in cmake/Install.cmake.
#
#   pagino_pdfmodel   the printer model: bytes to sheets, lines, columns,
#                     emphasis; the page headers read back (no cairo)
#   pagino_pdfwriter  the page layout, cairo's drawing and its PDF surface
#   pagino-pdf        the command line and the files
if(NOT PAGINO_PDF)
  message(STATUS "pagino-pdf not built (PAGINO_PDF is OFF)")
  return()
endif()
# Each missing library is named with its Debian package by
# pagino_stop_if_missing (cmake/Needs.cmake), utf8proc's among them.
pagino_need_module(CAIRO libcairo2-dev "cairo, for pagino-pdf" cairo cairo-ft)
pagino_need_module(FONTCONFIG libfontconfig-dev "fontconfig, for pagino-pdf" fontconfig)
pagino_need_module(QPDF libqpdf-dev "libqpdf, for pagino-pdf" libqpdf)
if(PAGINO_MISSING_PACKAGES)
  return()
endif()

add_library(pagino_pdfmodel STATIC
  src/pdf/model/pdf_charset.cpp src/pdf/model/pdf_scan.cpp src/pdf/model/pdf_outline.cpp src/pdf/model/pdf_links.cpp)
target_link_libraries(pagino_pdfmodel PUBLIC pagino_core PkgConfig::UTF8PROC)

add_library(pagino_pdfwriter STATIC src/pdf/writer/pdf_render.cpp src/pdf/writer/pdf_document.cpp)
find_package(Threads REQUIRED)
target_link_libraries(pagino_pdfwriter PUBLIC pagino_pdfmodel PkgConfig::CAIRO PkgConfig::FONTCONFIG Threads::Threads)

if(NOT PAGINO_FUZZ)
  add_executable(pagino-pdf src/pdf/pdf_main.cpp src/host/host_pdf_files.cpp src/host/host_exit.cpp)
  target_link_libraries(pagino-pdf PRIVATE pagino_pdfwriter)
endif()

# The unit tests of the printer model and the end-to-end tests of the program.
if(TARGET pagino_tests)
  target_link_libraries(pagino_tests PRIVATE pagino_pdfwriter)
  target_compile_definitions(pagino_tests PRIVATE PAGINO_PDF_BINARY="$<TARGET_FILE:pagino-pdf>" PAGINO_PDF_MODEL=1)
  add_dependencies(pagino_tests pagino-pdf)
endif()

# Random listings and options through the whole document writer.
if(PAGINO_FUZZ)
  add_executable(fuzz_pdf fuzz/fuzz_pdf.cpp fuzz/fuzz_support.cpp fuzz/host_exit_inprocess.cpp)
  target_compile_definitions(fuzz_pdf PRIVATE POINTERHOLDER_TRANSITION=4)
  # qpdf's JSON.hh holds a vector of its own incomplete class, which clang 14
  # refuses under C++20 with gcc 12's library; the target's own sources are
  # C++17 (what it includes of ours is too), the libraries it links C++20.
  set_target_properties(fuzz_pdf PROPERTIES CXX_STANDARD 17)
  # The fuzzer reads every document back with qpdf, which is used through std::shared_ptr only.
  target_link_libraries(fuzz_pdf PRIVATE pagino_pdfwriter PkgConfig::QPDF)
  target_link_options(fuzz_pdf PRIVATE -fsanitize=fuzzer)
endif()
