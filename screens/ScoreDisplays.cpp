// The scores on the heads-up display: a column of four meters down the left edge, each with its
// boost button, the detention marks and the money display down the right edge, and the two
// panels they open: the slider panel (a press on a meter) and the boost screen (a boost button).
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"
#include "platform/Slider.h"
#include "screens/DetentionUIController.h"
#include "screens/MoneyUIController.h"
#include "screens/PersonalityBuyButton.h"
#include "screens/PersonalityBuyUIController.h"
#include "screens/PersonalityManager.h"
#include "screens/PersonalityUIController.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

namespace screens {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using Vantorel::Helpers::PersonalityType;

constexpr float kEdge = 12;
constexpr float kFirstRow = 136;  // below the avatar, the keys and the gear
constexpr float kRow = 90;
constexpr float kRowGap = 10;
constexpr Vec2 kMeter{150, kRow};
constexpr float kBoost = 78;       // the boost button's disc
constexpr float kBoostPress = 92;  // and where a finger presses it
// The disc's centre, from the meter's left edge: it overlaps the meter's end.
constexpr float kBoostCentre = kMeter.x + kBoost * 0.25f;
// The disc's centre lies at 150 + 19.5 = 169.5, so the disc starts 19.5 units inside the meter's
// end, and the row, out to the edge of the press area, is 215.5 wide.
constexpr float kMeterRow = kBoostCentre + kBoostPress / 2;
constexpr Vec2 kSidePill{214, kRow};
constexpr Color kCritical{0.95f, 0.76f, 0.15f, 1};
constexpr Color kSlotBack{0.88f, 0.85f, 0.9f, 1};
// An empty slot shows the detention icon faded; a filled one in full colour.
constexpr Color kEmptySlot{1, 1, 1, 0.3f};

struct Trait {
  PersonalityType type;
  const char* name;
  Color colour;
  const char* award;  // what a full bar wins
};
// The order here is also the order of the slider pointers in buildSliderPanel, so the two must
// change together. Punishment has no bar and therefore no entry.
constexpr Trait kTraits[] = {
    {PersonalityType::Diligence, "Diligence", palette::kDiligence, "👑"},
    {PersonalityType::Kindness, "Kindness", palette::kKindness, "😇"},
    {PersonalityType::Sociability, "Sociability", palette::kSociability, "👥"},
};

std::string nameOf(PersonalityType type) {
  for (const Trait& t : kTraits)
    if (t.type == type) return t.name;
  // buildMeter also asks for Punishment, which has no Trait, so a type not found in the table gets
  // this name.
  return "Punishment";
}

// Hangs o from the canvas's top left (left) or top right (right) corner.
void placeAtTop(GameObject& o, bool left, float x, float top, Vec2 size) {
  // Has to run first: it sets the vertical anchors and offsets, but also centres the object
  // across, and the lines below replace that horizontal part.
  placeFromTop(o, top, size);
  auto& rect = *o.getComponent<platform::RectTransform>();
  rect.anchorMin.x = rect.anchorMax.x = left ? 0 : 1;
  // Offsets count from the chosen corner, positive to the right. A 214-wide pill 12 units from the
  // right edge runs from -226 to -12; on the left, x is simply the near edge.
  const float from = left ? x : -x - size.x;
  rect.offsetMin.x = from;
  rect.offsetMax.x = from + size.x;
}

// A plate that only decorates: presses go through it to what lies below.
platform::Image& decoration(platform::SceneKit& kit, GameObject& parent, std::string name,
                            Vec2 anchor, Vec2 size, Color colour, float radius) {
  auto& plate = kit.panel(parent, std::move(name), anchor, size);
  plate.color = colour;
  plate.cornerRadius = radius;
  plate.blocksPresses = false;
  return plate;
}

// Fits a component that has these four texture fields. buildBoostScreen calls it before it makes
// the icon slot, which takes its first picture from DiligenceTexture.
void setUpTextures(auto& screen) {
  screen.DiligenceTexture = personalityIcon(PersonalityType::Diligence);
  screen.KindnessTexture = personalityIcon(PersonalityType::Kindness);
  screen.SociabilityTexture = personalityIcon(PersonalityType::Sociability);
  screen.PunishmentTexture = personalityIcon(PersonalityType::Punishment);
}

// --- The panels -------------------------------------------------------------------------

GameObject& buildSliderPanel(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "PersonalityUI");
  auto& panelUi = screen.addComponent<Vantorel::Managers::PersonalityUIController>();
  GameObject& panel = card(kit, screen, "Panel", {0.5f, 0.5f}, {660, 720}).gameObject();
  placeFromTop(
      text(kit, panel, "Title", "Your personality", {0.5f, 0.5f}, {0, 0}, kHeading).gameObject(),
      44, {600, 64});
  placeFromTop(text(kit, panel, "Hint", "Fill a bar to win its award", {0.5f, 0.5f}, {0, 0}, kBody)
                   .gameObject(),
               112, {600, 48});
  // Addresses of the controller's fields, so that the loop can store each slider straight into its
  // field; entry i must belong to kTraits[i].
  platform::Slider** sliders[] = {&panelUi.DiligenceSlider, &panelUi.KindnessSlider,
                                  &panelUi.SociabilitySlider};
  for (int i = 0; i < 3; ++i) {
    const Trait& trait = kTraits[i];
    GameObject& row = kit.group(panel, std::string(trait.name) + "Row", {0.5f, 0.5f}, {0, 0});
    // Rows start at 190, 318 and 446 with 16 units between them; the last ends at 558, 16 above
    // the close button at 574.
    placeFromTop(row, 190 + i * 128.0f, {600, 112});
    // Dividing by the row's width of 600 turns a distance in units into an anchor: the ring's
    // centre sits 44 units from the left edge.
    GameObject& disc = ring(kit, row, "Ring", {44 / 600.0f, 0.5f}, 84);
    disc.getComponent<platform::Image>()->blocksPresses = false;
    kit.rawImage(disc, "Icon", personalityIcon(trait.type), {0.5f, 0.5f}, {60, 60});
    text(kit, row, "Name", trait.name, {0.46f, 0.78f}, {400, 44},
         {30, palette::kInk, true, platform::TextAlign::Left});
    auto& slider = kit.slider(row, std::string(trait.name) + "Slider", {0.46f, 0.32f});
    // The kit call takes an anchor but no size, so the size is set here; the bar spans 76 to 476
    // of the row, the same as the name's box above it.
    place(slider.gameObject(), {0.46f, 0.32f}, {400, 34});
    slider.fillColor = trait.colour;
    slider.backColor = palette::kPlate;
    *sliders[i] = &slider;
    text(kit, row, "Award", trait.award, {1 - 40 / 600.0f, 0.4f}, {80, 80}, {52});
  }
  panelUi.CloseButton =
      &button(kit, panel, "CloseButton", "Close", {0.5f, 0.5f}, palette::kPrimary);
  placeFromTop(panelUi.CloseButton->gameObject(), 574, kWideButton);
  return screen;
}

