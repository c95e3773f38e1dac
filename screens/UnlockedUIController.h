#pragma once
// The item unlocked screen: the item turns on its pedestal in a preview; an advert (GetIt)
// gives it, the decline (LoseIt), shown after 2 s, leaves it. One answer per opening.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "data/CharacterItem.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Tween.h"
#include "screens/LevelRun.h"
#include "screens/PreviewCopy.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace screens {
class PreviewCamera;
}

namespace Vantorel::Managers {

class UnlockedUIController : public platform::ComponentOf<UnlockedUIController> {
 public:
  // Set by the level run before it shows the screen.
  const Vantorel::Content::CharacterItem* CharacterItem = nullptr;
  LevelRun* LevelAndCharacterController = nullptr;

  // The layout's widgets.
  platform::Text* Title = nullptr;
  platform::Button* GetIt = nullptr;
  platform::Button* LoseIt = nullptr;
  screens::PreviewCamera* ItemPreview = nullptr;

  // The spinning speed of the preview (10 x Speed degrees a second).
  static constexpr int kPreviewSpeed = 5;
  // Where an item of that container stands in the preview.
  static platform::Vec3 previewPosition(Vantorel::Content::CharacterItem::ContainerName container);

  // The item's preview of this opening, on the preview layer; null while closed.
  platform::GameObject* CreatedObject() const { return preview_.get(); }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool laidOut() const;
  void makePreview();
  void answer(bool gained);

  screens::PreviewCopy preview_;
  services::BoundRewardedOffer offer_;
  platform::Tween pulse_;
  bool answered_ = false;
};

}  // namespace Vantorel::Managers
