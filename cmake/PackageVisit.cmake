# The package as a sysop gets it: built with CPack from this build tree, unpacked into an
# empty directory, and a visit played from the unpacked midway over a socket (the end-to-end
# visit test, pointed at that program).
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DE2E_TESTS=... -DFILTER=... -P PackageVisit.cmake
file(REMOVE_RECURSE ${WORK_DIR} ${BUILD_DIR}/packages)
file(MAKE_DIRECTORY ${WORK_DIR}/cpack ${WORK_DIR}/unpacked)

# The package lands in the build tree's packages/ folder, as with the package presets.
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake
                        -B ${WORK_DIR}/cpack
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB packages ${BUILD_DIR}/packages/jamboree-*.tar.gz)
if(failed OR NOT packages)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
list(GET packages 0 package)
get_filename_component(name ${package} NAME)
if(NOT name MATCHES "^jamboree-[0-9]+\\.[0-9]+\\.[0-9]+-linux-x86_64\\.tar\\.gz$")
  message(FATAL_ERROR "unexpected package name ${name}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package}
                WORKING_DIRECTORY ${WORK_DIR}/unpacked RESULT_VARIABLE failed)
string(REGEX REPLACE "\\.tar\\.gz$" "" top ${name})
set(root ${WORK_DIR}/unpacked/${top})
foreach(file midway backlot island jambcfg sysop-guide.md LICENSE
             jamb.cfg.sample jamb2.cfg.sample jamb3.cfg.sample)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()

# The terms a sysop may run the doors under.
file(READ ${root}/LICENSE licence)
if(NOT licence MATCHES "^MIT License" OR
   NOT licence MATCHES "Copyright \\(c\\) 2026 the Jamboree authors")
  message(FATAL_ERROR "the package's LICENSE is not the MIT licence of the Jamboree authors")
endif()

set(ENV{JAMB_MIDWAY} ${root}/midway)
execute_process(COMMAND ${E2E_TESTS} --gtest_filter=${FILTER} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the visit with the unpacked midway failed")
endif()
message(STATUS "played a visit with ${root}/midway")
