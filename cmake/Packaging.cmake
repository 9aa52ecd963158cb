# cmake --install and the CPack packages: every program the top-level folders add, the sysop's
# guide, a sample settings file per season and the licence, in one flat folder a sysop copies
# into a door directory. Linux: a .tar.gz whose programs need only the C library; Windows: a
# .zip of static .exe files.

# Every executable defined in the program folders (tests and benchmarks excluded), so a season
# added to the top-level CMakeLists is installed and packaged from its first line.
function(jamb_programs out)
  set(programs)
  get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(folder ${folders})
    if(folder MATCHES "/(tests|bench)$")
      continue()
    endif()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        list(APPEND programs ${target})
      endif()
    endforeach()
  endforeach()
  set(${out} ${programs} PARENT_SCOPE)
endfunction()

jamb_programs(JAMB_PROGRAMS)
foreach(program ${JAMB_PROGRAMS})
  if(NOT WIN32 AND NOT JAMB_SANITIZE AND NOT JAMB_FUZZ)
    # The C++ runtime inside the program: a sysop's machine needs only its C library.
    target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endforeach()

install(TARGETS ${JAMB_PROGRAMS} RUNTIME DESTINATION .)
install(FILES docs/sysop-guide.md LICENSE DESTINATION .)
install(FILES docs/jamb.cfg.sample docs/jamb2.cfg.sample docs/jamb3.cfg.sample DESTINATION .)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
else()
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME linux-${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_PACKAGE_NAME jamboree)
set(CPACK_PACKAGE_VENDOR "the Jamboree authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jamboree BBS door games and their configuration tool")
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
