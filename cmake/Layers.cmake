# Layering is checked at build time: every include of ours names its folder
# ("toolkit/Form.h"), and a target may include only from the folders of the
# layers it links. All folders share one include root, so the compiler alone
# would not notice a reference window including the core.
#
#   starodavki_layer(<target> USES <folder>...)
# The target's own folder is always allowed.
function(starodavki_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  file(RELATIVE_PATH own ${STARODAVKI_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layers)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set(files ${sources} ${headers})
  list(JOIN files "|" files_arg)
  list(JOIN arg_USES "|" uses_arg)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files_arg}" "-DALLOWED=${own}|${uses_arg}" -DSTAMP=${stamp}
            -P ${STARODAVKI_SOURCE_ROOT}/cmake/CheckLayers.cmake
    DEPENDS ${files} ${STARODAVKI_SOURCE_ROOT}/cmake/CheckLayers.cmake
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()
