# A Debian package of the installed files (cmake/Install.cmake), built by
#   cd build && cpack        or        cmake --build build --target package
# into build/pagino_<version>_<arch>.deb, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pagino)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "PAGINO developers")
set(CPACK_PACKAGE_CONTACT "PAGINO developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print paginated, numbered listings of source files")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "PAGINO developers")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The long description; CPack puts the summary above it as the synopsis
# line and indents every line as the control file format wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "PAGINO lists source files page by page, each page under a header with the
time of the run, the file's path, the page number and the file's own date,
every line numbered, tabs expanded and long lines wrapped between tokens.
It knows Assembler, BASIC, C, COBOL, dBase and Pascal: keywords can be
printed in capitals or emphasised, and page and subtitle directives in the
source steer the pages. It can add a cross-reference of every identifier,
literal and number. Listings go to a printer (a device, a file or a print
command) or into one listing file per source.")

# The program needs the C and C++ runtimes and utf8proc: let dpkg-shlibdeps name
# them with their versions where it exists, else name them plainly.
# pagino-pdf sets its type in DejaVu Sans Mono.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
find_program(PAGINO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PAGINO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  if(TARGET pagino-pdf)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libutf8proc2, libcairo2")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libutf8proc2")
  endif()
endif()

include(CPack)
