// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "command/latin_text.h"
#include "storage/state_file.h"

namespace nivoru::command::drill {
namespace {

// A file of boxes this large is none the program wrote.
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

std::string shown(const std::string& path) { return "«" + printableUtf8(path, 200) + "»"; }

// The whole file; none where it cannot be read, with errno set (ENOENT: there is none).
std::optional<std::string> readFile(const std::string& path) {
  // O_NONBLOCK keeps open from waiting for a writer where the path is a FIFO.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char block[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may change errno, and loadBoxes decides by it whether there is no file or one it
      // cannot read.
      const int error = errno;
      ::close(fd);
      errno = error;
      return std::nullopt;
    }
    // Stops once the text has passed the limit, by one block at most; loadBoxes tells a file that
    // is too large by that excess.
    if (got == 0 || text.size() > kLargestFile) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

bool exists(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so a name held by a dangling symbolic link counts as taken.
  return ::lstat(path.c_str(), &status) == 0;
}

// Where a damaged file goes: the first of path.danado, path.danado.2 ... not taken.
std::string asideName(const std::string& path) {
  std::string name = path + ".danado";
  for (int n = 2; exists(name) && n < 1000; ++n) name = path + ".danado." + std::to_string(n);
  return name;
}

}  // namespace

std::string boxesPath(const char* stateHome, const char* home) {
  return storage::statePath(stateHome, home, "practica");
}

LoadedBoxes loadBoxes(const std::string& path) {
  LoadedBoxes loaded;
  errno = 0;
  const auto text = readFile(path);
  if (!text) {
    // Missing file or missing folder: the defaults stand, with empty boxes, no problem and
    // writable true, so the first save can create it.
    if (errno == ENOENT || errno == ENOTDIR) return loaded;  // no boxes yet
    loaded.writable = false;
    loaded.problem =
        "no se pueden leer las cajas de práctica de " + shown(path) + ": esta ronda no se guardará";
    return loaded;
  }
  std::size_t badLine = 0;
  // A file over the limit is not parsed; badLine stays 0 and the message names no line.
  auto boxes = text->size() > kLargestFile ? std::nullopt : Boxes::parse(*text, badLine);
  if (boxes) {
    loaded.boxes = std::move(*boxes);
    return loaded;
  }
  const std::string where = badLine > 0 ? " (línea " + std::to_string(badLine) + ")" : "";
  const std::string aside = asideName(path);
  // The damaged file has to be moved before the boxes start afresh, or the next save would replace
  // it. If it cannot be moved, writable goes false and the file stays where it was.
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    loaded.writable = false;
    loaded.problem = "las cajas de práctica de " + shown(path) + " están dañadas" + where +
                     " y no se pudieron apartar: esta ronda no se guardará";
    return loaded;
  }
  loaded.problem = "las cajas de práctica estaban dañadas" + where + ": se guardan aparte en " +
                   shown(aside) + " y se empieza de nuevo";
  return loaded;
}

std::string saveBoxes(const std::string& path, const Boxes& boxes) {
  // An empty path, which boxesPath gives without a home, or a relative one is refused before
  // anything is written.
  if (!path.empty() && path[0] == '/' && storage::writeAtomically(path, boxes.text())) return {};
  return "no se pudieron guardar las cajas de práctica en " + shown(path);
}

}  // namespace nivoru::command::drill
