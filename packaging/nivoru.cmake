# How Nivoru installs (cmake --install; DESTDIR and CMAKE_INSTALL_PREFIX honoured) and its
# Debian package (cpack -G DEB). Included at the end of the top CMakeLists.txt, once every
# program is defined, so that nivoru-forms is installed whenever the build has it.
include(GNUInstallDirs)

set(NIVORU_MAINTAINER "Nivoru maintainers <maintainers@users.noreply.c-seed-9fe2f602.example>")
set(packaging_source "${PROJECT_SOURCE_DIR}/packaging")
set(packaging_build "${CMAKE_BINARY_DIR}/packaging")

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
target_link_libraries(nivoru-make-icons PRIVATE nivoru_shell nivoru_headless)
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

# Manual pages and the changelog carry the one version number, compressed as Debian keeps
# them (-n: no name or time stamp, so a rebuild gives the same bytes).
set(man_pages nivoru nivoru-replay)
if(TARGET nivoru-forms)
  list(APPEND man_pages nivoru-forms)
endif()
set(compressed_files "")
foreach(page IN LISTS man_pages)
  configure_file("${packaging_source}/${page}.1" "${packaging_build}/man/${page}.1" @ONLY)
  list(APPEND compressed_files "${packaging_build}/man/${page}.1.gz")
endforeach()
configure_file("${packaging_source}/changelog.in" "${packaging_build}/doc/changelog" @ONLY)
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
# A stripped install (the package's) also drops the compiler's version notes, as dh_strip does.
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
install(FILES "${packaging_source}/copyright" "${packaging_build}/doc/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${packaging_source}/lintian-overrides" RENAME nivoru
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nivoru)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${NIVORU_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NIVORU_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps works the dependencies out from the libraries the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Latin verb conjugator for Spanish-speaking students")
# The summary above is the first line of the Description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Nivoru shows every form that can be built from a Latin verb's principal
parts: the present and perfect systems, the passive periphrases, the nominal
forms and the periphrastic conjugations, and the present-system paradigms of
the five conjugations. Pick one of eight example verbs or type a verb's
parts. It runs in a desktop window or in a terminal, driven by the keyboard,
with its screens in Spanish; nivoru-forms prints the same forms as text, CSV
or JSON and tells what a given form is.
.
Nivoru muestra todas las formas que se pueden construir a partir de los
enunciados de un verbo latino: el tema de presente y el de perfecto, las
perífrasis pasivas, las formas nominales y las conjugaciones perifrásticas, y
los paradigmas de presente de las cinco conjugaciones. Se elige uno de los
ocho verbos de ejemplo o se escriben los enunciados. Funciona en una ventana
o en la terminal y se maneja con el teclado; nivoru-forms escribe las mismas
formas como texto, CSV o JSON y analiza una forma dada.")
include(CPack)
