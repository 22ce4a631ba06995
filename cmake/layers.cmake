# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru_layer(NAME folder [USES layer...] [LINK target...]) makes the folder one static
# library nivoru_<name> that links only the layers it may use. Every build checks the
# folder's includes against the same list, so an include that crosses a layer the wrong way
# fails the build, not just a review.
function(nivoru_check_includes name)
  cmake_parse_arguments(ARG "" "" "FILES;ALLOW" ${ARGN})
  string(REPLACE "/" "_" id "${name}")
  set(stamp "${CMAKE_BINARY_DIR}/layer-checks/${id}.ok")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DLAYER=${name}" "-DALLOW=${ARG_ALLOW}" "-DFILES=${ARG_FILES}"
            "-DSTAMP=${stamp}" -P "${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake"
    DEPENDS ${ARG_FILES} "${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake"
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(nivoru_layer_check_${id} DEPENDS "${stamp}")
  set(NIVORU_LAYER_CHECK nivoru_layer_check_${id} PARENT_SCOPE)
endfunction()

function(nivoru_layer folder)
  cmake_parse_arguments(ARG "" "" "USES;LINK;EXCLUDE" ${ARGN})
  string(REPLACE "frontends/" "" name "${folder}")
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(target nivoru_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  set(links "")
  foreach(used IN LISTS ARG_USES)
    string(REPLACE "frontends/" "" used_name "${used}")
    list(APPEND links nivoru_${used_name})
  endforeach()
  target_link_libraries(${target} PUBLIC ${links} ${ARG_LINK})
  nivoru_check_includes(${folder} FILES ${sources} ${headers} ALLOW ${ARG_USES})
  add_dependencies(${target} ${NIVORU_LAYER_CHECK})
endfunction()
