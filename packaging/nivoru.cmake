# SPDX-License-Identifier: GPL-2.0-or-later
# How Nivoru installs (cmake --install; DESTDIR and CMAKE_INSTALL_PREFIX honoured), also when
# debian/rules builds the Debian package. Included at the end of the top CMakeLists.txt, once
# every program is defined, so that nivoru-forms is installed whenever the build has it.
include(GNUInstallDirs)

set(packaging_source "${PROJECT_SOURCE_DIR}/packaging")
set(packaging_build "${CMAKE_BINARY_DIR}/packaging")

# debhelper installs the copyright file and the changelog itself (debian/rules turns this off).
option(NIVORU_INSTALL_DOCS "Install the copyright file and the changelog" ON)

# Debian wants no private copies of libraries in a package, so that a security update of a
# library reaches every program: the package's build links every program to the shared C++
# run-time and C library, whatever the programs link statically elsewhere for speed.
option(NIVORU_SHARED_RUNTIME "Link every program to the shared C and C++ run-times" OFF)
if(NIVORU_SHARED_RUNTIME)
  foreach(program nivoru nivoru-term nivoru-replay nivoru-forms)
    if(TARGET ${program})
      get_target_property(options ${program} LINK_OPTIONS)
      if(options)
        list(REMOVE_ITEM options -static -static-libstdc++ -static-libgcc)
        set_target_properties(${program} PROPERTIES LINK_OPTIONS "${options}")
      endif()
    endif()
  endforeach()
endif()

# The icon is drawn at build time from the program's own glyphs and colours.
add_executable(nivoru-make-icons "${PROJECT_SOURCE_DIR}/tools/make_icons.cpp")
target_link_libraries(nivoru-make-icons PRIVATE nivoru_core nivoru_headless)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_files "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files "${packaging_build}/icons/${size}x${size}/apps/nivoru.png")
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND nivoru-make-icons "${packaging_build}/icons" ${icon_sizes}
  DEPENDS nivoru-make-icons
  COMMENT "Drawing the icons"
  VERBATIM)

# Manual pages carry the one version number; they and the changelog are compressed as Debian
# keeps them (-n: no name or time stamp, so a rebuild gives the same bytes).
set(man_pages nivoru nivoru-replay)
if(TARGET nivoru-forms)
  list(APPEND man_pages nivoru-forms)
endif()
# The installed pages are ASCII, their other characters as groff escapes (tools/man_page.cpp),
# so that groff shows them right however it is called.
add_executable(nivoru-man-page "${PROJECT_SOURCE_DIR}/tools/man_page.cpp")
target_link_libraries(nivoru-man-page PRIVATE nivoru_screen)
set(compressed_files "")
foreach(page IN LISTS man_pages)
  set(utf8 "${packaging_build}/man/utf-8/${page}.1")
  configure_file("${packaging_source}/${page}.1" "${utf8}" @ONLY)
  add_custom_command(
    OUTPUT "${packaging_build}/man/${page}.1"
    COMMAND nivoru-man-page "${utf8}" "${packaging_build}/man/${page}.1"
    DEPENDS nivoru-man-page "${utf8}"
    VERBATIM)
  list(APPEND compressed_files "${packaging_build}/man/${page}.1.gz")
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
# nivoru-term shares the page of nivoru.
set(term_page "${packaging_build}/man/nivoru-term.1.gz")
add_custom_command(
  OUTPUT "${term_page}"
  COMMAND ${CMAKE_COMMAND} -E create_symlink nivoru.1.gz "${term_page}"
  VERBATIM)
add_custom_target(nivoru_packaging_files ALL DEPENDS ${icon_files} ${compressed_files}
                                                     "${term_page}")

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
foreach(page IN LISTS man_pages)
  install(FILES "${packaging_build}/man/${page}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()
install(FILES "${term_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${packaging_source}/nivoru.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${packaging_build}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
if(NIVORU_INSTALL_DOCS)
  install(FILES "${PROJECT_SOURCE_DIR}/debian/copyright" "${packaging_build}/doc/changelog.gz"
          DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
