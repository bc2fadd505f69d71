# One interface target carries the language standard and the warning set for every target.
add_library(vantrel_options INTERFACE)
target_compile_features(vantrel_options INTERFACE cxx_std_20)
target_compile_options(vantrel_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
# Debug information and assertion texts name files relative to the project, not by the build
# machine's paths. The compiler tries the last map first, and the build folder may lie inside
# the source folder.
target_compile_options(vantrel_options INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

option(VANTREL_WERROR "Treat compiler warnings as errors" OFF)
if(VANTREL_WERROR)
    target_compile_options(vantrel_options INTERFACE -Werror)
endif()

option(VANTREL_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(VANTREL_SANITIZE)
    # Every report stops the program, so that a fault cannot scroll by among passing tests.
    target_compile_options(vantrel_options INTERFACE -fsanitize=address,undefined
                           -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(vantrel_options INTERFACE -fsanitize=address,undefined
                        -fno-sanitize-recover=all)
endif()

# vantrel_embed_files(target NAMESPACE files...): compiles the given files into target as
# a name -> bytes table; the name of each resource is its file name without extension.
function(vantrel_embed_files target)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
    set(inputs "")
    foreach(file IN LISTS ARGN)
        get_filename_component(file ${file} ABSOLUTE)
        list(APPEND inputs ${file})
    endforeach()
    # A list's semicolons would split the command argument: pass the paths joined by "|".
    string(REPLACE ";" "|" joined "${inputs}")
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${out} "-DINPUTS=${joined}"
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
        DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
        COMMENT "Embedding resources into ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()
