#pragma once
// The game scene as small as the level run needs, for its tests and its benchmark: the scene
// shell, the controller on "GameManager" with every screen object (hidden, each with its
// component; the choice screens, which copy their laid-out answers, with their layouts), the
// result panels with their named parts, the heads-up widgets, the press
// area and the cameras.
namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace testing_support {

void buildRunTestScene(platform::Engine& engine, const data::ContentPack& pack,
                       bool withDefaultCamera = true);

}  // namespace testing_support
