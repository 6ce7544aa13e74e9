# How the project declares its libraries and programs.

function(tavrelle_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${TAVRELLE_PCH}")
    set_source_files_properties(${ARGN} PROPERTIES OBJECT_DEPENDS ${TAVRELLE_PCH})
    add_dependencies(${target} precompiled_header)
endfunction()

# tavrelle_library(NAME folder [AS prefix] [WITHOUT regex] [USES public...] [HIDES private...])
#
# A library of all sources under `folder`, whose headers are included as "prefix/...". Its include path holds a
# link to that folder and nothing else, so a source can include only from the libraries that it links.
function(tavrelle_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "AS;WITHOUT" "USES;HIDES")
    if(NOT arg_AS)
        set(arg_AS ${folder})
    endif()
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)

    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET arg_AS PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${folder} ${include_root}/${arg_AS} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_WITHOUT)
        list(FILTER sources EXCLUDE REGEX ${arg_WITHOUT})
    endif()

    add_library(${name} STATIC)
    tavrelle_sources(${name} ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# tavrelle_program(NAME SOURCES source... USES library...)
function(tavrelle_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name})
    tavrelle_sources(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
