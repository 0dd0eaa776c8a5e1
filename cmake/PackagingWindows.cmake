# The Windows installer, made by CPack's NSIS generator (`cpack -G NSIS` in the
# build tree; Debian's nsis gives makensis) from our own script, NSIS.template.in
# beside this file: in Russian, for the user alone or for everyone, one Start-menu
# shortcut, and an uninstaller that Apps & Features lists.
set(CPACK_GENERATOR NSIS)
# CPack takes NSIS.template.in from the module path before its own.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PACKAGE_NAME "Стародавки")
set(CPACK_PACKAGE_VENDOR "${STARODAVKI_DEVELOPER_NAME}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${STARODAVKI_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of old Russian measures into metric units")
set(CPACK_PACKAGE_FILE_NAME "Starodavki-${PROJECT_VERSION}-win64-setup")
# The folder's name in either programs folder.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Стародавки")
# The uninstall entry's key stays Latin: scripts and administrators type it.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Starodavki")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The program is 64-bit only, so is the installer: a 32-bit one would install
# into the 32-bit Program Files and registry view.
set(CPACK_NSIS_DEFINES "Unicode true\nTarget amd64-unicode")
set(CPACK_NSIS_PACKAGE_NAME "Стародавки")
# The Apps & Features entry and the shortcut.
set(CPACK_NSIS_DISPLAY_NAME "Стародавки")
# The program, as the entry's icon and the shortcut's target.
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\starodavki.exe")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer/welcome.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer/welcome.bmp)
set(CPACK_NSIS_URL_INFO_ABOUT "${STARODAVKI_HOMEPAGE_URL}")
set(CPACK_NSIS_CONTACT "${STARODAVKI_CONTACT_ADDRESS_MAILTO}")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The command that signs a Windows program in place, given its path: scripts/release.sh passes
# scripts/sign-windows.sh when it has a code-signing certificate. Empty: nothing is signed.
set(STARODAVKI_SIGN_COMMAND "" CACHE STRING "Command that signs a Windows program in place (empty: none)")
set(CPACK_STARODAVKI_SIGN_COMMAND "${STARODAVKI_SIGN_COMMAND}")
include(CPack)
