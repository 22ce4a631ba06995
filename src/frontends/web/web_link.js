// SPDX-License-Identifier: GPL-2.0-or-later
// The verb link: the program reads the address's fragment when a run starts, to enter the
// verb it names, and gives the link of each new verb, which replaces the fragment so that
// the address can be copied, reloaded or started again with the same verb. A link that names
// no verb is said in one line above the screen.
const problemLine = document.getElementById('link-problem');

// A link typed into the address bar while the page is open starts the program on it.
window.addEventListener('hashchange', function () { location.reload(); });

export function asked() {
  return location.hash.replace(/^#/, '');
}

export function show(link) {
  const base = location.href.split('#')[0];
  const address = link ? base + '#' + link : base;
  if (address === location.href) return;
  try {
    history.replaceState(history.state, '', address);
  } catch (error) {
    // Some hosts (a page opened from a file in some browsers) refuse it: the link is lost,
    // the program is not.
  }
}

export function sayProblem(text) {
  problemLine.textContent = text;
  problemLine.hidden = !text;
}
