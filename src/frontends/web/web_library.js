// SPDX-License-Identifier: GPL-2.0-or-later
// The imports of the web front end (web_display.cpp). The page itself, its keyboard and its
// canvas are in web_page.js; these only hand data across.
mergeInto(LibraryManager.library, {
  nivoru_web_present: function (rgba, background) {
    nivoruPage.present(HEAPU8.subarray(rgba, rgba + nivoruPage.pixelCount() * 4), background);
  },

  nivoru_web_text: function (rows, length, colours, cursorRow, cursorColumn) {
    nivoruMirror.update(UTF8ToString(rows, length), HEAPU8.subarray(colours, colours + nivoruPage.cellCount()),
      cursorRow, cursorColumn);
  },

  nivoru_web_favicon: function (rgba) {
    nivoruPage.setFavicon(HEAPU8.slice(rgba, rgba + 16 * 16 * 4));
  },

  nivoru_web_cursor: function (row, column, colour) {
    nivoruPage.setCursor(row, column, colour);
  },

  nivoru_web_ended: function () {
    nivoruPage.showEnded();
    nivoruMirror.ended();
  },

  nivoru_web_asked_link: function (link, capacity) {
    const text = nivoruLink.asked();
    if (capacity > 0) stringToUTF8(text, link, capacity);
    return lengthBytesUTF8(text);
  },

  nivoru_web_verb_link: function (link) {
    nivoruLink.show(UTF8ToString(link));
  },

  nivoru_web_link_problem: function (problem) {
    nivoruLink.sayProblem(UTF8ToString(problem));
  },

  nivoru_web_screen: function (width, height, columns, rows, highlight, form) {
    nivoruPage.setScreen(width, height, columns, rows, highlight, form);
  },

  nivoru_web_ready: function () {
    nivoruPage.programReady();
  },
});
