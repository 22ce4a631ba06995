// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/frame_encoder.h"

#include <algorithm>
#include <utility>

#include "frontends/terminal/terminfo_expansion.h"

namespace nivoru {
namespace {

// Tests for the space alone, so a frame's cells must have been through visibleCell, which also
// folds codes 0 and 0xFF into a blank.
bool isBlank(CellView cell) { return cell.character == ' '; }

}  // namespace

// Reduces cells that look alike to equal values, so the encoder's comparison finds no change
// between them. The colours are compared by palette value, not by number: a glyph in colour 7
// vanishes if entries 7 and 0 are equal.
CellView visibleCell(CellView view, const Palette& palette) {
  const bool blankGlyph = view.character == 0 || view.character == ' ' || view.character == 0xFF;
  if (blankGlyph || palette[view.colour & 15] == palette[0]) return {};
  return {view.character, static_cast<std::uint8_t>(view.colour & 15)};
}

// Fills lines greedily and cuts words longer than a line. At width 5, "ab cde fghijkl" becomes
// "ab", "cde", "fghij" and "kl"; the remainder "kl" could still take another word.
std::vector<std::u32string> wrapWords(std::u32string_view text, int width) {
  // A limit of at least 1 guarantees that the cutting loop shortens the word each time.
  const auto limit = static_cast<std::size_t>(width < 1 ? 1 : width);
  std::vector<std::u32string> lines;
  std::u32string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(U' ', start);
    if (end == std::u32string_view::npos) end = text.size();
    std::u32string word(text.substr(start, end - start));
    start = end + 1;
    while (word.size() > limit) {
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
      }
      lines.push_back(word.substr(0, limit));
      word.erase(0, limit);
    }
    // Repeated blanks produce empty words, which are dropped, so runs of blanks collapse.
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += U' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  for (std::u32string& l : lines) {
    for (char32_t& c : l) {
      // Done after the wrapping, since an ordinary blank would have been a place to break.
      if (c == U'\u00A0') c = U' ';
    }
  }
  return lines;
}

FrameEncoder::FrameEncoder(TerminalStrings strings, std::array<std::string, 256> glyphs,
                           std::array<bool, 256> lineDrawing)
    : strings_(std::move(strings)), glyphs_(std::move(glyphs)), lineDrawing_(lineDrawing) {
  usesLineDrawing_ =
      std::find(lineDrawing_.begin(), lineDrawing_.end(), true) != lineDrawing_.end();
  resetLeavesLineDrawing_ =
      !strings_.leaveLineDrawing.empty() &&
      strings_.resetAttributes.find(strings_.leaveLineDrawing) != std::string::npos;
}

// The pen is forgotten along with the frame, because an equal ink under the old background would
// otherwise seem to need no bytes.
void FrameEncoder::setColours(const std::array<TerminalInk, 16>& inks, int background) {
  inks_ = inks;
  background_ = background;
  pen_.reset();
  shownValid_ = false;
}

void FrameEncoder::setColourCommands(std::string setForeground, std::string setBackground) {
  strings_.setForeground = std::move(setForeground);
  strings_.setBackground = std::move(setBackground);
  pen_.reset();
  shownValid_ = false;
}

void FrameEncoder::setTerminalSize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // Whole cells; an odd margin leaves its extra cell below and on the right.
  top_ = rows > kRows ? (rows - kRows) / 2 : 0;
  // For 83 columns and a screen of 80, the left margin is 1 and the right one 2.
  left_ = columns > kColumns ? (columns - kColumns) / 2 : 0;
  forget();
}

void FrameEncoder::forget() {
  shownValid_ = false;
  pen_.reset();
  cursor_.reset();
  inLineDrawing_.reset();
}

void FrameEncoder::resetPen(std::string& out) {
  out += strings_.resetAttributes;
  pen_ = TerminalInk{};
  penHasBackground_ = false;
  if (resetLeavesLineDrawing_) inLineDrawing_ = false;
}

void FrameEncoder::useLineDrawing(std::string& out, bool on) {
  if (!usesLineDrawing_ || inLineDrawing_ == on) return;
  out += on ? strings_.enterLineDrawing : strings_.leaveLineDrawing;
  inLineDrawing_ = on;
}

