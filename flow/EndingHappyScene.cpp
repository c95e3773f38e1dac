/*
 * Builds the happy ending's scene: the certificate room, a wall of certificates, the student's
 * stage, the camera on the wall and the two panels. buildHappyEndingScene creates the manager
 * first and then hands it each object it will drive, with buildPanels filling in the interface.
 * The texts and the icon that depend on the profile are left empty here, and the manager writes
 * them in its onStart. The order of the certificates is a contract between the two, since the
 * manager takes a certificate's place in the list as its level index.
 */
#include <algorithm>
#include <string>

#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "flow/EndingHappyManager.h"
#include "flow/EndingScenes.h"
#include "flow/SceneBuilders.h"
#include "flow/SceneObjects.h"
#include "flow/ScenePictures.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "screens/GameStyle.h"
#include "screens/ScreenParts.h"
#include "services/SceneShell.h"

namespace flow {

namespace {

using platform::GameObject;
using platform::Vec3;
using Vantorel::Managers::EndingHappyManager;

// The certificates hang on the back wall in rows of two from the top; each slides in to its
// place, 2.49 units left of its slot.
constexpr float kCertificateX = -2.49f;
// With two columns half a pitch either side of the middle, the certificates hang at x -0.725 and
// 0.725 in the wall's space.
constexpr int kPerRow = 2;
constexpr float kColumnPitch = 1.45f;
constexpr float kFirstRowY = 3.2f;
// Negative, so that later rows hang lower: 3.2, then 2.1, then 1.0.
constexpr float kRowPitch = -1.1f;
constexpr float kWallZ = 2.96f;

// The most levels any profile's line holds, in either gender's list.
std::size_t longestLine(const data::ContentPack& pack) {
  // The builder is given the content and no profile, so the wall is sized for the longest line and
  // the manager hides what lies beyond the completed level. With no levels at all this stays 0 and
  // the wall is empty.
  std::size_t longest = 0;
  for (auto type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) longest = std::max(longest, pack.line(type, male).size());
  return longest;
}

// Index 3 is column 1 of row 1: the column offset is 0.5, so the slot sits at x 0.725 + 2.49 =
// 3.215 and y 3.2 - 1.1 = 2.1. Its certificate hangs 2.49 to the left of that, at x 0.725. Returns
// the certificate and not the slot, as the certificate is what the manager moves and hides.
GameObject& certificate(platform::Engine& engine, GameObject& wall, std::size_t index) {
  const auto column = static_cast<float>(index % kPerRow) - (kPerRow - 1) / 2.0f;
  // The division is done on whole numbers before the cast, so both certificates of a pair get the
  // same row.
  const auto row = static_cast<float>(index / kPerRow);
  GameObject& slot = engine.create("Slot" + std::to_string(index), &wall);
  slot.transform().setLocalPosition(
      {column * kColumnPitch - kCertificateX, kFirstRowY + row * kRowPitch, kWallZ});
  // Where the certificate will hang: a shade on the wall until it does.
  auto& spot = engine.create("Spot", &slot);
  // A child of the slot and not of the certificate, so it stays on the wall while the certificate
  // slides or is hidden. It is 0.04 larger each way than the frame, which leaves a thin rim around
  // it.
  spot.transform().setLocalPosition({kCertificateX, 0, 0.02f});
  spot.transform().setLocalScale({1.36f, 1.04f, 0.01f});
  spot.addComponent<platform::MeshRenderer>().color = {0.3f, 0.39f, 0.62f, 1};
  // An unscaled holder for wood and paper, so that one move or one setActive acts on both.
  GameObject& frame = engine.create("Certificate" + std::to_string(index), &slot);
  frame.transform().setLocalPosition({kCertificateX, 0, 0});
  auto& wood = engine.create("Frame", &frame);
  // The scale is on the wood alone; on the holder it would stretch the paper too.
  wood.transform().setLocalScale({1.32f, 1.0f, 0.05f});
  auto& woodMesh = wood.addComponent<platform::MeshRenderer>();
  woodMesh.color = {0.45f, 0.29f, 0.16f, 1};
  auto& paper = engine.create("Paper", &frame);
  // Set 0.03 towards the room, more than half the frame's depth of 0.05, so that the wood does not
  // cover it.
  paper.transform().setLocalPosition({0, 0, -0.03f});
  // A plane's picture runs along its z: turned so that it stands facing the room, upright.
  paper.transform().setLocalEulerAngles({0, 90, 90});
  // The long side goes along z, the direction of the picture's width, to suit a frame that is
  // wider than high.
  paper.transform().setLocalScale({0.09f, 1, 0.12f});
  auto& paperMesh = paper.addComponent<platform::MeshRenderer>();
  paperMesh.primitive = platform::Primitive::Plane;
  paperMesh.color = {0.98f, 0.95f, 0.86f, 1};
  paperMesh.texture = {certificatePicture(index)};
  return frame;
}

// Builds both panels in the same part of the screen. The banner starts visible and the offer
// hidden, and the manager's ReviewCompleted swaps them.
void buildPanels(platform::Engine& engine, EndingHappyManager& ending) {
  platform::SceneKit kit(engine, screens::overlayStyle());
  GameObject& canvas = kit.canvas("EndingUI");
  using namespace screens::palette;

  auto& banner = kit.panel(canvas, "ContinuePanelUI", {0.5f, 0.1f}, {620, 150});
  banner.color = kCard.withAlpha(0.95f);
  banner.cornerRadius = 48;
  ending.ContinuePanelUI = &banner.gameObject();
  screens::text(kit, banner.gameObject(), "Title", "🎓 A new certificate!", {0.5f, 0.64f}, {580, 64},
                screens::kHeading);
  screens::text(kit, banner.gameObject(), "Subtitle", "for the level you just finished",
                {0.5f, 0.26f}, {580, 44}, screens::kBody);
  ending.ContinueButton = &screens::button(kit, banner.gameObject(), "ContinueButton", "Continue",
                                           {0.5f, 0.5f}, kPrimary);
  ending.ContinueButton->gameObject().setActive(false);  // nothing is bound to it

  auto& offer = screens::card(kit, canvas, "LevelCompleteUI", {0.5f, 0.2f}, {660, 480});
  GameObject& panel = offer.gameObject();
  ending.LevelCompleteUI = &panel;
  screens::text(kit, panel, "Heading", "Level complete! 🎉", {0.5f, 0.87f}, {600, 70},
                screens::kHeading);
  GameObject& ring = screens::ring(kit, panel, "IconRing", {0.2f, 0.6f}, 150);
  ending.ChapterIcon = &kit.rawImage(ring, "ChapterIcon", {}, {0.5f, 0.5f}, {134, 134});
  ending.CongratulationsText =
      &screens::text(kit, panel, "CongratulationsText", "", {0.64f, 0.6f}, {390, 120},
                     {38, kInk, true, platform::TextAlign::Left});
  ending.GetRewardButton = &screens::rewardButton(kit, panel, "GetRewardButton", "+100 coins 💰",
                                                  {0.5f, 0.33f}, {560, 110});
  // The label is empty because the manager puts the localized text in it.
  ending.NoThanksButton =
      &screens::button(kit, panel, "NoThanksButton", "", {0.5f, 0.11f}, kQuiet, {420, 80});
  panel.setActive(false);
}

}  // namespace

void buildHappyEndingScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  GameObject& room = copyTemplate(engine, pack, data::kCertificateRoomTemplate);
  GameObject& manager = engine.create("EndingManager");
  auto& ending = manager.addComponent<EndingHappyManager>();

