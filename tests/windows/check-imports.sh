#!/bin/sh
# Checks that a Windows program needs nothing beside it: every DLL it imports
# is one that Windows itself has in System32 or one of its API sets (api-ms-win-*, which
# Windows 10, the oldest Windows that Qt 6 runs on, resolves itself); no Qt, MinGW or C++ runtime.
#   tests/windows/check-imports.sh PROGRAM.exe
set -eu
program=${1:?program}
# Windows' own libraries that a static Qt program may use; msvcrt is the C runtime every Windows has.
system="advapi32 comdlg32 d2d1 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt netapi32 ntdll
ole32 oleaut32 setupapi shell32 shcore shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32 authz"
# objdump speaks the locale's language; its field names are read in English.
imports=$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || { echo "check-imports: $program imports nothing; is it a Windows program?" >&2; exit 1; }
status=0
for dll in $imports; do
  case $dll in api-ms-win-*) continue ;; esac
  case " $(echo $system) " in
    *" ${dll%.dll} "*) ;;
    *) echo "check-imports: $program needs $dll, which Windows does not have" >&2; status=1 ;;
  esac
done
[ $status -eq 0 ] && echo "check-imports: $(basename "$program") imports only Windows' own libraries:" $imports
exit $status
