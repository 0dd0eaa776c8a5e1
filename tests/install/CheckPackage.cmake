cmake_minimum_required(VERSION 3.25)
# Builds the Debian package from the build tree and checks what apt and the
# desktop will rely on: its files, its dependencies, a stripped program, and
# lintian's verdict.
# cmake -DBUILD_DIR=<build> -DOUTPUT=<dir> -DAPP_ID=<application id> -P CheckPackage.cmake
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND cpack --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUTPUT}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB package "${OUTPUT}/starodavki_*.deb")
if(NOT result EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack failed: ${result}\n${output}")
endif()

function(fail_without text what)
  foreach(expected ${ARGN})
    string(FIND "${text}" "${expected}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "The package's ${what} lack ${expected}:\n${text}")
    endif()
  endforeach()
endfunction()

execute_process(COMMAND dpkg-deb --field "${package}" Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
fail_without("${depends}" "dependencies" libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-inter
  fonts-liberation2 fonts-paratype fonts-dejavu-core)

execute_process(COMMAND dpkg-deb --contents "${package}" OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
set(files ./usr/bin/starodavki ./usr/share/applications/${APP_ID}.desktop ./usr/share/metainfo/${APP_ID}.metainfo.xml
  ./usr/share/man/man1/starodavki.1.gz ./usr/share/doc/starodavki/copyright ./usr/share/doc/starodavki/changelog.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND files ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
fail_without("${contents}" "files" ${files})

# Stripped: no symbol table left in the program.
execute_process(COMMAND dpkg-deb --fsys-tarfile "${package}"
  COMMAND tar -xO ./usr/bin/starodavki
  OUTPUT_FILE "${OUTPUT}/starodavki" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND readelf --section-headers "${OUTPUT}/starodavki" OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(sections MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "The packaged program is not stripped:\n${sections}")
endif()

# Every tag lintian gives, notes (I:) included, compared with those the README
# names and explains: a new tag fails, and so does one that is gone.
set(expected_tags
  "I: binary-has-unneeded-section" # the .comment section, which CMake's strip keeps
  "I: hardening-no-bindnow")       # no -z now, which Debian's default build flags do not ask for either
find_program(lintian lintian REQUIRED)
execute_process(COMMAND ${lintian} --display-info --tag-display-limit 0 --fail-on error,warning "${package}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "lintian:\n${output}")
string(REGEX MATCHALL "(^|\n)[EWIPXO]: [^:\n]+: [^ \n]+" tags "${output}")
list(TRANSFORM tags REPLACE "^\n?([A-Z]): [^:]+: (.*)$" "\\1: \\2")
list(REMOVE_DUPLICATES tags)
list(SORT tags)
if(NOT result EQUAL 0 OR NOT tags STREQUAL expected_tags)
  list(JOIN tags ", " shown)
  list(JOIN expected_tags ", " wanted)
  message(FATAL_ERROR "lintian (${result}) gave the tags: ${shown}\nexpected: ${wanted}\n${output}")
endif()