  // Under the room, so the slots' positions are relative to the room's copy.
  GameObject& wall = engine.create("Certificates", &room);
  // Added in level order: the entry at i is the certificate of level index i.
  for (std::size_t i = 0; i < longestLine(pack); ++i)
    ending.Certificates.push_back(&certificate(engine, wall, i));

  const EndingStage stage = buildEndingStage(engine, "EndingHappy");
  // The manager's onCreate reads the priorities of both cameras, so MainCamera and AwardCamera
  // must both be set by the time it runs.
  ending.MainCamera = stage.mainCamera;
  ending.CharacterOnScene = stage.standIn;
  ending.MaleCharacterAnimator = stage.maleAnimator;
  ending.FemaleCharacterAnimator = stage.femaleAnimator;
  // The view on the wall, which the scene opens on.
  ending.AwardCamera = &camera(engine, "AwardCamera", {0, 2.5f, -3.6f}, 0, 50);
  GameObject& focus = engine.create("AwardFocus");
  // x 0 is midway between the two columns, and the height lies between the first row at 3.2 and
  // the second at 2.1.
  focus.transform().setPosition({0, 2.35f, kWallZ});
  ending.AwardCamera->lookAt = &focus;
  ending.AwardCamera->lookOffset = {0, 0, 0};
  buildPanels(engine, ending);
}

}  // namespace flow
