# SPDX-License-Identifier: GPL-2.0-or-later
# How Nivoru installs (cmake --install; DESTDIR and CMAKE_INSTALL_PREFIX honoured), also when
# debian/rules builds the Debian package. Included at the end of the top CMakeLists.txt, once
# every program is defined, so that nivoru-forms is installed whenever the build has it.
include(GNUInstallDirs)

set(packaging_source "${PROJECT_SOURCE_DIR}/packaging")
set(packaging_build "${CMAKE_BINARY_DIR}/packaging")

# debhelper installs the copyright file and the changelog itself (debian/rules turns this off).
option(NIVORU_INSTALL_DOCS "Install the copyright file and the changelog" ON)

# The tools the build runs (the icons, the screenshot) run on the build machine: when
# cross-compiling they come from a native build of their own (cmake/host_tools.cmake).
add_executable(nivoru-make-icons "${PROJECT_SOURCE_DIR}/tools/make_icons.cpp")
target_link_libraries(nivoru-make-icons PRIVATE nivoru_core nivoru_headless)
include("${PROJECT_SOURCE_DIR}/cmake/host_tools.cmake")

# The icon is drawn at build time from the program's own glyphs and colours.
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_files "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files "${packaging_build}/icons/${size}x${size}/apps/nivoru.png")
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${nivoru_host_make_icons} "${packaging_build}/icons" ${icon_sizes}
  DEPENDS ${nivoru_host_tool_targets}
  COMMENT "Drawing the icons"
  VERBATIM)

# Manual pages, English in man1 and Spanish in es/man1, laid out under build/man as man reads
# them (man -M build/man -L es nivoru). They stay UTF-8 with their coding line, which man-db
# and groff -k read; they carry the one version number and are compressed as Debian keeps
# them (-n: no name or time stamp, so a rebuild gives the same bytes).
set(man_pages nivoru nivoru-replay)
if(TARGET nivoru-forms)
  list(APPEND man_pages nivoru-forms)
endif()
set(man_build "${CMAKE_BINARY_DIR}/man")
set(man_sections "man1" "es/man1")
set(compressed_files "")
foreach(section IN LISTS man_sections)
  set(source "${packaging_source}/en")
  if(section STREQUAL "es/man1")
    set(source "${packaging_source}")
  endif()
  foreach(page IN LISTS man_pages)
    configure_file("${source}/${page}.1" "${man_build}/${section}/${page}.1" @ONLY)
    list(APPEND compressed_files "${man_build}/${section}/${page}.1.gz")
  endforeach()
endforeach()
configure_file("${PROJECT_SOURCE_DIR}/debian/changelog" "${packaging_build}/doc/changelog"
               COPYONLY)
list(APPEND compressed_files "${packaging_build}/doc/changelog.gz")
foreach(compressed IN LISTS compressed_files)
  string(REGEX REPLACE "\\.gz$" "" plain "${compressed}")
  add_custom_command(
    OUTPUT "${compressed}"
    COMMAND gzip -9nkf "${plain}"
    DEPENDS "${plain}"
    VERBATIM)
endforeach()
# nivoru-term shares the page of nivoru, in each language.
set(term_pages "")
foreach(section IN LISTS man_sections)
  add_custom_command(
    OUTPUT "${man_build}/${section}/nivoru-term.1.gz"
    COMMAND ${CMAKE_COMMAND} -E create_symlink nivoru.1.gz
            "${man_build}/${section}/nivoru-term.1.gz"
    VERBATIM)
  list(APPEND term_pages "${man_build}/${section}/nivoru-term.1.gz")
endforeach()

# The AppStream metadata, with its releases from debian/changelog and a screenshot drawn by
# the replay: amo's present table.
set(NIVORU_SCREENSHOT_URL
    "https://nivoru.c-seed-9fe2f602.example/screenshots/present-table-amo.png"
    CACHE STRING "Where the screenshot the build draws is published, for the AppStream data")
set(metainfo_id example.c_seed_9fe2f602.nivoru)
set(metainfo "${packaging_build}/${metainfo_id}.metainfo.xml")
set(screenshot "${packaging_build}/screenshots/present-table-amo.png")
add_custom_command(
  OUTPUT "${screenshot}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${packaging_build}/screenshots"
  COMMAND sh -c "\"$0\" --png \"$1\" 1 1 1 >/dev/null" ${nivoru_host_replay} "${screenshot}"
  DEPENDS ${nivoru_host_tool_targets}
  COMMENT "Drawing the AppStream screenshot"
  VERBATIM)
add_custom_command(
  OUTPUT "${metainfo}"
  COMMAND ${CMAKE_COMMAND} "-DTEMPLATE=${packaging_source}/nivoru.metainfo.xml.in"
          "-DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog" "-DOUTPUT=${metainfo}"
          "-DID=${metainfo_id}" "-DSCREENSHOT_URL=${NIVORU_SCREENSHOT_URL}"
          -P "${PROJECT_SOURCE_DIR}/cmake/metainfo.cmake"
  DEPENDS "${packaging_source}/nivoru.metainfo.xml.in" "${PROJECT_SOURCE_DIR}/debian/changelog"
          "${PROJECT_SOURCE_DIR}/cmake/metainfo.cmake"
  VERBATIM)
add_custom_target(nivoru_packaging_files ALL DEPENDS ${icon_files} ${compressed_files}
                                                     ${term_pages} "${metainfo}" "${screenshot}")

install(TARGETS nivoru nivoru-term nivoru-replay RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(TARGET nivoru-forms)
  install(TARGETS nivoru-forms RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
# A stripped install (cmake --install --strip) also drops the compiler's version notes, as
# dh_strip does for the package.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program nivoru nivoru-term nivoru-replay nivoru-forms)
      set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
      if(EXISTS \"\${path}\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                --remove-section=.note \"\${path}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()")
foreach(section IN LISTS man_sections)
  foreach(page IN LISTS man_pages ITEMS nivoru-term)
    install(FILES "${man_build}/${section}/${page}.1.gz"
            DESTINATION "${CMAKE_INSTALL_MANDIR}/${section}")
  endforeach()
endforeach()
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${screenshot}" DESTINATION "${CMAKE_INSTALL_DATADIR}/nivoru/screenshots")
install(FILES "${packaging_source}/nivoru.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${packaging_build}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
if(NIVORU_INSTALL_DOCS)
  install(FILES "${PROJECT_SOURCE_DIR}/debian/copyright" "${packaging_build}/doc/changelog.gz"
          DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
