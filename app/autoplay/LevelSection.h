#pragma once
// One level's section of the balance report: how its runs ended and where, the stop points
// that decided its failures, the scores at each class end, what the runs earned, how long they
// took, its coverage, and what reading its chapter by hand shows.
#include <iosfwd>

#include "app/autoplay/ReportParts.h"

namespace Vantorel::Autoplay::report {

void writeLevelSection(const ReportWords& words, const Level& level, std::ostream& out);

}  // namespace Vantorel::Autoplay::report
