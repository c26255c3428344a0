# pagino-pdf, the second program: prints a listing into a PDF through cairo.
# Built unless PAGINO_PDF is off; then the rest of PAGINO builds and tests as
# before and the pagino-pdf tests skip.  Without cairo, configure stops rather
# than leave the program out of a build or a package unasked.
# Its install rules are in cmake/Install.cmake.
if(NOT PAGINO_PDF)
  message(STATUS "pagino-pdf not built (PAGINO_PDF is OFF)")
  return()
endif()
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(CAIRO IMPORTED_TARGET cairo)
endif()
if(NOT CAIRO_FOUND)
  message(FATAL_ERROR "pagino-pdf needs cairo's development files and pkg-config, not found.\n"
    "On Debian: apt-get install libcairo2-dev pkg-config (bash .ci/pdf-deps.sh installs them).\n"
    "To build pagino alone, without pagino-pdf: -DPAGINO_PDF=OFF "
    "(make CMAKE_FLAGS=-DPAGINO_PDF=OFF).")
endif()

find_package(Threads REQUIRED)
add_executable(pagino-pdf
  src/pdf/pdf_main.cpp src/pdf/pdf_files.cpp src/pdf/pdf_render.cpp
  src/pdf/pdf_join.cpp src/pdf/pdf_scan.cpp src/pdf/pdf_charset.cpp)
target_include_directories(pagino-pdf PRIVATE src)
target_link_libraries(pagino-pdf PRIVATE PkgConfig::CAIRO Threads::Threads)

# The end-to-end tests run the built program.
if(TARGET pagino_tests)
  target_compile_definitions(pagino_tests PRIVATE PAGINO_PDF_BINARY="$<TARGET_FILE:pagino-pdf>")
  add_dependencies(pagino_tests pagino-pdf)
endif()
