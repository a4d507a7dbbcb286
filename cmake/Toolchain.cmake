set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# A warning that only another compiler knows must not keep a player from the game.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION MATCHES "^12\\.")
    set(is_reference_compiler ON)
else()
    set(is_reference_compiler OFF)
endif()
option(VELMORA_WARNINGS_AS_ERRORS "Stop at a compiler warning" ${is_reference_compiler})
set(VELMORA_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, such as address,undefined")

# One seed and one input must give one race on every machine, so no operations are fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside its own string and vector code when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()
if(VELMORA_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
if(VELMORA_SANITIZERS)
    add_compile_options(-fsanitize=${VELMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELMORA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache serve precompiled headers, and several checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The .cpp files below these folders, apart from a program's main.cpp.
function(velmora_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(velmora_library name)
    velmora_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
endfunction()

# Thin archives only name their objects, which keeps a rebuild after one change short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
