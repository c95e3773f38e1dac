#pragma once
// Keeps the player's feedback settings applied: the haptics setting on the feedback players
// of its own object and its shown descendants (every item labelled "Haptics" or "Scale" is
// active only while haptics are on), and sound off as master volume 0 when a scene starts.
//
// It may sit on an object kept across loads (the settings catalog's, whose feedback players
// every scene plays): it then follows each new scene's store, applying both settings again
// when that store appears.
#include "platform/Component.h"
#include "platform/Weak.h"

namespace platform {
class Engine;
}

namespace Vantorel::Managers {

class GameDataController;

class FeedbackController : public platform::ComponentOf<FeedbackController> {
 public:
  bool lastState = false;  // the haptics-off value last applied
  platform::Weak<Managers::GameDataController> GameDataController;

  // Sets every "Haptics" and "Scale" item below to the opposite of lastState.
  void SetHaptics();

  // It only follows the haptics setting; a store that comes with a scene load comes in a
  // frame that runs anyway.
  bool isMoving() const override;

 protected:
  void onStart() override { followSceneStore(); }
  void onUpdate() override;

 private:
  // Finds the scene's store when the one followed is gone; true when there is one.
  bool followSceneStore();
};

// Puts a FeedbackController on the settings catalog's object unless it has one, so the
// catalog's feedback players follow the settings in every scene. Call it once the scene is
// live (a scene being built is not yet found by tag).
void keepCatalogFeedbackFollowingSettings(platform::Engine& engine);

}  // namespace Vantorel::Managers