// Sends the difference between the current pen and the wanted one, then records the new state.
// Attributes that must go off force a reset first, and what is still wanted is then added again.
void FrameEncoder::usePen(std::string& out, TerminalInk ink) {
  const bool wantsBackground = background_ >= 0;
  if (pen_ && *pen_ == ink && penHasBackground_ == wantsBackground) return;
  // Bold, reverse and a colour go off only with everything else.
  if (!pen_ || (pen_->bold && !ink.bold) || (pen_->reverse && !ink.reverse) ||
      (pen_->foreground >= 0 && ink.foreground < 0) || (penHasBackground_ && !wantsBackground)) {
    // Also fills an unknown `pen_`, which the lines below read.
    resetPen(out);
  }
  if (wantsBackground && !penHasBackground_) {
    out += expandTerminfo(strings_.setBackground, {background_});
    penHasBackground_ = true;
  }
  if (ink.foreground >= 0 && ink.foreground != pen_->foreground) {
    out += expandTerminfo(strings_.setForeground, {ink.foreground});
  }
  if (ink.bold && !pen_->bold) out += strings_.bold;
  if (ink.reverse && !pen_->reverse) out += strings_.reverse;
  pen_ = ink;
}

void FrameEncoder::writeCell(std::string& out, CellView cell) {
  if (isBlank(cell)) {
    // A blank shows only the background: any pen will do that is not reversed, so a blank
    // between words costs no colour change.
    if (!pen_ || pen_->reverse || penHasBackground_ != (background_ >= 0)) {
      usePen(out, inks_[colour::kText]);
    }
    out += ' ';
  } else {
    usePen(out, inks_[cell.colour & 15]);
    // A blank is a blank in either set, so a run of lines goes on across one.
    useLineDrawing(out, lineDrawing_[cell.character]);
    out += glyphs_[cell.character];
  }
  cursor_->column += 1;
  // Past the last column the cursor waits to wrap, which terminals handle differently.
  if (cursor_->column >= columns_) cursor_.reset();
}

void FrameEncoder::moveTo(std::string& out, Position target, const Frame& frame) {
  if (cursor_ == target) return;
  const std::string jump = expandTerminfo(strings_.cursorAddress, {target.row, target.column});
  // Sending again the few unchanged cells up to the target is often shorter than a jump.
  if (cursor_ && cursor_->row == target.row && cursor_->column < target.column &&
      cursor_->column >= left_ && target.row >= top_ && target.row < top_ + kRows) {
    const auto savedPen = pen_;
    const bool savedBackground = penHasBackground_;
    const auto savedCursor = cursor_;
    const auto savedLineDrawing = inLineDrawing_;
    std::string resend;
    const std::size_t first = std::size_t(target.row - top_) * kColumns;
    while (cursor_->column < target.column && resend.size() <= jump.size()) {
      writeCell(resend, frame[first + std::size_t(cursor_->column - left_)]);
    }
    if (resend.size() <= jump.size()) {
      out += resend;
      return;
    }
    pen_ = savedPen;
    penHasBackground_ = savedBackground;
    cursor_ = savedCursor;
    inLineDrawing_ = savedLineDrawing;
  }
  out += jump;
  cursor_ = target;
}

void FrameEncoder::clearTerminal(std::string& out) {
  // Reset comes before the background is set, and both before the erase, so that old attributes
  // cannot affect the fill.
  resetPen(out);
  if (background_ >= 0) {
    out += expandTerminfo(strings_.setBackground, {background_});
    penHasBackground_ = true;
  }
  // Without background erase, a clear serves only when the terminal's own background is wanted.
  if (!strings_.clearScreen.empty() && (strings_.erasesInBackground || background_ < 0)) {
    out += strings_.clearScreen;
    cursor_ = Position{0, 0};
    return;
  }
  // Without background colour erase the margin and the screen are filled blank by blank.
  for (int row = 0; row < rows_; ++row) {
    out += expandTerminfo(strings_.cursorAddress, {row, 0});
    int width = columns_;
    if (strings_.lastCellScrolls && row == rows_ - 1) --width;
    out.append(static_cast<std::size_t>(width), ' ');
  }
  // The blanks were appended without tracking, so the next write must start with a jump.
  cursor_.reset();
}

