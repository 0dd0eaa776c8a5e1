# 32-bit x86 Linux build with clang on a 64-bit Debian: the 32-bit C and C++
# libraries come from Debian's libc6-dev-i386 and lib32stdc++-12-dev, which,
# unlike g++-multilib, leave the cross compilers installed. The programs run
# under qemu, with the 32-bit libraries of the system, since not every 64-bit
# kernel runs 32-bit programs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# Without g++-multilib nothing points the C library's 32-bit headers at the
# kernel's asm headers; the x86 ones serve both widths.
set(kernel_headers ${CMAKE_BINARY_DIR}/i386-kernel-headers)
file(MAKE_DIRECTORY ${kernel_headers})
file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm ${kernel_headers}/asm SYMBOLIC)
set(CMAKE_C_FLAGS_INIT "-m32 -idirafter ${kernel_headers}")
set(CMAKE_CXX_FLAGS_INIT "-m32 -idirafter ${kernel_headers}")
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)

# The system's GoogleTest is 64-bit; tests/ builds Debian's sources instead.
set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
