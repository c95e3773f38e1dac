#pragma once
// The engine: owns the scene tree, runs the frame, loads scenes and holds the kits.
//
// One frame (step):
//  1. work posted to the main thread by the kits (reward callbacks, review completions);
//  2. queued input: pointer down/up on pointer areas, button presses;
//  3. onStart of components that are due, then onUpdate of every enabled, shown component;
//  4. routines whose wait is over; 5. tweens; 6. physics (gravity, trigger enter/exit);
//  7. routines waiting for the end of the frame;
//  8. what was destroyed during the frame goes, then a requested scene load replaces the
//     scene.
// Passes walk a snapshot: a component enabled or created during a pass first runs in the
// next frame; one destroyed during a pass is skipped from then on.
// A throw from a component's moment or any callback the engine makes is caught at that call
// and logged as an error naming the object and the component (see Guarded.h); the frame
// goes on. Only a scene builder's throw leaves step or loadSceneNow, naming the scene.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Random.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneRegistry.h"

namespace platform {

class AdsKit;
class CameraBrain;
class FeedbackKit;
class Input;
class Localization;
class PhysicsWorld;
class ReviewKit;
class TweenRunner;

struct EngineConfig {
  std::uint32_t seed = 1;
  // The save folder; empty (as in most tests) keeps nothing on disk.
  std::string persistentDataPath;
  bool developmentBuild = true;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  ~Engine();

  // --- Objects -------------------------------------------------------------------------
  // A new shown object: a root of the current scene, or the last child of parent.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // A template root: kept across scene loads, never live, only copied.
  GameObject& createTemplate(std::string name);
  // A copy of original with all its children and components, as the last child of parent
  // (or a root of the scene). References inside the copied tree point at the copies. The
  // copy wakes (onCreate, onEnable) once it is complete.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          GameObject* parent = nullptr);
  // Destroys at the end of this frame (the object with its subtree, or one component).
  void destroy(GameObject& object);
  void destroy(Component& component);
  // Moves a root object out of the scene so that scene loads keep it.
  void keepAcrossLoads(GameObject& object);
  bool isKeptAcrossLoads(const GameObject& object) const;

  // The first shown object with the tag: objects kept across loads first, then the scene's,
  // depth first in creation order.
  GameObject* findWithTag(std::string_view tag);
  // The component of type T on the object findWithTag finds, or null.
  template <class T>
  T* findComponentWithTag(std::string_view tag) {
    GameObject* object = findWithTag(tag);
    return object ? object->getComponent<T>() : nullptr;
  }
  // Calls visit on every object of the live scenes (kept objects first), depth first.
  template <class Visit>
  void visitObjects(bool includeHidden, Visit&& visit) {
    for (GameObject* root : liveRoots())
      if (!root->visitSubtree(includeHidden, visit)) return;
  }
  template <class T>
  T* findComponent(bool includeHidden) {
    T* found = nullptr;
    visitObjects(includeHidden, [&](GameObject& o) {
      found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeHidden) {
    std::vector<T*> found;
    visitObjects(includeHidden, [&](GameObject& o) {
      for (T* t : o.getComponents<T>()) found.push_back(t);
      return true;
    });
    return found;
  }
  // Roots of the live scenes: kept objects first, then the current scene's.
  std::vector<GameObject*> liveRoots() const;

  // --- Scenes --------------------------------------------------------------------------
  SceneRegistry& scenes() { return scenes_; }
  // Replaces the current scene by the named one at the end of this frame.
  void loadScene(std::string name);
  // Builds the named scene now, replacing the current one (for start-up and tests).
  void loadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  const std::string& pendingSceneName() const { return pendingScene_; }

  // --- The frame -----------------------------------------------------------------------
  void step(float frameTime);
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frame_; }

  Random& random() { return random_; }
  Log& log() { return log_; }
  Input& input() { return *input_; }
  RoutineScheduler& routines() { return routines_; }
  PhysicsWorld& physics() { return *physics_; }
  TweenRunner& tweens() { return *tweens_; }
  CameraBrain& cameras() { return *cameras_; }
  MainThreadQueue& mainThread() { return mainThread_; }

  // --- Kits ----------------------------------------------------------------------------
  AdsKit& ads() { return *ads_; }
  ReviewKit& review() { return *review_; }
  FeedbackKit& feedbacks() { return *feedbacks_; }
  Localization& localization() { return *localization_; }
  void setAdsKit(std::unique_ptr<AdsKit> kit);
  void setReviewKit(std::unique_ptr<ReviewKit> kit);
  void setFeedbackKit(std::unique_ptr<FeedbackKit> kit);
  void setLocalization(std::unique_ptr<Localization> localization);

  // --- Settings the game asks of the platform --------------------------------------------
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float volume) { masterVolume_ = volume; }
  bool developmentBuild() const { return config_.developmentBuild; }
  const std::string& persistentDataPath() const { return config_.persistentDataPath; }

