# Two Debian packages, one a component of cmake/Install.cmake, built by
#   make package     or     cd build && cpack -G DEB
# into build/pagino_<version>-<release>_<arch>.deb (the lister, its manual
# page, the example parameter file: nothing of cairo) and
# build/pagino-pdf_<version>-<release>_<arch>.deb, installing under /usr.
# The packaging files (copyright, the Debian changelog, lintian overrides if
# ever needed) are in packaging/.
#
# Repeatable bytes: CPack stamps every member with SOURCE_DATE_EPOCH when it
# is set (make package sets it to the time of the last commit), lists the
# files in sorted order and owns them by root; the programs hold no build
# path (see -ffile-prefix-map) and the compressed files no time stamp.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pagino)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "PAGINO developers")
# The project's own address, also in packaging/changelog and
# packaging/copyright: keep the three in step.
set(CPACK_PACKAGE_CONTACT "PAGINO developers <pagino@pagino.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
if(TARGET pagino-pdf)
  set(CPACK_COMPONENTS_ALL pagino pdf)
else()
  set(CPACK_COMPONENTS_ALL pagino)
endif()

# The Debian revision: the version of packaging/changelog's first entry is
# ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}; keep them in step.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SOURCE pagino)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_PAGINO_PACKAGE_NAME pagino)
# Each description: the synopsis line, then the long description; CPack
# indents every line as the control file wants.  (No
# CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put it above both.)
set(CPACK_DEBIAN_PAGINO_DESCRIPTION "print paginated, numbered listings of source files
PAGINO lists source files page by page, each page under a header with the
time of the run, the file's path, the page number and the file's own date,
every line numbered, tabs expanded and long lines wrapped between tokens.
It knows the languages of its DOS days (Assembler, BASIC, C, COBOL, dBase,
Pascal) and those of today (C++, Java, C#, JavaScript, TypeScript, Go,
Rust, Python, shell, Perl, Ruby, SQL, Fortran, Kotlin, Swift, Lua, PHP):
keywords can be printed in capitals or emphasised, and page and subtitle
directives in the source steer the pages. It can add a cross-reference of
every identifier, literal and number, and lists UTF-8 sources by the
columns their characters take. Listings go to a printer (a device, a file
or a print command), to the terminal or into one listing file per source.")

set(CPACK_DEBIAN_PDF_PACKAGE_NAME pagino-pdf)
set(CPACK_DEBIAN_PDF_DESCRIPTION "print PAGINO listings into PDF files
pagino-pdf puts a listing written by PAGINO on PDF pages the way a
dot-matrix printer put it on paper: a page for every form feed, bold type
between the emphasis sequences, the characters of code page 437 (or
Latin-1), in DejaVu Sans Mono at the largest size that fits the widest
line and the longest page.")
# pagino-pdf reads listings; it runs nothing of pagino's.  The characters
# DejaVu Sans Mono lacks come from the font fontconfig ranks next: a CJK
# fallback (Droid Sans Fallback) and an emoji font of outlines that cairo
# embeds as it embeds any TrueType face (Symbola); without them they print
# as empty boxes.
set(CPACK_DEBIAN_PDF_PACKAGE_SUGGESTS "pagino, fonts-droid-fallback, fonts-symbola")

# The libraries the programs link come from dpkg-shlibdeps where it exists,
# with their versions; elsewhere they are named plainly.  pagino-pdf also
# needs its face, DejaVu Sans Mono, and fontconfig, through which cairo
# finds the face by name: fontconfig is named here unless the program links
# it itself (then dpkg-shlibdeps names it).
set(PAGINO_PDF_EXTRA_DEPENDS "fonts-dejavu-core")
if(TARGET pagino-pdf)
  get_target_property(PAGINO_PDF_LINKS pagino-pdf LINK_LIBRARIES)
  if(NOT PAGINO_PDF_LINKS MATCHES "[Ff][Oo][Nn][Tt][Cc][Oo][Nn][Ff][Ii][Gg]")
    set(PAGINO_PDF_EXTRA_DEPENDS "libfontconfig1, ${PAGINO_PDF_EXTRA_DEPENDS}")
  endif()
endif()
find_program(PAGINO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PAGINO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PAGINO_PACKAGE_DEPENDS "")
  set(CPACK_DEBIAN_PDF_PACKAGE_DEPENDS "${PAGINO_PDF_EXTRA_DEPENDS}")
else()
  set(CPACK_DEBIAN_PAGINO_PACKAGE_DEPENDS "libc6, libgcc-s1, libgit2-1.5, libstdc++6, libutf8proc2")
  # Without dpkg-shlibdeps: the libraries pagino-pdf links, named plainly
  # (Debian 12's package names).
  set(CPACK_DEBIAN_PDF_PACKAGE_DEPENDS
    "libc6, libcairo2, libfontconfig1, libgcc-s1, libstdc++6, libutf8proc2, fonts-dejavu-core")
endif()

include(CPack)
