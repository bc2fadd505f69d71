# Libraries the programs open by their soname when first needed rather than link
# (src/presentation/SharedLibrary.h). The soname is read from the library file the linker would
# have used, so that the program opens the same major version whose header it was compiled with;
# dpkg-shlibdeps cannot see an opened library, so the package that holds it is named here for
# the .deb's Depends.
#
# vantrel_opened_library(<prefix> <label> <library file> <header version>)
# Sets in the caller's scope:
#   <prefix>_SONAME             the soname the program opens
#   <prefix>_DEBIAN_DEPENDENCY  "<package> (>= <header version>)", or the package alone when the
#                               header version is empty
function(vantrel_opened_library prefix label library_file header_version)
    if(NOT CMAKE_READELF)
        message(FATAL_ERROR "${label}: readelf is needed to read the library's soname")
    endif()
    execute_process(COMMAND ${CMAKE_READELF} -d ${library_file}
                    OUTPUT_VARIABLE dynamic_section RESULT_VARIABLE readelf_status)
    if(NOT readelf_status EQUAL 0 OR NOT dynamic_section MATCHES "Library soname: \\[([^]]+)\\]")
        message(FATAL_ERROR "${label}: no soname in ${library_file}")
    endif()
    set(soname ${CMAKE_MATCH_1})
    if(NOT soname MATCHES "^(lib.+)\\.so\\.([0-9]+)$")
        message(FATAL_ERROR "${label}: unexpected soname ${soname}")
    endif()
    set(soname_stem ${CMAKE_MATCH_1})
    set(soname_major ${CMAKE_MATCH_2})

    # The package that installed the library, where dpkg knows it (libxslt.so.1 is in
    # libxslt1.1); otherwise the Debian rule for library packages (libxlsxwriter.so.4 ->
    # libxlsxwriter4, libfoo2.so.1 -> libfoo2-1).
    set(package "")
    find_program(VANTREL_DPKG_QUERY dpkg-query)
    get_filename_component(library_dir ${library_file} DIRECTORY)
    if(VANTREL_DPKG_QUERY AND EXISTS ${library_dir}/${soname})
        execute_process(COMMAND ${VANTREL_DPKG_QUERY} --search ${library_dir}/${soname}
                        OUTPUT_VARIABLE owner RESULT_VARIABLE dpkg_status ERROR_QUIET)
        if(dpkg_status EQUAL 0 AND owner MATCHES "^([a-z0-9][a-z0-9.+-]*)(:[a-z0-9]+)?: ")
            set(package ${CMAKE_MATCH_1})
        endif()
    endif()
    if(package STREQUAL "")
        set(package ${soname_stem}${soname_major})
        if(soname_stem MATCHES "[0-9]$")
            set(package ${soname_stem}-${soname_major})
        endif()
    endif()
    set(dependency ${package})
    if(NOT header_version STREQUAL "")
        set(dependency "${package} (>= ${header_version})")
    endif()

    message(STATUS "${label}: opened as ${soname}, package ${dependency}")
    set(${prefix}_SONAME ${soname} PARENT_SCOPE)
    set(${prefix}_DEBIAN_DEPENDENCY ${dependency} PARENT_SCOPE)
endfunction()

# vantrel_header_version(<variable> <header file> <macro>): the "x.y.z" that the header defines
# as <macro>, or empty when the header or the definition is missing.
function(vantrel_header_version variable header macro)
    set(version "")
    if(header AND EXISTS ${header})
        file(STRINGS ${header} version_line REGEX "^#define ${macro} \"[0-9.]+\"")
        if(version_line MATCHES "\"([0-9.]+)\"")
            set(version ${CMAKE_MATCH_1})
        endif()
    endif()
    set(${variable} ${version} PARENT_SCOPE)
endfunction()