 private:
  friend class Component;
  friend class GameObject;

  void requireNotDuringTeardown(const char* what) const;
  void adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  std::unique_ptr<GameObject> copyTree(const GameObject& original, ReferenceMap& map);
  // A copy adopted under parent with its references remapped, not yet woken.
  GameObject& placeCopy(const GameObject& original, GameObject* parent);
  // Runs onCreate/onEnable for a finished build or copy, if it is shown and live.
  void wake(GameObject& root);
  // onCreate if it has not run, then onEnable if the component is enabled and shown.
  void wakeComponent(Component& component);
  // onDisable if onEnable ran last.
  void disableComponent(Component& component);
  // A component's end: its routines stop, onDisable and onDestroy run, nothing refers to it.
  void finishComponent(Component& component);
  // The components onUpdate runs for: enabled and shown, in the order they were last enabled,
  // less those whose first onUpdate showed they have none.
  void registerUpdater(Component& component);
  void unregisterUpdater(Component& component);
  void queueStart(Component& component);
  void runStarts();
  void runUpdates();
  void applyDestroys();
  // Closing an object (its subtree's components end) and freeing it are two steps, so that a
  // batch of objects all close before any of them is freed.
  void tearDown(GameObject& object);
  void freeClosed(GameObject& object);
  void unloadScene();
  std::vector<std::unique_ptr<GameObject>>* rootListOf(const GameObject& root);

  EngineConfig config_;
  SceneRegistry scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  std::vector<std::unique_ptr<GameObject>> keptRoots_;
  std::vector<std::unique_ptr<GameObject>> sceneRoots_;
  std::vector<std::unique_ptr<GameObject>> templateRoots_;
  std::vector<Component*> updaters_;  // null where one left, until the list is closed up
  std::size_t updaterHoles_ = 0;
  std::vector<Component*> startQueue_;
  // What goes at the end of the frame, each with its lifetime token taken when it was queued:
  // one that went meanwhile with an ancestor (a scene unloading, whose components queue
  // parts of it as they close) is skipped without being read.
  template <class T>
  struct Doomed {
    T* target;
    std::weak_ptr<const void> token;
  };
  std::vector<Doomed<GameObject>> destroyQueue_;
  std::vector<Doomed<Component>> componentDestroyQueue_;
  int wakeSuspended_ = 0;
  bool tearingDown_ = false;

  double time_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frame_ = 0;
  int targetFrameRate_ = 60;
  float masterVolume_ = 1;

  Random random_;
  Log log_;
  MainThreadQueue mainThread_;
  RoutineScheduler routines_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<CameraBrain> cameras_;
  std::unique_ptr<AdsKit> ads_;
  std::unique_ptr<ReviewKit> review_;
  std::unique_ptr<FeedbackKit> feedbacks_;
  std::unique_ptr<Localization> localization_;
};

}  // namespace platform
