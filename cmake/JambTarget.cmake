# One place that sets every target's options.
if(JAMB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(jamb_target_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -pedantic -Werror -Wshadow)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 warns falsely about std::string concatenation when optimising (its bug 105329).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Backends: one file per platform (name_posix.cpp, name_windows.cpp), this platform's kept.
function(jamb_platform_sources list)
  set(sources ${${list}})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix(_test)?\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_windows(_test)?\\.cpp$")
  endif()
  set(${list} ${sources} PARENT_SCOPE)
endfunction()

# A library made of every source in the calling folder.
function(jamb_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  jamb_library_from_sources(${name} "${sources}")
endfunction()

# The same for a folder with subfolders: every source below the calling folder.
function(jamb_folder_library_recursive name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  jamb_library_from_sources(${name} "${sources}")
endfunction()

function(jamb_library_from_sources name sources)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  jamb_platform_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  jamb_target_options(${name})
  jamb_precompiled_headers(${name} JAMB_LIBRARY_PCH "${JAMB_STD_HEADERS}")
endfunction()

# Precompiled headers: parsing the standard headers is most of a library source's compile
# time, and GoogleTest's add as much to a test's. Each set is compiled once, by the first
# target that asks for it, and the others with the same options reuse it.
set(JAMB_STD_HEADERS <algorithm> <array> <cstdint> <filesystem> <functional> <memory> <optional>
                     <span> <string> <string_view> <vector>)
set(JAMB_TEST_HEADERS ${JAMB_STD_HEADERS} <chrono> <map> <set> <thread> <gtest/gtest.h>
                      <gmock/gmock.h>)

function(jamb_precompiled_headers target set headers)
  # Not in optimised builds: with every standard header in each source, GCC 12's inlining at
  # -O3 raises its false memcpy warnings inside std::string, and those builds are not the
  # ones run again and again.
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
  endif()
  get_property(owner GLOBAL PROPERTY ${set})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY ${set} ${target})
  endif()
endfunction()

# Test programs compile as a few large sources (CMake's unity build): most of a test source's
# time goes to GoogleTest's and the standard library's inline code, emitted once per source,
# so batches of them build several times faster. The games' own sources stay one per object,
# as shipped. Helpers in a test source's unnamed namespace must not share a name with
# another test source's.
option(JAMB_UNITY_TESTS "Build each test program from batches of its sources" ON)
function(jamb_unity_tests target)
  if(JAMB_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()
