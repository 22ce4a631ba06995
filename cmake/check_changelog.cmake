# SPDX-License-Identifier: GPL-2.0-or-later
# Fails unless the newest entry of debian/changelog is of VERSION, the project's version: the
# package must carry the version the programs show.
# Usage: cmake -DCHANGELOG=debian/changelog -DVERSION=4.37 -P check_changelog.cmake
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^nivoru \\(([^)]*)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with a nivoru entry: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} is at version ${CMAKE_MATCH_1}, the project at ${VERSION}: "
                      "add a changelog entry for ${VERSION} (dch -v ${VERSION})")
endif()
