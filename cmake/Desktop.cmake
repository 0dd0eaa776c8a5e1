# A Linux desktop finds the program through its menu entry and icon.
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/starodavki.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/starodavki.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
