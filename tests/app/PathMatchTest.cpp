// Which objects a driver PATH names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/Commands.h"
#include "app/driver/PathMatch.h"
#include "platform/Engine.h"

namespace {

std::vector<std::string> pathsOf(const std::vector<platform::GameObject*>& objects) {
  std::vector<std::string> paths;
  for (const auto* o : objects) paths.push_back(o->path());
  return paths;
}

// Menu/Panel/Play and Menu/Play/Label: a PATH's names are ancestors in order, not children.
class PathMatchOnAMenu : public testing::Test {
 protected:
  PathMatchOnAMenu() {
    platform::GameObject& menu = engine.create("Menu");
    platform::GameObject& panel = engine.create("Panel", &menu);
    engine.create("Play", &panel);
    engine.create("Label", &engine.create("Play", &menu));
    // parent() steps from the new Play back to Hidden, which is switched off. Play itself stays
    // active and must be missed because of its parent.
    engine.create("Play", &engine.create("Hidden", &menu)).parent()->setActive(false);
    engine.create("Play", &engine.create("Going", &menu));
  }

  std::vector<std::string> find(const char* path) {
    return pathsOf(app::findShownByPath(engine, app::splitPath(path)));
  }

  platform::Engine engine;
};

TEST_F(PathMatchOnAMenu, NamesAreAncestorsInOrderAtAnyDepth) {
  // No frame runs between this and the searches, so an object and its children must stop matching
  // as soon as destroy returns.
  engine.destroy(*engine.liveRoots().front()->findChild("Going"));
  struct Case {
    const char* path;
    std::vector<std::string> found;
  };
  // Names may skip levels: Menu/Play also finds Menu/Panel/Play. The last name must be the
  // object's own, the others must come in order above it, and a part of a name such as Pla matches
  // nothing. The order of the finds counts too.
  const std::vector<Case> cases{
      {"Play", {"Menu/Panel/Play", "Menu/Play"}},
      {"Menu/Play", {"Menu/Panel/Play", "Menu/Play"}},
      {"Panel/Play", {"Menu/Panel/Play"}},
      {"Menu/Panel/Play", {"Menu/Panel/Play"}},
      {"Panel/Menu/Play", {}},
      {"Play/Label", {"Menu/Play/Label"}},
      {"Menu/Label/Play", {}},
      {"Hidden/Play", {}},
      {"Going/Play", {}},
      {"Pla", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(find(c.path), c.found) << c.path;
}

TEST_F(PathMatchOnAMenu, ObjectsKeptAcrossLoadsCountAndComeFirst) {
  // Overlay is created after Menu, so its place at the front comes from being kept, not from its
  // age. The next line relies on that to put Play under it.
  engine.keepAcrossLoads(engine.create("Overlay"));
  engine.create("Play", engine.liveRoots().front());
  EXPECT_EQ(find("Play").front(), "Overlay/Play");
}

// Each of these paths has an empty name somewhere: the whole path, or before, between or after the
// slashes.
TEST(PathMatch, RejectsEmptyNames) {
  for (const char* path : {"", "/Play", "Menu//Play", "Menu/"})
    EXPECT_THROW(app::splitPath(path), app::CommandError) << '"' << path << '"';
}

}  // namespace
