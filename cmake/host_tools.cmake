# SPDX-License-Identifier: GPL-2.0-or-later
# The programs the build runs: nivoru-make-icons (the icons) and nivoru-replay (the AppStream
# screenshot). A native build runs its own. A cross build cannot run what it builds, so it
# takes them from NIVORU_HOST_TOOLS, a folder where they were built for the build machine, or,
# by default, builds them there itself: a native build of the same sources in host/, with the
# build machine's C++ compiler, libpng and ncursesw. Sets nivoru_host_make_icons,
# nivoru_host_replay and nivoru_host_tool_targets (what a command that runs them depends on).
if(NOT CMAKE_CROSSCOMPILING)
  set(nivoru_host_make_icons "$<TARGET_FILE:nivoru-make-icons>")
  set(nivoru_host_replay "$<TARGET_FILE:nivoru-replay>")
  set(nivoru_host_tool_targets nivoru-make-icons nivoru-replay)
  return()
endif()

set(NIVORU_HOST_TOOLS "" CACHE PATH
    "A folder with nivoru-make-icons and nivoru-replay built for the build machine (empty: built in host/)")
if(NIVORU_HOST_TOOLS)
  set(nivoru_host_make_icons "${NIVORU_HOST_TOOLS}/nivoru-make-icons")
  set(nivoru_host_replay "${NIVORU_HOST_TOOLS}/nivoru-replay")
  set(nivoru_host_tool_targets "${nivoru_host_make_icons}" "${nivoru_host_replay}")
  return()
endif()

include(ExternalProject)
set(host "${CMAKE_BINARY_DIR}/host")
set(NIVORU_HOST_CXX "c++" CACHE STRING "C++ compiler of the build machine, for the build's tools")
# Make's own jobs are shared with the inner build; other generators run their own.
if(CMAKE_GENERATOR MATCHES "Make")
  set(host_build "$(MAKE)" nivoru-make-icons nivoru-replay)
else()
  set(host_build ${CMAKE_COMMAND} --build "${host}" --target nivoru-make-icons nivoru-replay)
endif()
# The build machine's own pkg-config, not the cross build's.
find_program(NIVORU_HOST_PKG_CONFIG NAMES pkg-config pkgconf NO_CMAKE_FIND_ROOT_PATH)
ExternalProject_Add(nivoru_host_tools
  SOURCE_DIR "${PROJECT_SOURCE_DIR}"
  BINARY_DIR "${host}"
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${NIVORU_HOST_CXX}
             -DPKG_CONFIG_EXECUTABLE=${NIVORU_HOST_PKG_CONFIG}
             -DNIVORU_TESTS=OFF -DNIVORU_WINDOW=OFF -DNIVORU_WERROR=${NIVORU_WERROR}
  BUILD_COMMAND ${host_build}
  BUILD_ALWAYS TRUE
  BUILD_BYPRODUCTS "${host}/nivoru-make-icons" "${host}/nivoru-replay"
  INSTALL_COMMAND "")
set(nivoru_host_make_icons "${host}/nivoru-make-icons")
set(nivoru_host_replay "${host}/nivoru-replay")
set(nivoru_host_tool_targets nivoru_host_tools "${host}/nivoru-make-icons" "${host}/nivoru-replay")
