# libxslt renders the pages. The programs do not link it: they open it by its soname when the
# first page is rendered (src/presentation/XsltLibrary.cpp), so that the runs that render no
# page do not load it. It binds to the libxml2 the programs link.
#
# Sets (besides what find_package(LibXslt) sets):
#   VANTREL_XSLT_SONAME            the soname of the library the build found
#   VANTREL_XSLT_DEBIAN_DEPENDENCY the package that holds it, for the .deb's Depends
include(VantrelOpenedLibrary)
find_package(LibXslt REQUIRED)

# The package is needed in at least the version of the header the build used.
find_file(VANTREL_XSLT_CONFIG_HEADER libxslt/xsltconfig.h HINTS ${LIBXSLT_INCLUDE_DIR})
vantrel_header_version(xslt_header_version "${VANTREL_XSLT_CONFIG_HEADER}" LIBXSLT_DOTTED_VERSION)
vantrel_opened_library(VANTREL_XSLT libxslt ${LIBXSLT_LIBRARY} "${xslt_header_version}")
