# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix
# thread model, whose C++ library has std::thread and std::mutex):
#   cmake -DCMAKE_TOOLCHAIN_FILE=tools/windows-toolchain.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VENDRIK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${VENDRIK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VENDRIK_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VENDRIK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
