#pragma once
// `hallpass content stats`: how big a pack is, per chapter and in all.
#include <iosfwd>

#include "data/ContentPack.h"

namespace app {

// Prints a table with a column per chapter and one for the whole pack: the stop points by
// kind, the options (quiz questions' included), and the texts a translator would get (the
// distinct localization keys used) with their words. The whole pack's texts also count the
// items', the catalog's and the screens' keys.
void printContentStats(const data::ContentPack& pack, std::ostream& out);

}  // namespace app
