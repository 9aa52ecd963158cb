# The test libraries of a cross-build, made with the cross compiler: GoogleTest from the
# source libgtest-dev installs, libvterm from its Debian source package (fetched once into
# the build tree by debian-source.sh, or taken from JAMB_VTERM_SOURCE).
set(JAMB_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${JAMB_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(JAMB_VTERM_SOURCE "" CACHE PATH "libvterm's source tree (empty: fetch the Debian source)")
if(NOT JAMB_VTERM_SOURCE)
  set(deps ${CMAKE_BINARY_DIR}/_deps)
  file(GLOB found LIST_DIRECTORIES true ${deps}/libvterm-*/include)
  if(NOT found)
    message(STATUS "Fetching libvterm's Debian source into ${deps}")
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/cmake/debian-source.sh libvterm ${deps}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Could not fetch libvterm's source; set JAMB_VTERM_SOURCE")
    endif()
    file(GLOB found LIST_DIRECTORIES true ${deps}/libvterm-*/include)
  endif()
  list(GET found 0 include)
  get_filename_component(source ${include} DIRECTORY)
  set(JAMB_VTERM_SOURCE ${source} CACHE PATH "libvterm's source tree" FORCE)
endif()

file(GLOB vterm_sources ${JAMB_VTERM_SOURCE}/src/*.c)
add_library(vterm STATIC ${vterm_sources})
target_include_directories(vterm SYSTEM PUBLIC ${JAMB_VTERM_SOURCE}/include)
set_target_properties(vterm PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF)
