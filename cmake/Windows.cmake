include(GNUInstallDirs)
# Qt side: our small toolkit layer, every window of the program, the embedded pictures, the program.
set(STARODAVKI_CONTACT_ADDRESS_SHOWN "staro@example.org" CACHE STRING "E-mail address shown in the contact window")
set(STARODAVKI_CONTACT_ADDRESS_MAILTO "staro@example.org" CACHE STRING "E-mail address placed in the mailto: request")

file(GLOB STARODAVKI_TOOLKIT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/toolkit/*.cpp)
add_library(starodavki_toolkit STATIC ${STARODAVKI_TOOLKIT_SOURCES})
target_include_directories(starodavki_toolkit PUBLIC ${PROJECT_SOURCE_DIR}/toolkit)
target_link_libraries(starodavki_toolkit PUBLIC Qt6::Widgets)
target_compile_options(starodavki_toolkit PRIVATE -Wall -Wextra)
if(WIN32)
  # The desktop's "open" for the mailto: request.
  target_link_libraries(starodavki_toolkit PRIVATE shell32)
endif()

file(GLOB STARODAVKI_WINDOW_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/app/*.cpp
  ${PROJECT_SOURCE_DIR}/conversion/*.cpp
  ${PROJECT_SOURCE_DIR}/reference/*.cpp
  ${PROJECT_SOURCE_DIR}/about/*.cpp)
list(REMOVE_ITEM STARODAVKI_WINDOW_SOURCES ${PROJECT_SOURCE_DIR}/app/main.cpp)
add_library(starodavki_windows STATIC ${STARODAVKI_WINDOW_SOURCES})
target_include_directories(starodavki_windows PUBLIC
  ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/conversion
  ${PROJECT_SOURCE_DIR}/reference ${PROJECT_SOURCE_DIR}/about)
target_link_libraries(starodavki_windows PUBLIC starodavki_core starodavki_toolkit Qt6::Widgets)
target_compile_options(starodavki_windows PRIVATE -Wall -Wextra)
target_compile_definitions(starodavki_windows PRIVATE
  STARODAVKI_CONTACT_ADDRESS_SHOWN="${STARODAVKI_CONTACT_ADDRESS_SHOWN}"
  STARODAVKI_CONTACT_ADDRESS_MAILTO="${STARODAVKI_CONTACT_ADDRESS_MAILTO}")

file(GLOB STARODAVKI_PICTURES RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/*.bmp ${PROJECT_SOURCE_DIR}/resources/*.gif
  ${PROJECT_SOURCE_DIR}/resources/*.jpg ${PROJECT_SOURCE_DIR}/resources/*.ico)
# The pictures are already in their final formats; storing them as they are keeps them byte for byte.
if(STARODAVKI_PICTURES)
qt_add_resources(starodavki_windows "pictures"
  PREFIX "/pictures"
  BASE ${PROJECT_SOURCE_DIR}/resources
  OPTIONS -no-compress
  FILES ${STARODAVKI_PICTURES})
endif()

add_executable(starodavki ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(starodavki PRIVATE starodavki_windows)
install(TARGETS starodavki RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
include(${CMAKE_CURRENT_LIST_DIR}/Desktop.cmake)
