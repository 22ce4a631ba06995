# SPDX-License-Identifier: GPL-2.0-or-later
# The GoogleTest cases that compare with a file of tests/golden (expectGolden,
# expectGoldenOutput), as a --gtest_filter pattern: "Suite.Name:Suite.Other", a parameterised
# case as "*/Suite.Name/*". A case is one that calls them in its own body, from its TEST line
# to the first line that starts with "}", as clang-format leaves them. The sources are
# configure dependencies, so that a new golden case is labelled at the next build.
function(nivoru_golden_tests out_var)
  set(found "")
  foreach(source ${ARGN})
    file(READ "${source}" text)
    # One list element a line: the text's own semicolons and brackets would split or join them.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(current "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^TEST(_F|_P)?\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\)")
        if(CMAKE_MATCH_1 STREQUAL "_P")
          set(current "*/${CMAKE_MATCH_2}.${CMAKE_MATCH_3}/*")
        else()
          set(current "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
        endif()
      elseif(line MATCHES "^}")
        set(current "")
      elseif(current AND line MATCHES "expectGolden")
        list(APPEND found "${current}")
        set(current "")
      endif()
    endforeach()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  list(JOIN found ":" filter)
  set(${out_var} "${filter}" PARENT_SCOPE)
endfunction()
