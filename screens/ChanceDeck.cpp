/*
 * Lists the deck in a fixed order and cuts it into groups by position, so the order of the cards
 * decides what each draw can give.
 */
#include "screens/ChanceDeck.h"

#include <stdexcept>
#include <string>

namespace screens {

using Vantorel::Helpers::ChanceCardType;
using Vantorel::Models::ChanceCard;

namespace {

constexpr ChanceCard forward(int steps) { return {ChanceCardType::GoForward, steps}; }
constexpr ChanceCard back(int steps) { return {ChanceCardType::GoBack, steps}; }
constexpr ChanceCard money(int amount) { return {ChanceCardType::ClaimMoney, amount}; }

}  // namespace

std::vector<ChanceCard> chanceDeck(int levelIndex) {
  std::vector<ChanceCard> deck;
  if (levelIndex == 0)
    deck = {forward(10), forward(10), forward(10), forward(10)};
  else
    deck = {forward(15), forward(20), back(15), back(20)};
  // These take positions 4 to 20 on every level; adding or moving a card changes what the groups
  // hold.
  deck.insert(deck.end(),
              {forward(15), forward(20), back(15), back(20), money(100),  //
               forward(15), forward(20), back(5), money(150), money(180), forward(15), forward(20),
               forward(10), forward(20), forward(10), forward(20), forward(10)});
  return deck;
}

DrawGroup drawGroup(int drawnBefore) {
  if (drawnBefore < 0 || drawnBefore >= kMostChanceDraws)
    throw std::out_of_range("a chance visit draws at most " + std::to_string(kMostChanceDraws) +
                            " cards; asked for the group after " + std::to_string(drawnBefore));
  // Groups are 0 to 3, 5 to 8, 10 to 13 and 15 to 18, so positions 4, 9, 14, 19 and 20 are left
  // out.
  const int first = 5 * drawnBefore;
  return {first, first + 4};
}

}  // namespace screens
