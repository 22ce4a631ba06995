# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DSITE=folder -DFILES=a;b;... -DTEMPLATE=sw.js.in -P web_worker.cmake
# Writes SITE/sw.js from the template: the list of files to keep, and as the version a hash
# of all of them, so that any change to any file gives a new worker.
set(hashes "")
set(NIVORU_SITE_FILES "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND NIVORU_SITE_FILES ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 NIVORU_SITE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
