# g++ 12 destroys a temporary inside co_await twice, and type and enum names are read from clang's
# way of spelling them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Brassholt needs clang 19 or later. Try: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    # libstdc++ 12's own stable_sort calls a function that it marks as deprecated.
    -Wno-deprecated-declarations
    # The same seed must give the same game on every processor.
    -ffp-contract=off)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Marks every branch for libFuzzer, whose programs under tests/fuzz/ then take their own inputs.
option(FUZZING "Build the fuzz targets and run each briefly in CTest" OFF)
if(FUZZING)
    string(APPEND CMAKE_CXX_FLAGS " -fsanitize=fuzzer-no-link")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# With paths taken from the checkout's root, several work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_PCH_EXTSUM=1 ${CCACHE})
endif()

# Compiles `header`, which includes only system headers, once for all who link to `name`. CMake's
# own precompiled headers hold the build folder's path, so no two work trees would share a result.
# Further arguments are compiler flags.
function(add_precompiled_header name header)
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${definitions} -ffp-contract=off ${ARGN}
        -x c++-header ${header})
    add_custom_command(OUTPUT ${output} ${output}.sum
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${output}.d -o ${output}
        # What ccache looks at in place of the precompiled file.
        COMMAND ${compile} -E -P -dD | sha256sum > ${output}.sum
        DEPENDS ${header}
        DEPFILE ${output}.d
        COMMENT "Precompiling ${name}")
    add_custom_target(${name}_file DEPENDS ${output})
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_file)
    target_compile_options(${name} INTERFACE "SHELL:-Xclang -include-pch -Xclang ${name}.pch")
endfunction()

add_precompiled_header(precompiled ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
