// SPDX-License-Identifier: GPL-2.0-or-later
// The page's second program: nivoru-forms with the lexicon (nivoru-forms.mjs), loaded the
// first time a person analyses a text, opens a verb's sheet or follows a link that names a
// verb by its present alone. The screens never wait for it.
import { forms as state } from './web_state.js';

let loading = null;

// The program's module object, loaded once; a load that failed (offline before the first
// use) is tried again next time.
export function formsProgram() {
  if (!loading) {
    const started = performance.now();
    loading = import('./nivoru-forms.mjs')
      .then((module) => module.default())
      .then((program) => {
        state.loadMs = performance.now() - started;
        return program;
      });
    loading.catch(() => { loading = null; });
  }
  return loading;
}

// Runs nivoru-forms with its arguments and a text on its standard input, as on a command line:
// what it writes, what it says on standard error and its status.
export async function runForms(args, input = '') {
  const program = await formsProgram();
  const started = performance.now();
  // The program takes the arguments in one string, split at U+001F, which none holds.
  const output = program.ccall('nivoru_forms_run', 'string', ['string', 'string'],
    [args.join('\x1f'), input]);
  state.lastRunMs = performance.now() - started;
  return {
    output: output,
    messages: program.ccall('nivoru_forms_messages', 'string', [], []),
    status: program.ccall('nivoru_forms_status', 'number', [], []),
  };
}

// The address fragment that opens in the screens the verb some parts name ("capio", or
// "dico, dixi, dictum" as a reading names it), with a class code or ''. link is '' when the
// lexicon does not settle the verb (the parts then stand as given) or the screens cannot
// show it, and problem then says why, or is ''.
export async function linkOfVerb(parts, conjugation = '') {
  const program = await formsProgram();
  const link = program.ccall('nivoru_forms_link', 'string', ['string', 'string'],
    [parts, conjugation]);
  return { link: link, problem: link ? '' : program.ccall('nivoru_forms_messages', 'string', [], []) };
}

// Asks the site's worker, once the page is idle, to keep the program for offline use before it
// is first needed; fetching it never delays the screens, and nothing runs it until then.
export function prefetchWhenIdle() {
  if (!('serviceWorker' in navigator)) return;
  const ask = () => {
    navigator.serviceWorker.ready.then((registration) => {
      if (registration.active) registration.active.postMessage('nivoru-prefetch');
    }).catch(() => {});
  };
  if ('requestIdleCallback' in window) {
    requestIdleCallback(ask, { timeout: 10000 });
  } else {
    setTimeout(ask, 3000);
  }
}
