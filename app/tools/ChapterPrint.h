#pragma once
// `hallpass content print CHAPTER`: a chapter as its writer reads it, in play order, in the
// pack's own words.
#include <iosfwd>

#include "data/ContentPack.h"

namespace app {

// Prints the chapter's title and length, then each stop point with its position (and the
// steps from the one before), its kind, its question and each option with its move and
// score changes; quiz rounds list their questions.
void printChapter(const data::ContentPack& pack, const Vantorel::Content::Chapter& chapter,
                  std::ostream& out);

}  // namespace app
