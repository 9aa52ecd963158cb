# Cross-build for 64-bit Windows with mingw-w64 (Debian: g++-mingw-w64-x86-64-posix).
# The posix thread model gives std::thread; everything links statically, so each program is
# one .exe with no DLL beside it. Tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(JAMB_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${JAMB_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${JAMB_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${JAMB_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${JAMB_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(JAMB_WINE NAMES wine64 wine)
if(JAMB_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${JAMB_WINE})
endif()
