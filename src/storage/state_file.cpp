// SPDX-License-Identifier: GPL-2.0-or-later
#include "storage/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace nivoru::storage {
namespace {

// Makes each missing folder of the path's folder.
bool makeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) == 0) continue;
    // A folder that is there may still refuse a new entry (a read-only disk): it is there.
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  }
  return true;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The folder's entry for the renamed file reaches the disk too.
void syncFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string statePath(const char* stateHome, const char* home, std::string_view name) {
  if (stateHome != nullptr && stateHome[0] == '/') {
    return std::string(stateHome) + "/nivoru/" + std::string(name);
  }
  if (home != nullptr && home[0] != '\0') {
    return std::string(home) + "/.local/state/nivoru/" + std::string(name);
  }
  return {};
}

bool writeAtomically(const std::string& path, std::string_view text) {
  if (path.empty() || !makeFolders(path)) return false;
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(path);
  return true;
}

}  // namespace nivoru::storage
