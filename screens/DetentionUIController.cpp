/*
 * Mirrors the selected profile's Punishment score as icons in three slots. onStart takes the empty
 * look and draws the first count; onUpdate redraws only when the count differs from the last one.
 * SetDetentionUI compares the new count with LastDetentionCount to pick the way to redraw.
 */
#include "screens/DetentionUIController.h"

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Tweens.h"

namespace Vantorel::Managers {

namespace {
constexpr int kSlots = 3;
}  // namespace

void DetentionUIController::onStart() {
  // Must be read before a slot is filled, since fill overwrites the colour. The first slot's
  // colour serves as the empty colour of all three.
  defaultColor = DetentionImageSlot1->color;
  for (platform::Image* slot : {DetentionImageSlot1, DetentionImageSlot2, DetentionImageSlot3})
    slot->picture = PlaceHolderIcon;
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  if (std::int32_t count = 0; detentionCount(count)) SetDetentionUI(count);
}

void DetentionUIController::onUpdate() {
  if (std::int32_t count = 0; detentionCount(count) && count != LastDetentionCount)
    SetDetentionUI(count);
}

bool DetentionUIController::detentionCount(std::int32_t& count) const {
  const auto* allowance =
      GameDataController
          ? GameDataController->SelectedProfile->score(Helpers::PersonalityType::Punishment)
          : nullptr;
  // An allowance of 1 gives 2 marks. Without an entry, count is left unwritten and the callers do
  // not redraw.
  if (allowance) count = kSlots - allowance->Score;
  return allowance != nullptr;
}

void DetentionUIController::SetDetentionUI(std::int32_t newDetentionCount) {
  platform::Image* const slots[] = {DetentionImageSlot1, DetentionImageSlot2, DetentionImageSlot3};
  const std::int32_t n = newDetentionCount;
  if (n == 0) {
    emptyAll();
  } else if (n > LastDetentionCount) {
    // Marks added: fill up to the newest and punch it. More than three leaves the slots be.
    if (n >= 1 && n <= kSlots) {
      for (int i = 0; i < n; ++i) fill(slots[i]);
      // Going from 1 to 3 fills all three slots but punches only the third.
      platform::punchScale(slots[n - 1]->gameObject(), {0.2f, 0.2f, 0}, 1, 3, 1);
    }
  } else {
    // Marks taken away (or the same count): refill from empty, without a punch.
    emptyAll();
    // Going from 3 to 1 fills only the first slot again. A negative count, from an allowance above
    // 3, leaves all of them empty.
    if (n >= 1 && n <= kSlots)
      for (int i = 0; i < n; ++i) fill(slots[i]);
  }
  // Stored even for a count the slots cannot show, or onUpdate would redraw every frame.
  LastDetentionCount = n;
}

void DetentionUIController::fill(platform::Image* slot) {
  slot->picture = DetentionIcon;
  slot->color = whiteColor;
}

void DetentionUIController::emptyAll() {
  for (platform::Image* slot : {DetentionImageSlot1, DetentionImageSlot2, DetentionImageSlot3}) {
    slot->picture = PlaceHolderIcon;
    slot->color = defaultColor;
  }
}

void DetentionUIController::remapReferences(platform::ReferenceMap& map) {
  map(DetentionImageSlot1);
  map(DetentionImageSlot2);
  map(DetentionImageSlot3);
}

}  // namespace Vantorel::Managers
