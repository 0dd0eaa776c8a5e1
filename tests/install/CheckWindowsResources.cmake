cmake_minimum_required(VERSION 3.25)
# Compiles the program's Windows resources with the MinGW resource compiler,
# reads the result back and checks the icon and the version information.
# cmake -DWINDRES=<windres> -DRC=<starodavki.rc> -DOUTPUT=<.res> -DVERSION=<x.y> -P CheckWindowsResources.cmake
execute_process(COMMAND "${WINDRES}" "${RC}" -O res -o "${OUTPUT}"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR errors)
  message(FATAL_ERROR "${WINDRES} ${RC}: ${result}\n${errors}")
endif()
execute_process(COMMAND "${WINDRES}" -i "${OUTPUT}" -O rc OUTPUT_VARIABLE resources COMMAND_ERROR_IS_FATAL ANY)

# The product name comes back as UTF-16 escapes: proof that the UTF-8 source was read as such.
set(name [[L"\x0421\x0442\x0430\x0440\x043e\x0434\x0430\x0432\x043a\x0438"]])
# One 70 x 64 picture of 24 bits (octal 106 and 100) in the group named MAINICON.
foreach(expected [["MAINICON" 14 /* RT_GROUP_ICON */]]
                 [[0, 1, 1,	 /* Has 1 elements.  */]]
                 [["\106\100\000\000", 1, 24,]]
                 "VALUE \"ProductName\", ${name}"
                 "VALUE \"FileDescription\", ${name}"
                 "VALUE \"ProductVersion\", \"${VERSION}\""
                 "FILETYPE 0x1\n")
  string(FIND "${resources}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "The compiled resources lack: ${expected}\n${resources}")
  endif()
endforeach()
