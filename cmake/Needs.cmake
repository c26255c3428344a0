# The libraries the build finds with pkg-config, each with the Debian
# package that brings its development files.  A library that is not found
# is noted, and pagino_stop_if_missing then names every missing one at once
# with its package, so that one apt-get line gets the build going.
#
#   pagino_need_module(PREFIX DEBIAN-PACKAGE "what, for whom" MODULE...)
#       pkg_check_modules(PREFIX IMPORTED_TARGET MODULE...), quietly
#   pagino_stop_if_missing()
#       stops configure when anything noted is missing
find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  message(FATAL_ERROR "The build finds its libraries with pkg-config, which was not found.\n"
    "On Debian:\n  apt-get install pkg-config\n(make installs what is missing when run as root.)")
endif()

set(PAGINO_MISSING_PACKAGES "")
set(PAGINO_MISSING_WHAT "")
set(PAGINO_MISSING_FOR_PDF OFF)

macro(pagino_need_module prefix package what)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${ARGN})
  if(NOT ${prefix}_FOUND)
    list(APPEND PAGINO_MISSING_PACKAGES ${package})
    list(APPEND PAGINO_MISSING_WHAT "${what} (${package})")
    if("${what}" MATCHES "pagino-pdf")
      set(PAGINO_MISSING_FOR_PDF ON)
    endif()
  endif()
endmacro()

macro(pagino_stop_if_missing)
  if(PAGINO_MISSING_PACKAGES)
    list(REMOVE_DUPLICATES PAGINO_MISSING_PACKAGES)
    list(JOIN PAGINO_MISSING_PACKAGES " " _pagino_packages)
    list(JOIN PAGINO_MISSING_WHAT "\n  " _pagino_what)
    set(_pagino_alone "")
    if(PAGINO_MISSING_FOR_PDF)
      set(_pagino_alone "\nTo build pagino alone, without pagino-pdf: -DPAGINO_PDF=OFF (make CMAKE_FLAGS=-DPAGINO_PDF=OFF).")
    endif()
    message(FATAL_ERROR "The development files of these libraries were not found (by pkg-config):\n"
      "  ${_pagino_what}\n"
      "On Debian:\n  apt-get install ${_pagino_packages}\n"
      "(make installs what is missing when run as root.)${_pagino_alone}")
  endif()
endmacro()
