# What a Linux install carries besides the program and its desktop files (the
# manual page, the copyright and the changelog, laid out as Debian wants them),
# and the Debian package that CPack makes of that install: `cpack -G DEB` in
# the build tree writes starodavki_<version>_<arch>.deb there.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StagingDates.cmake)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
  return()
elseif(NOT (UNIX AND NOT APPLE))
  return()
endif()

set(package_files ${PROJECT_SOURCE_DIR}/resources/debian)
set(package_build ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STARODAVKI_DEVELOPER_NAME} <${STARODAVKI_CONTACT_ADDRESS_MAILTO}>")
string(SUBSTRING "${STARODAVKI_RELEASE_DATE}" 0 4 STARODAVKI_RELEASE_YEAR)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -R -u -d "${STARODAVKI_RELEASE_DATE}"
  OUTPUT_VARIABLE STARODAVKI_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${package_files}/copyright.in ${package_build}/copyright @ONLY)
configure_file(${package_files}/changelog.in ${package_build}/changelog @ONLY)

# Compressed as Debian's policy asks: the most, and without a time stamp, so
# that the package is the same from one build to the next.
function(starodavki_compress source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
endfunction()
starodavki_compress(${package_files}/starodavki.1 ${package_build}/starodavki.1.gz)
starodavki_compress(${package_build}/changelog ${package_build}/changelog.gz)
add_custom_target(starodavki_documents ALL DEPENDS ${package_build}/starodavki.1.gz ${package_build}/changelog.gz)

install(FILES ${package_build}/starodavki.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${package_build}/copyright ${package_build}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME starodavki)
set(CPACK_PACKAGE_VENDOR "${STARODAVKI_DEVELOPER_NAME}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${STARODAVKI_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of old Russian measures into metric units")
set(CPACK_PACKAGE_DESCRIPTION [[
Starodavki converts the old Russian measures of length and volume (vershok,
arshin, sazhen, verst, charka, vedro and many more) into centimetres,
kilometres and millilitres, and from one old measure into another.
Reference pages describe the old measures of length, weight, volume and
time, old Russian money and the old Russian alphabet.
.
All windows and texts are in Russian, in pre-reform spelling.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries as dpkg-shlibdeps finds them in the program, and the fonts
# that stand in for the windows' faces, with DejaVu as the last fallback.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, fonts-liberation2, fonts-paratype, fonts-dejavu-core")
# xdg-open hands the mailto: request to the mail program; Qt's Russian texts
# are wanted but the program starts without them. Qt's Wayland plugin only
# matters where a session has no X server beside it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
include(CPack)
