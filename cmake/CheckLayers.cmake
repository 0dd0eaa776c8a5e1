# cmake -DROOT=<source root> -DFILES=a.cpp|b.h -DALLOWED=toolkit|conversion/core [-DSTAMP=<file>] -P CheckLayers.cmake
# Fails when a file includes one of our headers from a folder not in ALLOWED. Ours are
# every "..." include (each names its folder) and every <...> include whose first
# folder is a folder of the source root: the compiler finds both forms on the same root.
cmake_minimum_required(VERSION 3.25) # sets the policies in script mode (list() keeps empty items)
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
# A layer that uses none leaves an empty entry, which would let folderless includes through.
list(REMOVE_ITEM allowed "")
if(NOT IS_DIRECTORY "${ROOT}" OR NOT files)
  message(FATAL_ERROR "CheckLayers: needs ROOT and FILES")
endif()

# The header an include line names, and whether it is written in quotes.
set(directive "^[ \t]*#[ \t]*(include|include_next|import)[ \t]*")
set(faults "")
foreach(file ${files})
  file(STRINGS "${file}" includes REGEX "${directive}[\"<]")
  foreach(line ${includes})
    string(REGEX REPLACE "${directive}([\"<])([^\">]*)[\">].*$" "\\2\\3" named "${line}")
    string(SUBSTRING "${named}" 0 1 form)
    string(SUBSTRING "${named}" 1 -1 header)
    if(header MATCHES "\\.moc$") # what Qt's moc writes beside the build
      continue()
    endif()
    cmake_path(NORMAL_PATH header)
    if(form STREQUAL "<")
      string(REGEX REPLACE "/.*$" "" first "${header}")
      if(first STREQUAL header OR NOT IS_DIRECTORY "${ROOT}/${first}")
        continue() # the standard library's or Qt's
      endif()
    endif()
    cmake_path(GET header PARENT_PATH folder)
    if(NOT folder IN_LIST allowed)
      string(APPEND faults "  ${file}: ${line} (this layer may use: ${allowed})\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
