// SPDX-License-Identifier: GPL-2.0-or-later
// The site keeps working without a network: its worker (sw.js) keeps every file of this
// build. Registered once the page has loaded, so that it never delays the first frame.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function () {
      // A browser that refuses the worker (a private window, a file: page) still runs the
      // program; only the offline copy is missing.
    });
  });
}
