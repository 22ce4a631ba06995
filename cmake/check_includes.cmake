# SPDX-License-Identifier: GPL-2.0-or-later
# Fails when a file includes a header of a layer it may not use.
# cmake -DLAYER=name -DALLOW="engine;screen" -DFILES="a.cpp;b.h" -DSTAMP=file -P check_includes.cmake
# A quoted include names its layer by its first folder ("screen/text.h"), or its first two for
# the front ends ("frontends/terminal/terminal_keys.h"). The libraries that talk to a
# particular device (curses, SDL, libpng, emscripten) are for the front ends and the programs
# alone, and the bottom layers (text, cli) include the standard library and nothing else.
cmake_minimum_required(VERSION 3.20)
set(errors "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "^frontends/([^/]+)/")
        set(layer "frontends/${CMAKE_MATCH_1}")
      elseif(header MATCHES "^([^/]+)/")
        set(layer "${CMAKE_MATCH_1}")
      else()
        string(APPEND errors "\n  ${file}: \"${header}\" does not name its layer")
        continue()
      endif()
      if(NOT layer STREQUAL LAYER AND NOT layer IN_LIST ALLOW)
        string(APPEND errors "\n  ${file}: ${LAYER} may not include \"${header}\"")
      endif()
    elseif(LAYER MATCHES "^(text|cli)$" AND line MATCHES "#[ \t]*include[ \t]*<([^>]*[./][^>]*)>")
      # The bottom layers hold only the standard library's headers (<string>, <cstdio>).
      string(APPEND errors "\n  ${file}: ${LAYER} may not include <${CMAKE_MATCH_1}>")
    elseif(line MATCHES "#[ \t]*include[ \t]*<((n?curses|SDL|png|emscripten)[^>]*)>")
      set(header "${CMAKE_MATCH_1}")
      if(NOT LAYER MATCHES "^frontends/" AND NOT LAYER STREQUAL "programs")
        string(APPEND errors "\n  ${file}: ${LAYER} may not include <${header}>")
      endif()
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "Layer rule broken:${errors}")
endif()
file(WRITE "${STAMP}" "")