// Lays the boost screen out hidden and hands its icon, title and buttons to the controller's
// fields. Texts and buttons start out centred, then placeFromTop replaces both anchor and size,
// which is why a text's box can be given as {0, 0}.
GameObject& buildBoostScreen(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "PersonalityBuyUI");
  auto& boost = screen.addComponent<Vantorel::Managers::PersonalityBuyUIController>();
  setUpTextures(boost);
  GameObject& panel = card(kit, screen, "Panel", {0.5f, 0.5f}, {640, 700}).gameObject();
  GameObject& disc = ring(kit, panel, "Ring", {0.5f, 0.5f}, 180);
  placeFromTop(disc, 40, {180, 180});
  boost.PersonalityIconSlot =
      &kit.rawImage(disc, "PersonalityIconSlot", boost.DiligenceTexture, {0.5f, 0.5f}, {120, 120});
  boost.TitleSlot = &text(kit, panel, "TitleSlot", "Diligence", {0.5f, 0.5f}, {0, 0}, kHeading);
  placeFromTop(boost.TitleSlot->gameObject(), 240, {580, 64});
  placeFromTop(
      text(kit, panel, "Body", "Watch a short video to raise it now.", {0.5f, 0.5f}, {0, 0}, kBody)
          .gameObject(),
      316, {560, 90});
  boost.GetButton = &button(kit, panel, "GetButton", "GET +20", {0.5f, 0.5f}, palette::kReward);
  placeFromTop(boost.GetButton->gameObject(), 430, kWideButton);
  // A child of the button, centred 64 units from its left edge, so it moves and hides with the
  // button.
  text(kit, boost.GetButton->gameObject(), "PlayMark", "▶", {64 / kWideButton.x, 0.5f}, {60, 60},
       {34, Color::white(), true});
  boost.ContinueButton =
      &button(kit, panel, "ContinueButton", "No thanks", {0.5f, 0.5f}, palette::kQuiet);
  placeFromTop(boost.ContinueButton->gameObject(), 570, {400, 100});
  return screen;
}

