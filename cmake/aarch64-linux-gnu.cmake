# Cross build of the whole program for arm64 Linux with Debian's aarch64
# toolchain (g++-aarch64-linux-gnu), against Debian's arm64 Qt libraries
# unpacked into EARTH_ARM64_SYSROOT (scripts/test-arm64.sh does that). CTest
# runs the tests under qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(EARTH_ARM64_SYSROOT "$ENV{EARTH_ARM64_SYSROOT}" CACHE PATH
    "The unpacked arm64 packages: Qt's headers, CMake files and libraries")
if(NOT EARTH_ARM64_SYSROOT)
    message(FATAL_ERROR "Set EARTH_ARM64_SYSROOT (see scripts/test-arm64.sh)")
endif()
# Debian puts some libraries (zlib) in /lib, the rest in /usr/lib.
set(arm64_libs ${EARTH_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu:${EARTH_ARM64_SYSROOT}/lib/aarch64-linux-gnu)

# Libraries, headers and CMake packages from the sysroot and the toolchain's
# own C library; programs (moc) from the host.
set(CMAKE_FIND_ROOT_PATH ${EARTH_ARM64_SYSROOT} /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's host tools (moc, uic, rcc, lrelease, lupdate) from the amd64 Qt. Qt looks
# up its *Tools packages (LinguistTools) beside Qt6HostInfo, so that is the
# host's too.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(Qt6HostInfo_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6HostInfo)

# Qt's own dependencies (ICU, glib, ...) are found in the sysroot at link time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${arm64_libs}")

# The programs find Qt's libraries and plugins (the offscreen platform, the
# image formats) in the sysroot, and the C library in the toolchain's.
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/qemu-aarch64;-L;/usr/aarch64-linux-gnu;-E;LD_LIBRARY_PATH=${arm64_libs};
    -E;QT_PLUGIN_PATH=${EARTH_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins)
