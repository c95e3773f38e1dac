/*
 * Checks the object tree: searching it, transforms along it, copying, destroying and changing
 * scenes. Each test builds its own engine and scenes out of small builder functions. Destroying an
 * object and loadScene are requests carried out at the end of a frame, so tests look before and
 * after a step, while loadSceneNow acts at once. Recorders write their moments into a journal that
 * the test compares, and small components defined here act or report as they are closed or freed.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ReferenceMap.h"
#include "platform/Weak.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vec3;
using testing_support::Journal;
using testing_support::Recorder;

constexpr float kFrame = 1.0f / 60;

// A component that refers to a part of its own object's tree, as a character refers to its
// containers.
struct Holder : platform::ComponentOf<Holder> {
  GameObject* part = nullptr;
  GameObject* outside = nullptr;
  // Handing a pointer to the map lets a copy's pointer be redirected to the matching part of the
  // copy. The other pointer is not handed over and keeps the value it was copied with.
  void remapReferences(platform::ReferenceMap& map) override { map(part); }
};

TEST(SceneTree, FindsChildrenByNameDepthFirstIncludingHiddenOnes) {
  Engine e;
  GameObject& root = e.create("Root");
  GameObject& a = e.create("A", &root);
  GameObject& hidden = e.create("Model", &a);
  hidden.setActive(false);
  e.create("Model", &root);
  EXPECT_EQ(root.findInSubtree("Model"), &hidden) << "depth first: A's subtree comes first";
  EXPECT_EQ(root.findInSubtree("Root"), &root) << "the object itself is searched first";
  // Looks at direct children alone, so it finds the second child and not the hidden one below A
  // that the deep search meets first.
  EXPECT_EQ(root.findChild("Model"), &root.child(1));
  EXPECT_EQ(root.findInSubtree("Nope"), nullptr);
  EXPECT_EQ(hidden.path(), "Root/A/Model");
}

TEST(SceneTree, TagLookupSkipsHiddenObjectsAndPrefersObjectsKeptAcrossLoads) {
  Engine e;
  e.scenes().add("S", [](Engine& en) {
    en.create("SceneCatalog").setTag("Settings");
    GameObject& off = en.create("Hidden");
    off.setTag("GameData");
    off.setActive(false);
  });
  GameObject& kept = e.create("KeptCatalog");
  kept.setTag("Settings");
  // Must come before the load, which would otherwise take this object away with the rest of the
  // old scene.
  e.keepAcrossLoads(kept);
  e.loadSceneNow("S");
  // Both catalogs carry the tag and are active; the kept one is preferred.
  EXPECT_EQ(e.findWithTag("Settings"), &kept);
  EXPECT_EQ(e.findWithTag("GameData"), nullptr);
}

TEST(SceneTree, WorldTransformsFollowTheParentChain) {
  Engine e;
  GameObject& parent = e.create("P");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalScale({2, 2, 2});
  GameObject& child = e.create("C", &parent);
  child.transform().setLocalPosition({1, 1, 0});
  // The parent's scale applies to the local position before its own position is added: 10 + 2 * 1
  // = 12 across and 0 + 2 * 1 = 2 up.
  EXPECT_NEAR(child.transform().position().x, 12, 1e-5);
  EXPECT_NEAR(child.transform().position().y, 2, 1e-5);
  child.transform().setPosition({0, 0, 0});
  // Setting a world position solves for the local one: (0 - 10) / 2 = -5.
  EXPECT_NEAR(child.transform().localPosition().x, -5, 1e-5);

  child.setParent(nullptr);  // keeps its world place
  EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
  // The parent's scale of 2 moves into the child's own scale, so the child keeps its size in the
  // world as well as its place.
  EXPECT_NEAR(child.transform().localScale().x, 2, 1e-5);
}

TEST(SceneTree, ACopyHasAllChildrenAndComponentsAndPointsIntoItself) {
  Engine e;
  GameObject& original = e.createTemplate("Character");
  GameObject& container = e.create("BackPack", &original);
  // The hidden state and the layer differ from what a new object would normally have, so the
  // checks on the copy show that they were carried over.
  container.setActive(false);
  container.setLayer(3);
  GameObject& elsewhere = e.create("Elsewhere");
  auto& holder = original.addComponent<Holder>();
  holder.part = &container;
  holder.outside = &elsewhere;
  original.transform().setLocalPosition({1, 2, 3});

  // The position given here replaces the original's (1, 2, 3).
  GameObject& copy = e.instantiate(original, {5, 0, -0.5f}, platform::Quat(1, 0, 0, 0));
  ASSERT_EQ(copy.childCount(), 1u);
  GameObject& copiedContainer = copy.child(0);
  EXPECT_EQ(copiedContainer.name(), "BackPack");
  EXPECT_FALSE(copiedContainer.activeSelf());
  EXPECT_EQ(copiedContainer.layer(), 3);
  auto* copiedHolder = copy.getComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  EXPECT_EQ(copiedHolder->part, &copiedContainer) << "references into the copy follow the copy";
  EXPECT_EQ(copiedHolder->outside, &elsewhere) << "references outside stay";
  EXPECT_EQ(copy.transform().position(), Vec3(5, 0, -0.5f));
  EXPECT_FALSE(original.activeInHierarchy()) << "a template is never live";
}

TEST(SceneTree, ACopyWakesOnlyOnceComplete) {
  // Declared before the engine so that it is destroyed after it: recorders keep a pointer to the
  // journal and may still write while the engine goes down.
  Journal journal;
  Engine e;
  GameObject& original = e.createTemplate("T");
  // The child's recorder is added before the parent's, so the parent coming first in the journal
  // follows from the tree and not from the order of adding.
  e.create("Child", &original).addComponent<Recorder>(journal);
  original.addComponent<Recorder>(journal);
  EXPECT_TRUE(journal.empty()) << "templates never run";
  e.instantiate(original);
  // Each object is created and enabled before its child is. The recorders have no label, so the
  // prefix is the object's name, which the copy shares with its template.
  EXPECT_EQ(journal, (Journal{"T:created", "T:enabled", "Child:created", "Child:enabled"}));
}

TEST(SceneTree, PressActionsAddedAtRunTimeAreNotCopied) {
  Engine e;
  GameObject& sample = e.create("Sample");
  auto& button = sample.addComponent<platform::Button>();
  button.addAction([] {});
  button.setInteractable(false);
  auto* copied = e.instantiate(sample).getComponent<platform::Button>();
  // Actions are left behind, but settings such as interactable go along with the copy.
  EXPECT_EQ(copied->actionCount(), 0u);
  EXPECT_FALSE(copied->interactable());
}

TEST(SceneTree, DestroyingTakesTheSubtreeAtTheEndOfTheFrameAndWeakReferencesNotice) {
  Journal journal;
  Engine e;
  GameObject& parent = e.create("P");
  GameObject& child = e.create("C", &parent);
  child.addComponent<Recorder>(journal);
  platform::Weak<GameObject> weakChild(&child);
  e.destroy(parent);
  // The second request must do no harm: the child is freed once, together with its parent.
  e.destroy(child);  // already going with its parent
  EXPECT_TRUE(weakChild) << "still there until the frame ends";
  e.step(kFrame);
  EXPECT_FALSE(weakChild);
  EXPECT_EQ(journal.back(), "C:destroyed");
  EXPECT_TRUE(e.liveRoots().empty());
}

TEST(SceneTree, ObjectsKeptAcrossLoadsSurviveAndSceneObjectsDoNot) {
  Engine e;
  e.scenes().add("A", [](Engine& en) {
    en.create("Catalog");
    en.create("Store");
  });
  e.scenes().add("B", [](Engine& en) { en.create("Store"); });
  e.loadSceneNow("A");
  // The first root is "Catalog", as roots stand in the order they were created.
  e.keepAcrossLoads(*e.liveRoots()[0]);
  e.loadScene("B");
  EXPECT_EQ(e.sceneName(), "A") << "the load waits for the end of the frame";
  e.step(kFrame);
  EXPECT_EQ(e.sceneName(), "B");
  std::vector<std::string> names;
  for (GameObject* r : e.liveRoots()) names.push_back(r->name());
  // Both scenes build a "Store". Just one in the list shows that the first scene's was freed and
  // the second's was built.
  EXPECT_EQ(names, (std::vector<std::string>{"Catalog", "Store"}));
}

// A screen that destroys what it built when it closes, as the choice screens do.
struct ClosingScreen : platform::ComponentOf<ClosingScreen> {
  GameObject* built = nullptr;
  platform::Component* part = nullptr;
  // Runs while the scene is being unloaded, so it asks for the destruction of things the unload is
  // freeing anyway.
  void onDisable() override {
    engine().destroy(*built);
    engine().destroy(*part);
  }
};
struct CountedPart : platform::ComponentOf<CountedPart> {
  int* destroyed = nullptr;
  void onDestroy() override { ++*destroyed; }
};

TEST(SceneTree, AScreenThatDestroysItsPartsAsTheSceneUnloadsFreesEachOnce) {
  Engine e;
  int destroyed = 0;
  e.scenes().add("Play", [&destroyed](Engine& en) {
    GameObject& screen = en.create("Screen");
    auto& closing = screen.addComponent<ClosingScreen>();
    // The copy is destroyed as a whole object and the part as a single component, which covers
    // both kinds of request.
    closing.built = &en.create("Copy", &screen);
    closing.built->addComponent<CountedPart>().destroyed = &destroyed;
    auto& part = en.create("Part", &screen).addComponent<CountedPart>();
    part.destroyed = &destroyed;
    closing.part = &part;
  });
  e.scenes().add("Next", [](Engine& en) { en.create("Other"); });
  e.loadSceneNow("Play");
  e.loadScene("Next");
  e.step(kFrame);  // the unload frees the copy and the part before their queued turn comes
  EXPECT_EQ(e.sceneName(), "Next");
  // One from the part inside the copy and one from the part on its own; a part destroyed twice
  // would raise the count.
  EXPECT_EQ(destroyed, 2);
  // One more step shows that no request is left in the queue that would reach for a freed object.
  e.step(kFrame);
}

// A screen that hides a preview standing under another root as it closes, and the preview,
// which says when it is freed.
struct HidingScreen : platform::ComponentOf<HidingScreen> {
  GameObject* preview = nullptr;
  const bool* previewFreed = nullptr;
  bool* sawFreed = nullptr;
  // The flag is read before the preview is touched, so that a wrong order shows up as a failed
  // check and not as a use of freed memory.
  void onDisable() override {
    *sawFreed = *previewFreed;
    if (!*previewFreed) preview->setActive(false);
  }
};
struct FreedFlag : platform::ComponentOf<FreedFlag> {
  bool* freed = nullptr;
  // Set in the destructor and not in onDestroy, because the test is about the moment the component
  // itself is freed.
  ~FreedFlag() override { *freed = true; }
};

TEST(SceneTree, EveryObjectOfAnUnloadingSceneClosesBeforeAnyIsFreed) {
  Engine e;
  // Starts as true so that the final false can come only from the screen's onDisable; had that not
  // run, the check would fail.
  bool previewFreed = false, sawFreed = true;
  e.scenes().add("Play", [&](Engine& en) {
    // If the unload closed and freed one root after another, this root and its preview would be
    // gone before the screen closed.
    GameObject& previews = en.create("Previews");  // the first root goes first
    GameObject& preview = en.create("Preview", &previews);
    preview.addComponent<FreedFlag>().freed = &previewFreed;
    auto& screen = en.create("Screens").addComponent<HidingScreen>();
    screen.preview = &preview;
    screen.previewFreed = &previewFreed;
    screen.sawFreed = &sawFreed;
  });
  e.scenes().add("Next", [](Engine& en) { en.create("Other"); });
  e.loadSceneNow("Play");
  e.loadScene("Next");
  e.step(kFrame);
  EXPECT_FALSE(sawFreed) << "the screen closed while its preview was still there";
  EXPECT_TRUE(previewFreed);
  EXPECT_EQ(e.sceneName(), "Next");
}

TEST(SceneTree, UnknownScenesAndBadParentsAreRefusedWithTheFix) {
  Engine e;
  try {
    // The unknown name is refused in the call itself and not at the end of the frame, so the
    // caller gets the error.
    e.loadScene("Scenes/Nowhere");
    FAIL() << "expected an error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("register its builder"), std::string::npos);
  }
  GameObject& a = e.create("A");
  GameObject& b = e.create("B", &a);
  // B stands under A, so putting A under B would close a loop in the tree.
  EXPECT_THROW(a.setParent(&b), std::logic_error);
  // Only a root can be kept; for a child the engine logs advice and does not throw.
  e.keepAcrossLoads(b);
  EXPECT_NE(e.log().lines().back().text.find("keep its root instead"), std::string::npos);
}

TEST(SceneTree, ObjectsCreatedOrDestroyedDuringTheFramePassAreSafe) {
  struct Spawner : platform::ComponentOf<Spawner> {
    Journal* journal = nullptr;
    void onUpdate() override {
      // Every frame: destroy the previous spawn and make a new one with a recorder.
      if (last) engine().destroy(*last);
      // The old object is freed at the end of this frame, so the pointer must be replaced in the
      // same update; the next frame would otherwise follow it to freed memory.
      last = &engine().create("Spawn");
      last->addComponent<Recorder>(*journal, "spawn");
    }
    GameObject* last = nullptr;
  };
  Journal journal;
  Engine e;
  e.create("Spawner").addComponent<Spawner>().journal = &journal;
  for (int i = 0; i < 5; ++i) e.step(kFrame);
  // The spawner itself and the latest spawn. Five frames make five spawns, and frames 2 to 5 each
  // destroy the one before, which gives the 4 entries counted below.
  EXPECT_EQ(e.liveRoots().size(), 2u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "spawn:destroyed"), 4);
}

}  // namespace