// --- The heads-up widgets -----------------------------------------------------------------

void buildMeter(platform::SceneKit& kit, GameObject& column, PersonalityType type, float top,
                GameObject& sliderPanel) {
  // The name also forms the object names, such as "DiligenceMeter" and "DiligenceBuyButton".
  const std::string name = nameOf(type);
  GameObject& meter = kit.group(column, name + "Meter", {0.5f, 0.5f}, {0, 0});
  placeAtTop(meter, true, 0, top, {kMeterRow, kRow});
  auto& ui = meter.addComponent<Vantorel::Managers::PersonalityManager>();
  ui.PersonalityType = type;
  ui.GoodColor = palette::kGood;
  ui.CriticalColor = kCritical;
  ui.BadColor = palette::kBad;
  // The four meters share one slider panel, so it must exist before the first meter is built.
  ui.PersonalityUI = &sliderPanel;

  // The meter's plate, coloured by how the score stands, is the press that opens the panel.
  auto& plate =
      plateButton(kit, meter, "ScoreImageSlot", {0.5f, 0.5f}, kMeter, palette::kGood, kRow / 2);
  placeAtTop(plate.gameObject(), true, 0, 0, kMeter);
  ui.OpenButton = &plate;
  // One object serves as button and as coloured picture: plateButton adds the Button to the
  // panel's object, which already carries the Image.
  ui.ScoreImageSlot = plate.gameObject().getComponent<platform::Image>();
  GameObject& disc = ring(kit, plate.gameObject(), "Ring", {37 / kMeter.x, 0.5f}, 62);
  // The ring is a plate of its own and would otherwise take presses meant for the meter's button
  // beneath it.
  disc.getComponent<platform::Image>()->blocksPresses = false;
  kit.rawImage(disc, "Icon", personalityIcon(type), {0.5f, 0.5f}, {44, 44});
  constexpr Vec2 kValue{62, 54};
  // The ring covers 6 to 68 of the meter's 150 units and this plate 69 to 131, so they sit side by
  // side.
  auto& value = decoration(kit, plate.gameObject(), "ScorePlate", {100 / kMeter.x, 0.5f}, kValue,
                           Color::white(), 20);
  ui.Score =
      &text(kit, value.gameObject(), "Score", "0", {0.5f, 0.5f}, kValue, {30, palette::kInk, true});
  // Has the score plate's anchor and size and is made after it, so it covers the score while it is
  // active.
  auto& badge = decoration(kit, plate.gameObject(), "ScoreChangeBadge", {100 / kMeter.x, 0.5f},
                           kValue, palette::kGood, 20);
  ui.ScoreChange = &text(kit, badge.gameObject(), "ScoreChange", "+0", {0.5f, 0.5f}, kValue,
                         {28, Color::white(), true});
  badge.gameObject().setActive(false);

  // The boost button, pinned to the meter's end.
  auto& boost = plateButton(kit, meter, name + "BuyButton", {0.5f, 0.5f},
                            {kBoostPress, kBoostPress}, Color::clear(), 0);
  // The press area runs from 123.5 to 215.5 across. It is 92 tall in a 90-tall row, so its top is
  // -1 and it sticks out by 1 unit above and below.
  placeAtTop(boost.gameObject(), true, kBoostCentre - kBoostPress / 2, (kRow - kBoostPress) / 2,
             {kBoostPress, kBoostPress});
  auto& buy = boost.gameObject().addComponent<Vantorel::Managers::PersonalityBuyButton>();
  buy.PersonalityType = type;
  buy.Button = &boost;
  // The clear plate takes presses over its full 92 units, while the visible 78-unit disc is only
  // decoration inside it, with 7 units to spare all round.
  GameObject& boostDisc = decoration(kit, boost.gameObject(), "Disc", {0.5f, 0.5f},
                                     {kBoost, kBoost}, palette::kReward, kBoost / 2)
                              .gameObject();
  text(kit, boostDisc, "Plus", "+", {0.5f, 0.54f}, {kBoost, kBoost}, {48, Color::white(), true});
  text(kit, boostDisc, "PlayMark", "▶", {0.78f, 0.22f}, {30, 30}, {18, Color::white()});
}

