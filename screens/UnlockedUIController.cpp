/*
 * Shows an unlocked item turning in front of a preview camera and tells the level run whether the
 * player took it. onCreate binds the buttons and the offer once; each onEnable clears answered_,
 * checks the inputs and builds the preview, title and pulse, and onDisable takes the preview and
 * the pulse down again. The rewarded advert and the decline both end in answer(), where answered_
 * lets only the first of them through.
 */
#include "screens/UnlockedUIController.h"

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "screens/PreviewCamera.h"
#include "screens/Rotator.h"
#include "screens/ScreenChecks.h"
#include "screens/ScreenEffects.h"
#include "services/FindByTag.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using Content::CharacterItem;
using platform::Vec3;

namespace {

constexpr const char* kWho = "the item unlocked screen";
// Where the picture looks at an item of that container from, in front of the corridor's side:
// at the middle of its shape (a teddy or a guitar rises from where it stands), a little above it
// (well above the headphones, which lie on their side), far enough for the whole of it.
struct Framing {
  Vec3 middle;  // from where the item stands
  Vec3 cameraOffset;
};
Framing framingOf(CharacterItem::ContainerName container) {
  switch (container) {
    case CharacterItem::ContainerName::HeadPhoneContainer:
      return {{0, 0, 0}, {0, 0.85f, -1.3f}};
    case CharacterItem::ContainerName::CharacterContainer:
      return {{0, 0.28f, 0}, {0, 0.3f, -1.7f}};
    case CharacterItem::ContainerName::GuitarContainer:
      return {{0, 0.23f, 0}, {0, 0.35f, -2.2f}};
    case CharacterItem::ContainerName::BackPackContainer:
      // Breaking out lets backpacks share the fallback below with any value the switch doesn't
      // list.
      break;
  }
  return {{0, 0, 0}, {0, 0.3f, -1.7f}};
}

}  // namespace

// makePreview uses the result both as the place of the model and as the base of the point the
// camera looks at, so a change here moves the two together.
Vec3 UnlockedUIController::previewPosition(CharacterItem::ContainerName container) {
  switch (container) {
    case CharacterItem::ContainerName::HeadPhoneContainer:
      return {3, 0.85f, 0};
    case CharacterItem::ContainerName::CharacterContainer:
      return {2.64f, 0.54f, 0};
    case CharacterItem::ContainerName::GuitarContainer:
      return {2.45f, 0.88f, 0};
    case CharacterItem::ContainerName::BackPackContainer:
      break;
  }
  return {3.2f, 0.88f, 0};
}

bool UnlockedUIController::laidOut() const { return Title && GetIt && LoseIt && ItemPreview; }

void UnlockedUIController::onCreate() {
  screens::requireLayout(laidOut(), kWho, "buildUnlockedUI");
  // These functions read the members when they are called, so one set-up serves every opening,
  // whichever item the level run has set. The last one turns false once the screen is closed or
  // answered.
  offer_.setUp(*this,
               {[this] {
                  return services::rewards::itemUnlocked(*LevelAndCharacterController->_UserProfile,
                                                         CharacterItem->AssetName);
                },
                [this] { answer(true); }, [this] { return isActiveAndEnabled() && !answered_; }});
  // Added once, at creation, so reopening the screen doesn't stack the actions and nothing has to
  // be removed.
  GetIt->addAction([this] {
    if (!answered_) offer_.show();
  });
  LoseIt->addAction([this] { answer(false); });
}

void UnlockedUIController::onEnable() {
  answered_ = false;
  screens::requireLayout(laidOut(), kWho, "buildUnlockedUI");
  // Checked before first use: the title and the model come from CharacterItem, and the choice of
  // model from the profile.
  screens::requireInputs(
      LevelAndCharacterController && LevelAndCharacterController->_UserProfile && CharacterItem,
      kWho, "LevelAndCharacterController (with its profile) and CharacterItem");
  auto& settings = services::findByTag<Settings>(engine(), data::kSettingsTag, kWho);
  if (auto* feedback = settings.GoodChoiceFeedBack) feedback->play();
  makePreview();
  Title->text = engine().localization().text(CharacterItem->ItemName);
  startRoutine(screens::showAfterHoldingBack(&LoseIt->gameObject()));
  pulse_ = screens::playAdvertPulse(GetIt->gameObject());
}

void UnlockedUIController::onDisable() {
  preview_.destroy(engine());
  // Rewound before it is killed, so the button isn't left in the middle of a pulse; the next
  // opening starts a new one.
  pulse_.rewind();
  pulse_.kill();
}

void UnlockedUIController::makePreview() {
  const bool male = LevelAndCharacterController->_UserProfile->Male;
  const platform::GameObject* model =
      male ? CharacterItem->ObjectForMale : CharacterItem->ObjectForFemale;
  // An item without a model for this profile gets no preview; the title and both buttons still
  // work.
  if (!model) return;
  const Vec3 at = previewPosition(CharacterItem->Container);
  platform::GameObject& preview = preview_.make(engine(), *model, at, {1, 0, 0, 0});
  // The quarter turn lays the headphones on their side, the pose framingOf's higher camera offset
  // is meant for.
  if (CharacterItem->Container == CharacterItem::ContainerName::HeadPhoneContainer)
    preview.transform().rotateLocal({0, 0, -90});
  preview.addComponent<Helpers::Rotator>().Speed = kPreviewSpeed;
  const Framing framing = framingOf(CharacterItem->Container);
  // A guitar stands at {2.45, 0.88, 0}; its middle of 0.23 raises the point looked at to {2.45,
  // 1.11, 0}.
  ItemPreview->lookAt(at + framing.middle, framing.cameraOffset, 30);
}

void UnlockedUIController::answer(bool gained) {
  if (answered_) return;
  // Set before the level run is told, so a second answer arriving during that call is dropped.
  answered_ = true;
  LevelAndCharacterController->SetUnlockedAnswer(gained);
}

// Covers the layout's widgets only; the level run sets the inputs anew before it shows the screen.
void UnlockedUIController::remapReferences(platform::ReferenceMap& map) {
  map(Title);
  map(GetIt);
  map(LoseIt);
  map(ItemPreview);
}

}  // namespace Vantorel::Managers
