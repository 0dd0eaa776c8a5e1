# Layering is checked at build time: every include of ours names its folder
# ("toolkit/Form.h"), and a target may include only from its own folder and the
# folders of the targets of ours it links itself. All folders share one include
# root, so the compiler alone would not notice a reference window including the core.
#
#   starodavki_layer(<target>)
# A library's check covers its sources and every header of its folder; an
# executable's, its own sources. The check runs once the folder's CMakeLists.txt
# is read, so that it sees every library the folder links to the target.
function(starodavki_layer target)
  if(ARGN)
    message(FATAL_ERROR "starodavki_layer(${target}): the folders a layer may use are those of what it links")
  endif()
  # A deferred call reads its arguments when it runs: the name goes in as text.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _starodavki_check_layer [[${target}]])")
endfunction()

# Our folder that holds a linked item, or nothing for someone else's library.
function(_starodavki_folder_of item out)
  set(${out} "" PARENT_SCOPE)
  # Private links of a static library reach its interface as $<LINK_ONLY:...>.
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
  if(NOT TARGET ${item})
    return()
  endif()
  get_target_property(imported ${item} IMPORTED)
  get_target_property(aliased ${item} ALIASED_TARGET)
  if(imported OR aliased)
    return()
  endif()
  get_target_property(folder ${item} SOURCE_DIR)
  file(RELATIVE_PATH folder ${STARODAVKI_SOURCE_ROOT} ${folder})
  # Whole-program settings such as starodavki_warnings live at the root: no folder.
  if(NOT folder STREQUAL "" AND NOT folder MATCHES "^\\.\\.")
    set(${out} ${folder} PARENT_SCOPE)
  endif()
endfunction()

function(_starodavki_check_layer target)
  get_target_property(type ${target} TYPE)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH own ${STARODAVKI_SOURCE_ROOT} ${dir})

  set(allowed ${own})
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(linked ${target} ${property})
    foreach(item IN LISTS linked)
      _starodavki_folder_of("${item}" folder)
      list(APPEND allowed ${folder})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    set(sources "")
  endif()
  list(TRANSFORM sources PREPEND ${dir}/ REGEX "^[^/]")
  set(files "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    # What the build generates (the pictures' resource code, for one) is not ours to check.
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" NORMALIZE generated)
    if(NOT generated)
      list(APPEND files ${source})
    endif()
  endforeach()
  if(NOT type STREQUAL EXECUTABLE)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND files ${headers})
  endif()
  list(REMOVE_DUPLICATES files)

  # For the planted-include tests, which run the same check on the same files.
  set_target_properties(${target} PROPERTIES STARODAVKI_LAYER_FILES "${files}" STARODAVKI_LAYER_ALLOWED "${allowed}")

  get_target_property(binary_dir ${target} BINARY_DIR)
  set(stamp ${binary_dir}/${target}.layers)
  starodavki_layer_check_command(command "${files}" "${allowed}" ${stamp})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${command}
    DEPENDS ${files} ${STARODAVKI_SOURCE_ROOT}/cmake/CheckLayers.cmake
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  # In every build; also before the target itself, where it has a build step of its own.
  add_custom_target(${target}_layers ALL DEPENDS ${stamp})
  if(NOT type STREQUAL INTERFACE_LIBRARY)
    add_dependencies(${target} ${target}_layers)
  endif()
endfunction()

#   starodavki_layer_check_command(<out-var> <files> <allowed folders> [<stamp>])
# The command that checks the files' includes against the allowed folders.
function(starodavki_layer_check_command out files allowed)
  list(JOIN files "|" files_arg)
  list(JOIN allowed "|" allowed_arg)
  set(command ${CMAKE_COMMAND} "-DROOT=${STARODAVKI_SOURCE_ROOT}" "-DFILES=${files_arg}" "-DALLOWED=${allowed_arg}")
  if(ARGC GREATER 3)
    list(APPEND command "-DSTAMP=${ARGV3}")
  endif()
  list(APPEND command -P ${STARODAVKI_SOURCE_ROOT}/cmake/CheckLayers.cmake)
  set(${out} ${command} PARENT_SCOPE)
endfunction()
