// SPDX-License-Identifier: GPL-2.0-or-later
// The site keeps working without a network: its worker (sw.js) keeps every file of this
// build. Registered once the program has drawn its first frame and waits for a key (the page
// runs this after the program's main), so that fetching the copy never slows the start.
export function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(function () {
    // A browser that refuses the worker (a private window, a file: page) still runs the
    // program; only the offline copy is missing.
  });
}
