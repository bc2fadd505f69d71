# libxlsxwriter writes the .xlsx workbooks. The programs do not link it: they open it by its
# soname when the first workbook is written (src/presentation/XlsxWriterLibrary.cpp), so that
# the runs that write no workbook do not load it and the libraries it needs.
#
# Sets:
#   XLSXWRITER_INCLUDE_DIRS              the library's headers (from pkg-config)
#   VANTREL_XLSXWRITER_SONAME            the soname of the library the build found
#   VANTREL_XLSXWRITER_DEBIAN_DEPENDENCY the package that holds it, for the .deb's Depends
include(VantrelOpenedLibrary)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED xlsxwriter)

find_library(VANTREL_XLSXWRITER_LIBRARY NAMES xlsxwriter HINTS ${XLSXWRITER_LIBRARY_DIRS})
if(NOT VANTREL_XLSXWRITER_LIBRARY)
    message(FATAL_ERROR "libxlsxwriter: pkg-config found it, but not its library file")
endif()

# The package is needed in at least the version of the header the build used.
find_file(VANTREL_XLSXWRITER_HEADER xlsxwriter.h HINTS ${XLSXWRITER_INCLUDE_DIRS})
vantrel_header_version(xlsxwriter_header_version "${VANTREL_XLSXWRITER_HEADER}" LXW_VERSION)
vantrel_opened_library(VANTREL_XLSXWRITER libxlsxwriter ${VANTREL_XLSXWRITER_LIBRARY}
                       "${xlsxwriter_header_version}")
