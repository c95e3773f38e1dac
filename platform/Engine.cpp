/*
 * Owns objects through three lists of roots (kept, scene, template) and takes their components
 * from onCreate to onDestroy. New and copied objects enter through adopt; wakeComponent then
 * registers components for updates and queues their start, which step works off. Destruction is
 * queued with a lifetime token and carried out by applyDestroys, which closes objects before it
 * frees them. A scene load unloads the old roots, builds new ones while wakeSuspended_ keeps them
 * asleep, then wakes them.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/AnalyticsJournal.h"
#include "platform/CameraBrain.h"
#include "platform/FrameTime.h"
#include "platform/Guarded.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/HeadlessReviewKit.h"
#include "platform/Input.h"
#include "platform/PhysicsWorld.h"
#include "platform/RecordingFeedbackKit.h"
#include "platform/ReferenceMap.h"
#include "platform/StringTable.h"
#include "platform/TweenRunner.h"

namespace platform {

namespace {
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
}  // namespace

// Members are built in the order the header declares them, so config_, time_, log_ and mainThread_
// exist before the kits that take them.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      routines_(log_),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      tweens_(std::make_unique<TweenRunner>(*this)),
      cameras_(std::make_unique<CameraBrain>()),
      ads_(std::make_unique<HeadlessAdsKit>(
          mainThread_, time_,
          config_.persistentDataPath.empty() ? std::string()
                                             : config_.persistentDataPath + kAnalyticsJournalFile)),
      review_(std::make_unique<HeadlessReviewKit>(mainThread_)),
      feedbacks_(std::make_unique<RecordingFeedbackKit>(time_)),
      localization_(std::make_unique<StringTable>(log_)) {}

// tearingDown_ is set first, so a callback that calls create or instantiate from now on gets a
// throw, which guardCall logs. Within a list all roots close before clear frees them, so a closing
// component can still reach its neighbours there.
Engine::~Engine() {
  tearingDown_ = true;
  for (auto* roots : {&sceneRoots_, &keptRoots_, &templateRoots_}) {
    for (auto& root : *roots) tearDown(*root);
    roots->clear();
  }
}

void Engine::setAdsKit(std::unique_ptr<AdsKit> kit) { ads_ = std::move(kit); }
void Engine::setReviewKit(std::unique_ptr<ReviewKit> kit) { review_ = std::move(kit); }
void Engine::setFeedbackKit(std::unique_ptr<FeedbackKit> kit) { feedbacks_ = std::move(kit); }
void Engine::setLocalization(std::unique_ptr<Localization> l) { localization_ = std::move(l); }

void Engine::requireNotDuringTeardown(const char* what) const {
  if (tearingDown_)
    throw std::logic_error(std::string(what) +
                           " while the engine is shutting down; do it in onDisable/onDestroy "
                           "only for objects that are not going away");
}

// --- Objects -----------------------------------------------------------------------------

std::vector<std::unique_ptr<GameObject>>* Engine::rootListOf(const GameObject& root) {
  for (auto* roots : {&keptRoots_, &sceneRoots_, &templateRoots_})
    for (auto& r : *roots)
      if (r.get() == &root) return roots;
  throw std::logic_error("\"" + root.name() + "\" is a root of no scene");
}

void Engine::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    // Zero means no scene builder is running, so the new root is live at once; during a build it
    // stays asleep until wake. A child needs no flag set, because activeInHierarchy reads the
    // root's.
    object->inLiveScene_ = wakeSuspended_ == 0;
    sceneRoots_.push_back(std::move(object));
  }
}

GameObject& Engine::create(std::string name, GameObject* parent) {
  requireNotDuringTeardown("an object was created");
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  adopt(std::move(object), parent);
  return ref;
}

GameObject& Engine::createTemplate(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  templateRoots_.push_back(std::move(object));
  return ref;
}

// Copies depth first and notes each original with its copy in map. References in the clones are
// left for placeCopy to remap, since one may point at a part of the tree not copied yet.
std::unique_ptr<GameObject> Engine::copyTree(const GameObject& original, ReferenceMap& map) {
  auto copy = std::unique_ptr<GameObject>(new GameObject(*this, original.name_));
  map.add(original, *copy);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.setLocalPosition(original.transform_.localPosition());
  copy->transform_.setLocalRotation(original.transform_.localRotation());
  copy->transform_.setLocalScale(original.transform_.localScale());
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    auto cloned = c->clone();
    cloned->owner_ = copy.get();
    map.add(*c, *cloned);
    copy->components_.push_back(std::move(cloned));
  }
  for (auto& child : original.children_) {
    auto childCopy = copyTree(*child, map);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& Engine::placeCopy(const GameObject& original, GameObject* parent) {
  requireNotDuringTeardown("an object was copied");
  ReferenceMap map;
  auto copy = copyTree(original, map);
  GameObject& ref = *copy;
  ref.visitSubtree(true, [&](GameObject& o) {
    for (auto& c : o.components_) c->remapReferences(map);
    return true;
  });
  adopt(std::move(copy), parent);
  return ref;
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
  GameObject& copy = placeCopy(original, parent);
  // False when the copy is hidden, or while a scene is being built; it then wakes later, when it
  // is shown or when loadSceneNow wakes its root.
  if (copy.activeInHierarchy()) copy.propagateActivation(true);
  return copy;
}

GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                GameObject* parent) {
  GameObject& copy = placeCopy(original, parent);
  // Placed before it wakes, so onCreate sees where it stands.
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  if (copy.activeInHierarchy()) copy.propagateActivation(true);
  return copy;
}

// The flag makes repeated calls queue the object once; it also hides the object from findWithTag
// and lets applyDestroys skip its components' own entries.
void Engine::destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  destroyQueue_.push_back({&object, object.lifetime_});
}

void Engine::destroy(Component& component) {
  if (std::none_of(componentDestroyQueue_.begin(), componentDestroyQueue_.end(),
                   [&](const auto& d) { return d.target == &component; }))
    componentDestroyQueue_.push_back({&component, component.lifetime_});
}

void Engine::keepAcrossLoads(GameObject& object) {
  if (object.parent_) {
    log_.warning("\"" + object.path() +
                 "\" is not a root object, so scene loads cannot keep it; keep its root instead");
    return;
  }
  auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(),
                         [&](const auto& r) { return r.get() == &object; });
  if (it == sceneRoots_.end()) return;  // already kept, or a template
  keptRoots_.push_back(std::move(*it));
  sceneRoots_.erase(it);
}

bool Engine::isKeptAcrossLoads(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  return std::any_of(keptRoots_.begin(), keptRoots_.end(),
                     [&](const auto& r) { return r.get() == root; });
}

// Returns a separate list, so a visitor may create roots during the walk. Roots of a scene still
// being built are not live and are left out.
std::vector<GameObject*> Engine::liveRoots() const {
  std::vector<GameObject*> roots;
  for (auto* list : {&keptRoots_, &sceneRoots_})
    for (auto& r : *list)
      if (r->inLiveScene_) roots.push_back(r.get());
  return roots;
}

GameObject* Engine::findWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  visitObjects(false, [&](GameObject& o) {
    if (o.tag() == tag && !o.pendingDestroy_) found = &o;
    return found == nullptr;
  });
  return found;
}

// --- Component bookkeeping ---------------------------------------------------------------

void Engine::registerUpdater(Component& component) {
  if (component.updatesNothing_) return;
  component.updaterIndex_ = updaters_.size();
  updaters_.push_back(&component);
}

void Engine::unregisterUpdater(Component& component) {
  if (component.updaterIndex_ == kNoIndex) return;
  // The slot is emptied rather than erased: runUpdates may be walking the list, and erasing would
  // shift the slots of later components away from their stored indices.
  updaters_[component.updaterIndex_] = nullptr;
  component.updaterIndex_ = kNoIndex;
  ++updaterHoles_;
}

void Engine::queueStart(Component& component) {
  if (component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.push_back(&component);
}

// --- The frame ---------------------------------------------------------------------------

void Engine::step(float frameTime) {
  ++frame_;
  deltaTime_ = frameTime;
  time_ += wholeFrameTime(frameTime);
  mainThread_.drainPosted(log_);
  input_->dispatchQueued();
  runStarts();
  runUpdates();
  routines_.runFrame(frameTime, frame_);
  tweens_->step(frameTime);
  physics_->step(frameTime);
  routines_.runEndOfFrame(frame_);
  applyDestroys();
  if (!pendingScene_.empty()) {
    // Taken out before the load, so a loadScene call made while the new scene builds or wakes is
    // kept for the end of the next frame.
    const std::string name = std::exchange(pendingScene_, {});
    loadSceneNow(name);
  }
}

void Engine::runStarts() {
  std::vector<Component*> batch;
  batch.swap(startQueue_);
  for (Component* c : batch) {
    c->startQueued_ = false;
    // A component disabled since it was queued is dropped unstarted; wakeComponent queues it again
    // when it is next enabled.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    guardCall(log_, c, "onStart", [c] { c->onStart(); });
  }
}

void Engine::runUpdates() {
  // Only the slots there at the start: a component registered during the pass is appended
  // and first runs in the next frame; one that goes during it leaves a hole.
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (!c || !c->started_ || !c->enabled_ || c->destroyed_) continue;
    guardCall(log_, c, "onUpdate", [c] { c->onUpdate(); });
    // Most components have no onUpdate: the first call shows it, and they leave the list.
    if (c->updatesNothing_) unregisterUpdater(*c);
  }
  // Closes up the list once more than half its slots are empty: of 10 slots, 5 holes are left
  // alone, while 6 give 12 > 10 and shrink it to 4. The order stays, and each index is rewritten
  // to match its new slot. This waits until after the loop because it moves slots.
  if (updaterHoles_ * 2 > updaters_.size()) {
    std::size_t kept = 0;
    for (Component* c : updaters_) {
      if (!c) continue;
      c->updaterIndex_ = kept;
      updaters_[kept++] = c;
    }
    updaters_.resize(kept);
    updaterHoles_ = 0;
  }
}

void Engine::tearDown(GameObject& object) {
  if (!object.lifetime_) return;
  if (object.activeInHierarchy()) object.propagateActivation(false);
  object.visitSubtree(true, [&](GameObject& o) {
    for (auto& c : o.components_)
      if (!c->destroyed_) finishComponent(*c);
    // Expires the tokens queued for this object, so applyDestroys skips the entry of a child that
    // was closed here with its parent.
    o.lifetime_.reset();
    return true;
  });
}

void Engine::wakeComponent(Component& c) {
  if (!c.created_) {
    // Set before the call, because an onCreate that hides and shows its object leads back here and
    // must not run twice.
    c.created_ = true;
    guardCall(log_, &c, "onCreate", [&c] { c.onCreate(); });
  }
  // onCreate may have hidden the object, disabled or destroyed the component.
  if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
    // Marked and registered before onEnable, so that an onEnable which hides its object finds
    // everything in place for disableComponent to undo. The start queued below is then dropped by
    // runStarts.
    c.enabledCalled_ = true;
    registerUpdater(c);
    guardCall(log_, &c, "onEnable", [&c] { c.onEnable(); });
    if (!c.started_) queueStart(c);
  }
}

void Engine::disableComponent(Component& c) {
  // Only a component whose onEnable was called gets onDisable, and clearing the flag first keeps a
  // nested call from running it twice.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  unregisterUpdater(c);
  guardCall(log_, &c, "onDisable", [&c] { c.onDisable(); });
}

void Engine::finishComponent(Component& c) {
  c.stopAllRoutines();
  disableComponent(c);
  c.destroyed_ = true;
  if (c.created_) guardCall(log_, &c, "onDestroy", [&c] { c.onDestroy(); });
  if (c.startQueued_) {
    // The queue holds bare pointers and the component is about to be freed, so its entry must go.
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), &c), startQueue_.end());
    c.startQueued_ = false;
  }
  c.lifetime_.reset();
}

void Engine::freeClosed(GameObject& object) {
  if (object.parent_) {
    object.parent_->detachChild(object);  // frees the subtree
    return;
  }
  auto* roots = rootListOf(object);
  roots->erase(std::find_if(roots->begin(), roots->end(),
                            [&](const auto& r) { return r.get() == &object; }));
}

void Engine::applyDestroys() {
  // A closing component may destroy more, which lands in the emptied queues; the loop repeats
  // until both are empty, so that goes in this call too.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    std::vector<Doomed<Component>> components;
    components.swap(componentDestroyQueue_);
    for (const auto& doomed : components) {
      if (doomed.token.expired()) continue;  // went with its object
      Component* c = doomed.target;
      GameObject& owner = c->gameObject();
      if (owner.pendingDestroy_) continue;
      finishComponent(*c);
      auto& list = owner.components_;
      list.erase(
          std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }));
    }
    std::vector<Doomed<GameObject>> objects;
    objects.swap(destroyQueue_);
    // Every object of the batch closes before any is freed: a component closing may still
    // touch another object going with it (a screen hiding its preview as the scene unloads).
    // One whose ancestor closed first went with it and is freed with it.
    std::vector<GameObject*> closed;
    for (const auto& doomed : objects)
      if (!doomed.token.expired()) {
        tearDown(*doomed.target);
        closed.push_back(doomed.target);
      }
    // When a child was queued before its parent, both are in closed with the child first, so it is
    // freed before the parent. Queued after it, the child's token had expired and it is not here.
    for (GameObject* object : closed) freeClosed(*object);
  }
}

// --- Scenes ------------------------------------------------------------------------------

void Engine::loadScene(std::string name) {
  // Checked here so that a wrong name throws at the caller, not at the end of the frame.
  if (!scenes_.has(name))
    throw std::out_of_range("no scene named \"" + name +
                            "\" is registered; register its builder with SceneRegistry::add");
  pendingScene_ = std::move(name);
}

void Engine::unloadScene() {
  std::vector<GameObject*> roots;
  for (auto& r : sceneRoots_) roots.push_back(r.get());
  for (GameObject* r : roots) {
    r->pendingDestroy_ = true;
    destroyQueue_.push_back({r, r->lifetime_});
  }
  applyDestroys();
}

void Engine::wake(GameObject& root) {
  if (root.inLiveScene_) return;
  root.inLiveScene_ = true;
  if (root.activeInHierarchy()) root.propagateActivation(true);
}

void Engine::loadSceneNow(const std::string& name) {
  const auto& builder = scenes_.builder(name);
  unloadScene();
  sceneName_ = name;
  // From here new roots are not live, so their components don't wake in a half-built scene. Each
  // way out must count down again, or later roots would stay asleep.
  ++wakeSuspended_;
  try {
    builder(*this);
  } catch (const std::exception& e) {
    --wakeSuspended_;
    // A broken builder is a programming error, so it stops the caller; the message says where.
    throw std::runtime_error("the builder of the scene \"" + name + "\" threw: " + e.what());
  } catch (...) {
    --wakeSuspended_;
    throw;
  }
  --wakeSuspended_;
  // A snapshot, because an onCreate may add roots to sceneRoots_ during the waking; those are live
  // from the start, as wakeSuspended_ is back to its old value.
  std::vector<GameObject*> built;
  for (auto& r : sceneRoots_) built.push_back(r.get());
  for (GameObject* r : built)
    if (r->lifetime_) wake(*r);
}

}  // namespace platform
