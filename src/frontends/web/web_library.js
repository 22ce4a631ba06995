// SPDX-License-Identifier: GPL-2.0-or-later
// The imports of the web front end (web_display.cpp). The page itself, its keyboard and its
// canvas are in web_page.js, which starts the program with its calls as Module.page; these
// only hand data across.
mergeInto(LibraryManager.library, {
  nivoru_web_present: function (rgba, background) {
    const page = Module['page'];
    page.present(HEAPU8.subarray(rgba, rgba + page.pixelCount() * 4), background);
  },

  nivoru_web_text: function (rows, length, colours, cursorRow, cursorColumn) {
    const page = Module['page'];
    page.text(UTF8ToString(rows, length), HEAPU8.subarray(colours, colours + page.cellCount()),
      cursorRow, cursorColumn);
  },

  nivoru_web_favicon: function (rgba) {
    Module['page'].setFavicon(HEAPU8.slice(rgba, rgba + 16 * 16 * 4));
  },

  nivoru_web_cursor: function (row, column, colour) {
    Module['page'].setCursor(row, column, colour);
  },

  nivoru_web_ended: function () {
    Module['page'].showEnded();
  },

  nivoru_web_asked_link: function (link, capacity) {
    const text = Module['page'].askedLink();
    if (capacity > 0) stringToUTF8(text, link, capacity);
    return lengthBytesUTF8(text);
  },

  nivoru_web_verb_link: function (link) {
    Module['page'].showLink(UTF8ToString(link));
  },

  nivoru_web_link_problem: function (problem) {
    Module['page'].sayLinkProblem(UTF8ToString(problem));
  },

  nivoru_web_screen: function (width, height, columns, rows, highlight, form) {
    Module['page'].setScreen(width, height, columns, rows, highlight, form);
  },

  // The page takes the keys it has held, through the program's own module object.
  nivoru_web_ready: function () {
    Module['page'].programReady(Module);
  },
});