void buildDetentionMarks(platform::SceneKit& kit, GameObject& canvas) {
  auto& pill = decoration(kit, canvas, "DetentionMarks", {0.5f, 0.5f}, kSidePill,
                          palette::kCard.withAlpha(0.92f), kRow / 2);
  placeAtTop(pill.gameObject(), false, kEdge, kFirstRow, kSidePill);
  auto& marks = pill.gameObject().addComponent<Vantorel::Managers::DetentionUIController>();
  // Both icons are the same picture, so an empty and a filled slot can differ only by colour.
  marks.PlaceHolderIcon = marks.DetentionIcon = personalityIcon(PersonalityType::Punishment);
  platform::Image** slots[] = {&marks.DetentionImageSlot1, &marks.DetentionImageSlot2,
                               &marks.DetentionImageSlot3};
  for (int i = 0; i < 3; ++i) {
    // Slot centres fall at 44, 107 and 170, which leaves 5 units between the 58-unit discs and 15
    // at either end of the pill. A radius of 29, half the side, makes them round.
    auto& back = decoration(kit, pill.gameObject(), "Slot" + std::to_string(i + 1),
                            {(44 + i * 63.0f) / kSidePill.x, 0.5f}, {58, 58}, kSlotBack, 29);
    auto& slot = kit.image(back.gameObject(), "DetentionImageSlot" + std::to_string(i + 1), {},
                           {0.5f, 0.5f}, {46, 46});
    slot.color = kEmptySlot;
    slot.blocksPresses = false;
    *slots[i] = &slot;
  }
}

void buildMoneyDisplay(platform::SceneKit& kit, GameObject& canvas) {
  auto& plate = plateButton(kit, canvas, "Money", {0.5f, 0.5f}, kSidePill,
                            palette::kCard.withAlpha(0.92f), kRow / 2);
  // This puts the top at 236, level with the second meter on the opposite edge.
  placeAtTop(plate.gameObject(), false, kEdge, kFirstRow + kRow + kRowGap, kSidePill);
  auto& money = plate.gameObject().addComponent<Vantorel::Managers::MoneyUIController>();
  money.Button = &plate;
  text(kit, plate.gameObject(), "Coin", "💰", {44 / kSidePill.x, 0.5f}, {70, 70}, {44});
  money.MoneyAmountValue = &text(kit, plate.gameObject(), "MoneyAmountValue", "0", {0.62f, 0.5f},
                                 {124, 70}, {38, palette::kInk, true});
}

}  // namespace

void buildScoreDisplays(platform::SceneKit& kit, GameObject& canvas) {
  // The column is made before the panels so that it lies beneath them, although its meters are
  // added only later: they need the slider panel, which has to exist first.
  GameObject& column = kit.group(canvas, "Meters", {0.5f, 0.5f}, {0, 0});
  // Four rows of 90 and three gaps of 10 give 390 units; the meters start at 0, 100, 200 and 300
  // within the column.
  const float height = 4 * kRow + 3 * kRowGap;
  placeAtTop(column, true, kEdge, kFirstRow, {kMeterRow, height});
  buildDetentionMarks(kit, canvas);
  buildMoneyDisplay(kit, canvas);
  // The panels lie over everything else the heads-up display holds.
  GameObject& sliderPanel = buildSliderPanel(kit, canvas);
  const PersonalityType order[] = {PersonalityType::Diligence, PersonalityType::Kindness,
                                   PersonalityType::Sociability, PersonalityType::Punishment};
  for (int i = 0; i < 4; ++i) buildMeter(kit, column, order[i], i * (kRow + kRowGap), sliderPanel);
  // Built last, so it lies over the slider panel too. Unlike that panel, it is not handed to the
  // meters.
  buildBoostScreen(kit, canvas);
}

}  // namespace screens
