// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_display.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/terminal/frame_encoder.h"
#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_colour_state.h"
#include "frontends/terminal/terminal_display_impl.h"
#include "frontends/terminal/terminal_io.h"
#include "frontends/terminal/terminal_messages.h"
#include "frontends/terminal/terminal_profile.h"
#include "frontends/terminal/terminal_reader.h"
#include "frontends/terminal/terminal_restore.h"
#include "frontends/terminal/terminal_terminfo.h"
#include "screen/text_cursor.h"

namespace nivoru {

TerminalDisplay::Impl* TerminalDisplay::Impl::live = nullptr;

TerminalDisplay::Impl::Impl()
    : profile_(usableTerminalProfile(live != nullptr)),
      characters_(profile_.codeset, profile_.lineDrawingMap),
      encoder_(profile_.strings, characters_.glyphBytes(), characters_.lineDrawingGlyphs()),
      colours_(profile_.colours),
      reader_(
          profile_.keys,
          [this](std::string_view bytes) { return characters_.readCharacter(bytes); },
          [this] { updateResetBytes(); }) {
  terminal_restore::saveShellState();
  active_ = true;
  live = this;
  terminal_restore::setGiveBack(giveBackLive);
  try {
    start();
  } catch (...) {
    restore();
    throw;
  }
}

void TerminalDisplay::Impl::giveBackLive() noexcept {
  if (live != nullptr) live->restore();
}

void TerminalDisplay::Impl::start() {
  terminal_io::enterProgramModes();
  size_ = terminal_io::terminalSize(profile_.lines, profile_.columns);
  updateResetBytes();
  terminal_restore::installSignalHandlers(reader_.wakeFd());
  terminal_io::send(profile_.enterText(size_.rows) + encoder_.hideCursor());
  encoder_.setTerminalSize(size_.rows, size_.columns);
  tooSmall_ = !encoder_.screenFits();
  if (tooSmall_ && profile_.resizable) askToGrow();
  if (tooSmall_) showTooSmall();
}

void TerminalDisplay::Impl::restore() noexcept {
  if (!active_) return;
  active_ = false;
  if (live == this) live = nullptr;
  try {
    // The values to put back may still be on their way.
    reader_.awaitReplies(kAnswerBound);
    std::string out = profile_.leaveText(colourRestore_ + sizeRestoreText(), size_.rows);
    if (!characters_.isUtf8() && haveFrame_) {
      for (const char32_t c : plainScreenNote(profile_.codeset, profile_.term, profile_.noUtf8)) {
        out += characters_.bytesOf(c);
      }
      out += "\r\n";
    }
    terminal_io::send(out);
  } catch (...) {
    // Out of memory while giving back: the modes are still put back.
  }
  terminal_restore::putBackShellModes();
  terminal_restore::disarm();
}

void TerminalDisplay::Impl::updateResetBytes() {
  colourRestore_ = colours_.restoreText(reader_.report());
  terminal_restore::setResetBytes(profile_.emergencyText(colourRestore_ + sizeRestore_,
                                                         colours_.resetAllText() + sizeRestore_,
                                                         terminal_restore::kResetCapacity));
}

// Once, with the first palette: where the terminal's entry already promises the palette's own
// colours, the terminal is asked only what to put back, and the frame does not wait for the
// answer; otherwise the answer may offer better colours than the entry, and is waited for.
void TerminalDisplay::Impl::chooseColours() {
  coloursChosen_ = true;
  reader_.ask(unsent_, profile_.colourQuestions(palette_), true);
  if (!profile_.waitsForColours()) return;
  terminal_io::send(unsent_);
  unsent_.clear();
  reader_.awaitReplies(kAnswerBound);
  TerminalProfile answered = profile_.answered(reader_.report(), palette_);
  if (answered.colours == profile_.colours) return;
  if (answered.strings.setForeground != profile_.strings.setForeground) {
    encoder_.setColourCommands(answered.strings.setForeground, answered.strings.setBackground);
  }
  profile_ = std::move(answered);
  colours_.setCapabilities(profile_.colours);
}

void TerminalDisplay::Impl::applyPalette() {
  if (!coloursChosen_) {
    chooseColours();
  } else if (reader_.asked()) {
    const std::vector<int> unknown = colours_.entriesToAsk(palette_, reader_.report());
    if (!unknown.empty()) reader_.ask(unsent_, unknown, false);
  }
  // Some terminals (alacritty) answer with the colour an entry has when they reply, after the
  // whole write: an entry redefined in the same write would be reported as the one to put
  // back. So the entries change once the answers are in; meanwhile the frame is drawn with
  // the same entries in the terminal's own colours, which the redefinition then recolours.
  const ColourCapabilities& capabilities = colours_.capabilities();
  if (capabilities.mode == ColourMode::Redefined && capabilities.osc4 && reader_.expecting()) {
    const PaletteSetting preview = paletteSetting(capabilities, palette_, {});
    if (!encoder_.usesColours(preview.inks, preview.background)) {
      encoder_.setColours(preview.inks, preview.background);
    }
    paletteHeld_ = true;
    reader_.watchReplies(kAnswerBound);
    return;
  }
  usePalette();
}

void TerminalDisplay::Impl::usePalette() {
  paletteHeld_ = false;
  const PaletteSetting& setting = colours_.usePalette(palette_, reader_.report());
  unsent_ += setting.text;
  if (!encoder_.usesColours(setting.inks, setting.background)) {
    encoder_.setColours(setting.inks, setting.background);
  }
  updateResetBytes();
}

// The answers are in, or the bound has passed without them (the entries are redefined all
// the same, and put back by a reset).
void TerminalDisplay::Impl::releasePalette() {
  if (!paletteHeld_ || !active_) return;
  usePalette();
  std::string out = std::move(unsent_);
  unsent_.clear();
  if (!tooSmall_ && haveFrame_) out += encoder_.encode(shownFrame());
  terminal_io::send(out);
}

Frame TerminalDisplay::Impl::shownFrame() {
  cursorDrawnAt_.reset();
  const CursorColouring colouring = colours_.cursorColouring(reader_.report(), reader_.expecting());
  const std::optional<int> attribute = textCursorColour(cellColours_, textCursor_);
  if (!attribute || colouring != CursorColouring::Drawn) return frame_;
  Frame shown = frame_;
  const CellPosition cell = *textCursor_;
  shown[static_cast<std::size_t>((cell.row - 1) * kColumns + cell.column - 1)] = {
      '_', static_cast<std::uint8_t>(*attribute)};
  cursorDrawnAt_ = cell;
  return shown;
}

void TerminalDisplay::Impl::present(const Surface& surface, const Palette& palette) {
  if (!active_) return;
  if (!havePalette_ || palette != palette_) {
    palette_ = palette;
    havePalette_ = true;
    applyPalette();
  }
  cellColours_ = cellColoursOf(surface);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const std::size_t i = std::size_t(row - 1) * kColumns + (column - 1);
      frame_[i] = visibleCell(surface.view(row, column), palette_);
    }
  }
  haveFrame_ = true;
  std::string out = std::move(unsent_);
  unsent_.clear();
  if (!tooSmall_) out += encoder_.encode(shownFrame());
  if (out.empty()) return;
  // A cursor left visible would be seen running over the cells as they are drawn.
  if (cursorShownAt_) {
    out.insert(0, encoder_.hideCursor());
    cursorShownAt_.reset();
  }
  terminal_io::send(out);
}

