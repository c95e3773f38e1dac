#pragma once
// The chance card deck and the groups of it each draw of a visit takes from. Plain rules, kept
// apart from the screen so they read as the table they are.
#include <vector>

#include "data/ChanceCard.h"

namespace screens {

// Draws a visit can take: the first card and three more for watching an advert each.
inline constexpr int kMostChanceDraws = 4;

// The deck's 21 cards. The first four depend on the level: on the first level every one of
// them moves 10 steps forward, so a first draw there never sends the student back.
std::vector<Vantorel::Models::ChanceCard> chanceDeck(int levelIndex);

// The positions of the deck a draw can take, first included and end excluded.
struct DrawGroup {
  int first = 0;
  int end = 0;
};
// The group of the draw that follows `drawnBefore` draws of the same visit (0 to 3). Some
// positions belong to no group: money comes only from the second and third draws, and the
// fourth always moves forward.
DrawGroup drawGroup(int drawnBefore);

}  // namespace screens
