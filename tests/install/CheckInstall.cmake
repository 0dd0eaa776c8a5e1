# Installs the built program into a fresh prefix and checks what a desktop needs.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/starodavki")
set(entry "${PREFIX}/share/applications/starodavki.desktop")
set(icon "${PREFIX}/share/icons/hicolor/64x64/apps/starodavki.png")
foreach(path ${program} ${entry} ${icon})
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS "${entry}" lines ENCODING UTF-8)
foreach(expected "[Desktop Entry]" "Type=Application" "Name=Стародавки" "Exec=starodavki" "Icon=starodavki"
                 "Categories=Utility;Education;")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${entry} lacks the line: ${expected}")
  endif()
endforeach()
list(FILTER lines INCLUDE REGEX "^Comment=.")
if(NOT lines)
  message(FATAL_ERROR "${entry} has no comment")
endif()

# PNG signature, then the IHDR chunk whose width and height must both be 64.
file(READ "${icon}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000004000000040")
  message(FATAL_ERROR "${icon} is not a 64 x 64 PNG: ${header}")
endif()
