set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different places share a cache, precompiled header included, and spare
    # ccache reading that header again for every file.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Without fused multiply-add, a flight comes out the same on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-range-loop-construct -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies in plain string concatenation (its bug 105329).
    add_compile_options(-Wno-restrict -fpch-preprocess)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without a time in the precompiled header, ccache can reuse what includes it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
if(TQ_WERROR)
    add_compile_options(-Werror)
endif()
if(TQ_SANITIZE)
    add_compile_options(-fsanitize=${TQ_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TQ_SANITIZE})
endif()
if(TQ_FUZZ)
    # Coverage for the fuzzer in all code; only its targets link its main.
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

# Sets `variable` to the source files in the given folders and below them.
function(tq_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

set(TQ_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(tq_precompile_headers)
    foreach(target ${ARGN})
        target_precompile_headers(${target} PRIVATE ${TQ_PRECOMPILED})
    endforeach()
endfunction()
