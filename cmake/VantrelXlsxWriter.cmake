# libxlsxwriter writes the .xlsx workbooks. The programs do not link it: they open it by its
# soname when the first workbook is written (src/presentation/XlsxWriterLibrary.cpp), so that
# the runs that write no workbook do not load it and the libraries it needs.
#
# Sets:
#   XLSXWRITER_INCLUDE_DIRS              the library's headers (from pkg-config)
#   VANTREL_XLSXWRITER_SONAME            the soname of the library the build found
#   VANTREL_XLSXWRITER_DEBIAN_DEPENDENCY the package that holds it, for the .deb's Depends
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED xlsxwriter)

# The soname is read from the library the linker would have used, so that the program opens
# the same major version whose header it was compiled with.
find_library(VANTREL_XLSXWRITER_LIBRARY NAMES xlsxwriter HINTS ${XLSXWRITER_LIBRARY_DIRS})
if(NOT VANTREL_XLSXWRITER_LIBRARY)
    message(FATAL_ERROR "libxlsxwriter: pkg-config found it, but not its library file")
endif()
if(NOT CMAKE_READELF)
    message(FATAL_ERROR "libxlsxwriter: readelf is needed to read the library's soname")
endif()
execute_process(COMMAND ${CMAKE_READELF} -d ${VANTREL_XLSXWRITER_LIBRARY}
                OUTPUT_VARIABLE dynamic_section RESULT_VARIABLE readelf_status)
if(NOT readelf_status EQUAL 0 OR NOT dynamic_section MATCHES "Library soname: \\[([^]]+)\\]")
    message(FATAL_ERROR "libxlsxwriter: no soname in ${VANTREL_XLSXWRITER_LIBRARY}")
endif()
set(VANTREL_XLSXWRITER_SONAME ${CMAKE_MATCH_1})

# dpkg-shlibdeps cannot see a library that is opened rather than linked: the package is named
# here, after the Debian rule for library packages (libxlsxwriter.so.4 -> libxlsxwriter4), at
# least the version of the header the build used.
if(NOT VANTREL_XLSXWRITER_SONAME MATCHES "^(lib.+)\\.so\\.([0-9]+)$")
    message(FATAL_ERROR "libxlsxwriter: unexpected soname ${VANTREL_XLSXWRITER_SONAME}")
endif()
set(debian_package ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
if(CMAKE_MATCH_1 MATCHES "[0-9]$")
    set(debian_package ${CMAKE_MATCH_1}-${CMAKE_MATCH_2})
endif()
find_file(VANTREL_XLSXWRITER_HEADER xlsxwriter.h HINTS ${XLSXWRITER_INCLUDE_DIRS})
set(VANTREL_XLSXWRITER_DEBIAN_DEPENDENCY ${debian_package})
if(VANTREL_XLSXWRITER_HEADER)
    file(STRINGS ${VANTREL_XLSXWRITER_HEADER} version_line
         REGEX "^#define LXW_VERSION \"[0-9.]+\"")
    if(version_line MATCHES "\"([0-9.]+)\"")
        set(VANTREL_XLSXWRITER_DEBIAN_DEPENDENCY "${debian_package} (>= ${CMAKE_MATCH_1})")
    endif()
endif()
message(STATUS "libxlsxwriter: opened as ${VANTREL_XLSXWRITER_SONAME}, "
               "package ${VANTREL_XLSXWRITER_DEBIAN_DEPENDENCY}")
