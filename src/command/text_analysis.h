// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <istream>
#include <ostream>
#include <vector>

#include "command/forms_request.h"
#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"

// --analizar: the words of a text, analysed and written as they are read.
namespace nivoru::command {

// Whether the analyser over the whole lexicon, and what it learns of verbs and words, is kept
// from one analysis to the next in this process (the page's second program, which analyses
// text after text); by default each analysis makes its own.
void keepAnalyserBetweenRuns(bool keep);

// The text of the request, or standard input one line at a time, then the words after it;
// over the verbs named, or the whole lexicon when none is. Returns the command's status: 0
// when a word had a reading, 1 when none had, and a message with 1 or 2 when there was no
// word at all.
int analyseText(const FormsRequest& request, const std::vector<NamedVerb>& named,
                const EndingChoice& endings, const ParadigmTables& tables, std::istream& in,
                std::ostream& out, std::ostream& err);

}  // namespace nivoru::command
