# SPDX-License-Identifier: GPL-2.0-or-later
# The web site's files around the program (included by the web build): the page, its style
# and scripts, the manifest and the program's icons, and the worker that keeps them all
# offline, stamped with a hash of every file so that each build replaces the copy before it.
set(site "${CMAKE_BINARY_DIR}/site")
# The page's scripts are ES modules beside the program's (web_page.js imports the others and
# nivoru.js); web_failed.js, the one classic script, says so where modules cannot load.
set(page_scripts web_page.js web_state.js web_mirror.js web_link.js web_fit.js web_keybar.js
  web_offline.js web_failed.js web_panels.js web_forms.js web_drill.js web_screen_map.js
  web_mirror_tables.js)
set(page_files index.html nivoru.css manifest.webmanifest web_layout.css web_panels.css
  ${page_scripts})
foreach(file index.html nivoru.css manifest.webmanifest web_layout.css web_panels.css)
  configure_file("${web}/${file}" "${site}/${file}" COPYONLY)
endforeach()
# The scripts go out without their comments and blanks, by emscripten's own minifier (the one
# it runs on the program's script; it changes no name): a sixth of the site the first visit
# loads.
find_program(NIVORU_NODE NAMES nodejs node REQUIRED)
set(minifier "${EMSCRIPTEN_ROOT_PATH}/tools/acorn-optimizer.js")
foreach(script IN LISTS page_scripts)
  set(module 1)
  if(script STREQUAL "web_failed.js")
    set(module 0)
  endif()
  add_custom_command(
    OUTPUT "${site}/${script}"
    COMMAND ${CMAKE_COMMAND} "-DNODE=${NIVORU_NODE}" "-DMINIFIER=${minifier}"
            "-DINPUT=${web}/${script}" "-DOUTPUT=${site}/${script}" "-DMODULE=${module}"
            -P "${PROJECT_SOURCE_DIR}/cmake/web_minify.cmake"
    DEPENDS "${web}/${script}" "${minifier}" "${PROJECT_SOURCE_DIR}/cmake/web_minify.cmake"
    COMMENT "Minifying ${script}"
    VERBATIM)
endforeach()

# The icons are drawn by the program's own icon tool, which runs on the build machine: a
# native build of it beside this one (the same sources; a C++ compiler, libpng and ncursesw).
include(ExternalProject)
set(host "${CMAKE_BINARY_DIR}/host")
set(NIVORU_HOST_CXX "c++" CACHE STRING "C++ compiler of the build machine, for the icon tool")
# Make's own jobs are shared with the inner build; other generators run their own.
if(CMAKE_GENERATOR MATCHES "Make")
  set(host_build "$(MAKE)" nivoru-make-icons)
else()
  set(host_build ${CMAKE_COMMAND} --build "${host}" --target nivoru-make-icons)
endif()
ExternalProject_Add(nivoru_host_tools
  SOURCE_DIR "${PROJECT_SOURCE_DIR}"
  BINARY_DIR "${host}"
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${NIVORU_HOST_CXX}
             -DNIVORU_TESTS=OFF -DNIVORU_WINDOW=OFF -DNIVORU_WERROR=${NIVORU_WERROR}
  BUILD_COMMAND ${host_build}
  BUILD_ALWAYS TRUE
  BUILD_BYPRODUCTS "${host}/nivoru-make-icons"
  INSTALL_COMMAND "")
set(icons "")
foreach(size 192 512)
  add_custom_command(
    OUTPUT "${site}/icon-${size}.png"
    COMMAND "${host}/nivoru-make-icons" "${CMAKE_BINARY_DIR}/icons" ${size}
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/nivoru.png"
            "${site}/icon-${size}.png"
    DEPENDS nivoru_host_tools "${host}/nivoru-make-icons"
    COMMENT "Drawing the site's ${size} px icon"
    VERBATIM)
  list(APPEND icons "${site}/icon-${size}.png")
endforeach()

set(site_files ${page_files} nivoru.js nivoru.wasm icon-192.png icon-512.png)
# The second program is kept when first fetched, or when the page is idle: not on the first
# visit's way to the screens.
set(later_files nivoru-forms.mjs nivoru-forms.wasm)
set(site_paths "")
foreach(file IN LISTS site_files later_files)
  list(APPEND site_paths "${site}/${file}")
endforeach()
add_custom_command(
  OUTPUT "${site}/sw.js"
  COMMAND ${CMAKE_COMMAND} "-DSITE=${site}" "-DFILES=${site_files}" "-DLATER=${later_files}"
          "-DTEMPLATE=${web}/sw.js.in" -P "${PROJECT_SOURCE_DIR}/cmake/web_worker.cmake"
  DEPENDS nivoru-web nivoru-forms-web ${icons} "${web}/sw.js.in"
          "${PROJECT_SOURCE_DIR}/cmake/web_worker.cmake" ${site_paths}
  COMMENT "Stamping the site's worker"
  VERBATIM)
add_custom_target(nivoru_site ALL DEPENDS "${site}/sw.js")
