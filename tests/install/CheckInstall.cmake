cmake_minimum_required(VERSION 3.25)
# Installs the built program into a fresh prefix and checks what a desktop and
# a software centre need, with the validators those use.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -DAPP_ID=<application id> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(sizes 16 32 48 64 128 256)
set(icons ${sizes})
list(TRANSFORM icons REPLACE "(.+)" "${PREFIX}/share/icons/hicolor/\\1x\\1/apps/${APP_ID}.png")
foreach(path "${PREFIX}/bin/starodavki" ${entry} ${metainfo} ${icons} "${PREFIX}/share/man/man1/starodavki.1.gz"
             "${PREFIX}/share/doc/starodavki/copyright")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

function(validate)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # Both validators exit with 0 on mere warnings; those count as failures too.
  if(NOT result EQUAL 0 OR output MATCHES "[Ww]arning|[Ee]rror|: W:|: E:")
    message(FATAL_ERROR "${ARGN}: ${result}\n${output}")
  endif()
endfunction()
find_program(desktop_file_validate desktop-file-validate REQUIRED)
find_program(appstreamcli appstreamcli REQUIRED)
validate(${desktop_file_validate} "${entry}")
validate(${appstreamcli} validate --no-net --pedantic "${metainfo}")

# Each icon is a PNG (signature, then the IHDR chunk) as wide and high as its folder says.
foreach(size ${sizes})
  list(POP_FRONT icons icon)
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "0000000" side "${side}")
  string(REGEX MATCH "........$" side "${side}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${side}${side}")
    message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG: ${header}")
  endif()
endforeach()
