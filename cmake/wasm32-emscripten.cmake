# WebAssembly (wasm32) with Debian's emscripten, run under node: long is 4 bytes wide there and
# long double a software binary128, so the results must not depend on either.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The core reports failures by exception, which emscripten leaves uncaught unless asked.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# The tests reach the host's files through node (GoogleTest's own output), and grow their memory.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1")
# emscripten 3.1.6's output takes node 18's fetch for a browser's and fails with it.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "" FORCE)
# No prebuilt GoogleTest for the target; tests/ builds Debian's sources instead.
set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)
