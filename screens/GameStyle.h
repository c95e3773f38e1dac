#pragma once
// The look of the game's scenes and screens, for their scene kits.
#include "data/Enums.h"
#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/SceneKit.h"

namespace screens {

inline platform::SceneStyle gameStyle() {
  platform::SceneStyle style;
  style.background = {0.96f, 0.9f, 0.78f, 1};
  style.text = {0.2f, 0.15f, 0.3f, 1};
  return style;
}

// Canvases drawn over the world: the game's look without a backdrop.
inline platform::SceneStyle overlayStyle() {
  platform::SceneStyle style = gameStyle();
  style.background = platform::Color::clear();
  return style;
}

// The game's colours, by what they mean on screen.
namespace palette {
inline constexpr platform::Color kInk{0.2f, 0.15f, 0.3f, 1};         // text on light plates
inline constexpr platform::Color kSoftInk{0.45f, 0.4f, 0.55f, 1};    // secondary text
inline constexpr platform::Color kCard{1, 0.99f, 0.96f, 1};          // screen panels
inline constexpr platform::Color kPlate{0.95f, 0.91f, 0.84f, 1};     // answer plates on a card
inline constexpr platform::Color kDim{0.08f, 0.05f, 0.16f, 0.45f};   // the world behind a screen
inline constexpr platform::Color kPrimary{0.25f, 0.55f, 0.95f, 1};   // going on
inline constexpr platform::Color kGood{0.24f, 0.7f, 0.42f, 1};       // forward, right, yes
inline constexpr platform::Color kBad{0.9f, 0.35f, 0.33f, 1};        // back, wrong, no
inline constexpr platform::Color kReward{0.98f, 0.6f, 0.12f, 1};     // shows an advert
inline constexpr platform::Color kQuiet{0.62f, 0.6f, 0.7f, 1};       // declining
inline constexpr platform::Color kChance{0.55f, 0.36f, 0.9f, 1};     // chance cards
inline constexpr platform::Color kDiligence{0.28f, 0.5f, 0.92f, 1};  // the personality meters
inline constexpr platform::Color kKindness{0.93f, 0.4f, 0.55f, 1};
inline constexpr platform::Color kSociability{0.98f, 0.68f, 0.16f, 1};
}  // namespace palette

// The picture of each personality on panels and meters.
inline platform::Picture personalityIcon(Vantorel::Helpers::PersonalityType type) {
  using Vantorel::Helpers::PersonalityType;
  switch (type) {
    case PersonalityType::Diligence:
      return {"emoji-book"};
    case PersonalityType::Kindness:
      return {"emoji-hug"};
    case PersonalityType::Sociability:
      return {"emoji-team"};
    case PersonalityType::Punishment:
      return {"emoji-angry"};
  }
  return {};
}

}  // namespace screens
