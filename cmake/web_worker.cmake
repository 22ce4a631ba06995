# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DSITE=folder -DFILES=a;b;... -DLATER=c;d;... -DTEMPLATE=sw.js.in -P web_worker.cmake
# Writes SITE/sw.js from the template: the files to keep on the first visit, those to keep
# when first fetched or asked for, and as the version a hash of all of them, so that any
# change to any file gives a new worker.
set(hashes "")
set(NIVORU_SITE_FILES "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND NIVORU_SITE_FILES ", '${file}'")
endforeach()
set(NIVORU_SITE_LATER "")
foreach(file IN LISTS LATER)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  if(NIVORU_SITE_LATER)
    string(APPEND NIVORU_SITE_LATER ", ")
  endif()
  string(APPEND NIVORU_SITE_LATER "'${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 NIVORU_SITE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
