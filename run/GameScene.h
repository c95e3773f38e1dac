#pragma once
// "Scenes/GameScene", the corridor. The builder authors what every level shares: the level
// run's controller on the object tagged "GameManager", with its press area, cameras,
// reflection probe, heads-up display, screens, result panels, award previews and personality
// pictures set; the gang groups the gang award shows. The level itself (blocks, stop points'
// props, the student, the ghosts) is copied from the pack's templates by the controller when
// it starts.
namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace run {

void buildGameScene(platform::Engine& engine, const data::ContentPack& pack);

}  // namespace run