std::string FrameEncoder::encode(const Frame& frame) {
  // Nothing is recorded as shown, so a later size that fits starts from a whole frame.
  if (!screenFits()) return {};
  const bool canClear =
      !strings_.clearScreen.empty() && (strings_.erasesInBackground || background_ < 0);
  if (!shownValid_ || !canClear) return encodeChanges(frame);
  // A new page is often shorter to send as a cleared terminal and its glyphs; a clear also
  // repaints every pixel, where some terminals leave traces of glyphs wider than their cell.
  FrameEncoder whole = *this;
  whole.shownValid_ = false;
  std::string repaint = whole.encodeChanges(frame);
  // Must follow the copy, because encodeChanges updates `shown_`, the pen and the cursor.
  // Whichever string is returned, this object has to keep the state that goes with it.
  std::string changes = encodeChanges(frame);
  if (repaint.size() < changes.size()) {
    *this = std::move(whole);
    return repaint;
  }
  return changes;
}

std::string FrameEncoder::encodeChanges(const Frame& frame) {
  std::string out;
  if (!shownValid_) {
    clearTerminal(out);
    // After a clear the terminal holds blanks, so the comparison below selects just the visible
    // cells.
    shown_.fill(CellView{});
    shownValid_ = true;
  }
  // A glyph that goes may have drawn a little over the blanks beside it (xterm draws a wide
  // glyph's overhang and repaints only the cells it is sent): those blanks are sent again.
  std::array<bool, kRows * kColumns> send{};
  // Marks everything before anything is sent, while `shown_` still describes the old frame. If a
  // glyph in column 5 goes and columns 4 and 6 are blank, all three are sent.
  for (std::size_t i = 0; i < send.size(); ++i) {
    if (shown_[i] == frame[i]) continue;
    send[i] = true;
    if (isBlank(shown_[i])) continue;
    const std::size_t column = i % kColumns;
    // The column tests stop the first and last cells of a row from marking a cell in the
    // neighbouring row.
    if (column > 0 && isBlank(frame[i - 1])) send[i - 1] = true;
    if (column + 1 < kColumns && isBlank(frame[i + 1])) send[i + 1] = true;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const std::size_t i = std::size_t(row) * kColumns + std::size_t(column);
      if (!send[i]) continue;
      const Position target{top_ + row, left_ + column};
      if (strings_.lastCellScrolls && target.row == rows_ - 1 && target.column == columns_ - 1) {
        continue;  // cannot be written without scrolling the whole terminal
      }
      moveTo(out, target, frame);
      writeCell(out, frame[i]);
      shown_[i] = frame[i];
    }
  }
  return out;
}

std::string FrameEncoder::showCursorAt(CellPosition cell) {
  std::string out;
  // Cell positions count from 1, terminal ones from 0: with a top margin of 2, row 1 becomes 2 + 1
  // - 1 = 2.
  const Position target{top_ + cell.row - 1, left_ + cell.column - 1};
  if (cursor_ != target) {
    out += expandTerminfo(strings_.cursorAddress, {target.row, target.column});
    cursor_ = target;
  }
  out += strings_.showCursor;
  return out;
}

std::string FrameEncoder::hideCursor() { return strings_.hideCursor; }

std::string FrameEncoder::message(std::u32string_view text,
                                  const std::function<std::string(char32_t)>& bytesOf) {
  std::string out;
  resetPen(out);
  useLineDrawing(out, false);
  if (!strings_.clearScreen.empty()) {
    out += strings_.clearScreen;
  } else {
    for (int row = 0; row < rows_; ++row) {
      out += expandTerminfo(strings_.cursorAddress, {row, 0});
      out.append(static_cast<std::size_t>(columns_ - (row == rows_ - 1 ? 1 : 0)), ' ');
    }
  }
  const std::vector<std::u32string> lines = wrapWords(text, columns_);
  const int count = static_cast<int>(lines.size());
  const int top = rows_ > count ? (rows_ - count) / 2 : 0;
  for (int i = 0; i < count && top + i < rows_; ++i) {
    const std::u32string& line = lines[static_cast<std::size_t>(i)];
    const int length = static_cast<int>(line.size());
    const int left = columns_ > length ? (columns_ - length) / 2 : 0;
    out += expandTerminfo(strings_.cursorAddress, {top + i, left});
    for (const char32_t c : line) out += bytesOf(c);
  }
  // The frame comes back whole once the terminal is large enough.
  forget();
  return out;
}

}  // namespace nivoru
