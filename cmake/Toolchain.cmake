# Compiler flags, the precompiled header and the compiler cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Tavrelle needs clang 16 or newer. GCC 12 in particular miscompiles co_await: it destroys "
                        "the temporaries of an awaited expression twice. Configure with a preset, or use ./dev.")
endif()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(language_flags -std=c++20 -pthread -fPIE -fdebug-compilation-dir=.)
if(TAVRELLE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND language_flags -O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS ${sanitizers})
    # What guides the fuzzers. It costs the other tests next to nothing, and spares a third build.
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
else()
    list(APPEND language_flags -O2 -DNDEBUG)
endif()
add_compile_options(${language_flags} -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers -Wno-gnu-zero-variadic-macro-arguments)
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed ${sanitizers})

# Read from standard input in the root folder, the header leaves no path of this checkout in the result. CMake's own
# support does, and then no other checkout can use what ccache has stored.
set(TAVRELLE_PCH ${PROJECT_BINARY_DIR}/precompiled.pch)
add_custom_command(OUTPUT ${TAVRELLE_PCH}
    COMMAND ${CMAKE_CXX_COMPILER} ${language_flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -x c++-header - -o ${TAVRELLE_PCH} < ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h
    WORKING_DIRECTORY /
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h
    COMMENT "Precompiling the library headers")
add_custom_target(precompiled_header DEPENDS ${TAVRELLE_PCH})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