void TerminalDisplay::Impl::setTextCursor(std::optional<CellPosition> cell) {
  const bool inside =
      cell && cell->row >= 1 && cell->row <= kRows && cell->column >= 1 && cell->column <= kColumns;
  textCursor_ = inside ? cell : std::nullopt;
}

void TerminalDisplay::Impl::hideCursor(std::string& out) {
  if (!cursorShownAt_) return;
  out += encoder_.hideCursor();
  cursorShownAt_.reset();
}

void TerminalDisplay::Impl::updateCursor() {
  const bool wanted = textCursor_.has_value() && !tooSmall_ && haveFrame_;
  const TerminalReport& report = reader_.report();
  const CursorColouring colouring = colours_.cursorColouring(report, reader_.expecting());
  std::string out;
  if (colouring == CursorColouring::Drawn) {
    hideCursor(out);
    if (!tooSmall_ && haveFrame_ && cursorDrawnAt_ != (wanted ? textCursor_ : std::nullopt)) {
      out += encoder_.encode(shownFrame());
    }
    if (!out.empty()) terminal_io::send(out);
    return;
  }
  // In the colour of the text before it, as a text-mode cursor takes the colour of what it
  // stands by.
  std::optional<TrueColour> colour;
  if (wanted && colouring == CursorColouring::Terminal) {
    colour = colours_.cursorColour(cellColours_, textCursor_, report);
  }
  const bool changedBefore = colours_.cursorChanged();
  out += colours_.showCursorColour(colour, report);
  if (colours_.cursorChanged() != changedBefore) updateResetBytes();
  if (!wanted) {
    hideCursor(out);
  } else if (cursorShownAt_ != textCursor_) {
    out += encoder_.showCursorAt(*textCursor_);
    cursorShownAt_ = textCursor_;
  }
  if (!out.empty()) terminal_io::send(out);
}

void TerminalDisplay::Impl::actOn(const terminal_restore::WakeSignals& signals) {
  if (signals.quit != 0) throw terminal_restore::quitRequestedBy(signals.quit);
  if (signals.stopped) stop();
  if (signals.resized || signals.stopped) handleResize();
}

Key TerminalDisplay::Impl::waitKey() {
  using Kind = TerminalReader::Event::Kind;
  for (;;) {
    if (!active_) throw QuitRequested(1, "the terminal was given back");
    const TerminalReader::Event event = reader_.next([this] { updateCursor(); });
    if (event.kind == Kind::Signals) {
      actOn(event.signals);
      continue;
    }
    if (event.kind == Kind::HungUp) throw terminal_restore::quitRequestedBy(SIGHUP);
    if (event.kind == Kind::Answered || event.kind == Kind::Due) {
      releasePalette();
      continue;
    }
    if (event.input.kind == TerminalInputKind::Quit) {
      throw QuitRequested(kInterruptStatus, "Ctrl+C");
    }
    if (event.input.kind != TerminalInputKind::KeyPress) continue;
    if (!tooSmall_) return event.input.key;
    // Keys typed while the message asks for a larger terminal would act unseen; ESC leaves,
    // as the message says.
    if (event.input.key == keys::kEscape) throw QuitRequested(0, "ESC on the too-small message");
  }
}

TerminalDisplay::TerminalDisplay() : impl_(std::make_unique<Impl>()) {}

TerminalDisplay::~TerminalDisplay() = default;

void TerminalDisplay::setTextCursor(std::optional<CellPosition> cell) {
  impl_->setTextCursor(cell);
}

void TerminalDisplay::present(const Surface& surface, const Palette& palette) {
  impl_->present(surface, palette);
}

Key TerminalDisplay::waitKey() { return impl_->waitKey(); }

void TerminalDisplay::restore() noexcept { impl_->restore(); }

}  // namespace nivoru
