#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "flow/EndingSadManager.h"
#include "flow/EndingScenes.h"
#include "flow/SceneBuilders.h"
#include "flow/SceneObjects.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"
#include "screens/ScreenParts.h"
#include "services/SceneShell.h"

namespace flow {

namespace {

using platform::GameObject;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Managers::EndingSadManager;

// The panel is left active, unlike the happy ending's offer, because nothing plays before it.
void buildPanel(platform::Engine& engine, EndingSadManager& ending) {
  platform::SceneKit kit(engine, screens::overlayStyle());
  GameObject& canvas = kit.canvas("EndingUI");
  using namespace screens::palette;
  auto& card = screens::card(kit, canvas, "FailedPanel", {0.5f, 0.22f}, {660, 520});
  GameObject& panel = card.gameObject();
  screens::text(kit, panel, "Heading", "Detention! 😢", {0.5f, 0.88f}, {600, 70}, screens::kHeading);
  screens::text(kit, panel, "Body", "This score ran out:", {0.5f, 0.72f}, {600, 50},
                screens::kBody);
  GameObject& ring = screens::ring(kit, panel, "IconRing", {0.36f, 0.47f}, 160);
  ending.PersonalityIconSlot =
      &kit.rawImage(ring, "PersonalityIconSlot", {}, {0.5f, 0.5f}, {120, 120});
  ending.ScoreSlot =
      &screens::text(kit, panel, "ScoreSlot", "", {0.64f, 0.47f}, {220, 130}, {96, kBad, true});
  // No action is bound here; the manager adds the restart in its onStart.
  ending.RestartButton =
      &screens::button(kit, panel, "RestartButton", "↻  Restart level", {0.5f, 0.15f}, kPrimary);
}

}  // namespace

void buildSadEndingScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  copyTemplate(engine, pack, data::kDetentionRoomTemplate);
  GameObject& manager = engine.create("EndingManager");
  auto& ending = manager.addComponent<EndingSadManager>();
  // The name becomes the prefix of the animation controllers, giving EndingSadMale and
  // EndingSadFemale. The stage's camera is not passed on, since this ending keeps a single view.
  const EndingStage stage = buildEndingStage(engine, "EndingSad");
  ending.CharacterOnScene = stage.standIn;
  ending.MaleCharacterAnimator = stage.maleAnimator;
  ending.FemaleCharacterAnimator = stage.femaleAnimator;
  // All four icons are supplied because the weakest score is known only once the profile is
  // loaded; textureOf then picks one. A new personality type needs a texture here and a case
  // there.
  ending.DiligenceTexture = screens::personalityIcon(PersonalityType::Diligence);
  ending.KindnessTexture = screens::personalityIcon(PersonalityType::Kindness);
  ending.SociabilityTexture = screens::personalityIcon(PersonalityType::Sociability);
  ending.PunishmentTexture = screens::personalityIcon(PersonalityType::Punishment);
  buildPanel(engine, ending);
}

}  // namespace flow
