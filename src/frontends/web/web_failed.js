// SPDX-License-Identifier: GPL-2.0-or-later
// The one script of the page that is no module, run before the page's modules: where they
// cannot load at all (a page opened from a file, which browsers refuse modules to), the page
// says that Nivoru could not start, as it does when the program itself cannot (web_page.js).
// A module that fails to load fires `error` at its script element, which does not bubble.
window.addEventListener('error', function (event) {
  if (!(event.target instanceof HTMLScriptElement) || event.target.type !== 'module') return;
  document.getElementById('frame').hidden = true;
  document.getElementById('failed').hidden = false;
}, true);
