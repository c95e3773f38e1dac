#pragma once
// The bully screen: a bully blocks the way, shown in a preview. An advert (GetIt) lets the
// student pass without loss; the decline (LoseIt), shown after 2 s, sends the student 30
// steps back. One answer per opening.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "data/CharacterItem.h"
#include "platform/Component.h"
#include "screens/LevelRun.h"
#include "screens/PreviewCopy.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace screens {
class PreviewCamera;
}

namespace Vantorel::Managers {

class BullyQuestionController : public platform::ComponentOf<BullyQuestionController> {
 public:
  // Set by the level run before it shows the screen (the item is not read here).
  const Vantorel::Content::CharacterItem* CharacterItem = nullptr;
  LevelRun* LevelAndCharacterController = nullptr;

  // The layout's widgets, and the scene's bully model that the preview copies.
  platform::Button* GetIt = nullptr;
  platform::Button* LoseIt = nullptr;
  platform::GameObject* BullyForRenderTexture = nullptr;
  screens::PreviewCamera* BullyPreview = nullptr;

  // Steps the student goes back when the player declines.
  static constexpr int kStepsBack = 30;

  // The bully's preview of this opening, on the preview layer; null while closed.
  platform::GameObject* CreatedObject() const { return preview_.get(); }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool laidOut() const;
  void answer(bool passed);

  screens::PreviewCopy preview_;
  services::BoundRewardedOffer offer_;
  bool answered_ = false;
};

}  // namespace Vantorel::Managers
