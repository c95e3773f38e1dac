/*
 * Builds the journey map as a hidden canvas of its own and wires it to a JourneyUIController. One
 * sheet holds two pages in the same place, the profile choice and the gender overview, and the
 * controller shows one and hides the other. The widgets are made first and their addresses stored
 * in the controller's fields; the shared pieces come from the menu widget helpers, which fill some
 * of those fields themselves.
 */
#include "flow/JourneyUIController.h"
#include "flow/MenuWidgets.h"
#include "flow/TopBar.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"

namespace flow {

namespace {
constexpr int kPanelOrder = 20;
constexpr platform::Vec2 kSheet{680, 1240};
constexpr float kPageHeight = 960;
}  // namespace

platform::GameObject& buildJourneyPanel(platform::Engine& engine, platform::GameObject& feedbacks) {
  auto style = screens::gameStyle();
  style.background = platform::Color::clear();
  platform::SceneKit canvasKit(engine, style);
  // Two kits are needed: the canvas gets a clear background so the scene shows behind it, while
  // modalSheet paints the sheet with its kit's background, which must stay opaque to the style.
  platform::SceneKit kit(engine, screens::gameStyle());
  auto& canvas = canvasKit.canvas("JourneyMap");
  canvas.getComponent<platform::Canvas>()->sortOrder = kPanelOrder;
  auto& journey = canvas.addComponent<Vantorel::Managers::JourneyUIController>();
  journey.MaleSprite = {kMalePicture};
  journey.FemaleSprite = {kFemalePicture};
  journey.SelectedButton = {kSelectedButtonPicture};
  journey.SelectButton = {kSelectButtonPicture};
  auto& sheet = modalSheet(kit, canvas, kSheet, "Journey map");
  // Looking is not choosing: the corner's cross closes the map without entering a profile.
  const platform::Vec2 corner{0.92f, 1 - 62 / kSheet.y};
  auto& close = kit.button(sheet, "CloseButton", "✕", corner);
  place(close.gameObject(), corner, {72, 72});
  close.gameObject().getComponent<platform::Image>()->cornerRadius = 36;
  auto* cross = close.gameObject().findChild("Label")->getComponent<platform::Text>();
  cross->fontSize = 44;
  cross->bold = true;
  close.addAction([&canvas] { canvas.setActive(false); });
  buildKeyBar(kit, sheet, {0.5f, 1080 / kSheet.y}, journey);

  // The profile choice of one gender.
  auto& choice = kit.panel(sheet, "JourneyUI", {0.5f, 500 / kSheet.y}, {kSheet.x, kPageHeight});
  choice.color = platform::Color::clear();
  auto& page = choice.gameObject();
  journey.JourneyUI = &page;
  journey.GenderSpriteSlot =
      &decoration(kit, page, "GenderSpriteSlot", {}, {0.12f, 0.95f}, {84, 84});
  auto& heading = kit.text(page, "Heading", "Your students", {0.55f, 0.95f}, 40);
  place(heading.gameObject(), {0.55f, 0.95f}, {440, 70});
  // The cards sit at 0.76, 0.49 and 0.22 of the page. The pitch is 0.27 * 960 = 259.2 units, which
  // leaves about 29 between cards 230 high.
  buildProfileCards(kit, page, {0.76f, 0.27f, 230}, journey);
  // Has to follow buildProfileCards, which sets these pointers. White keeps the plate from tinting
  // the select pictures the controller puts on it.
  for (auto* button :
       {journey.NerdSelectButton, journey.CoolSelectButton, journey.RichSelectButton})
    button->gameObject().getComponent<platform::Image>()->color = platform::Color::white();
  journey.SwitchGenderButton =
      &kit.button(page, "SwitchGenderButton", "👫 Both genders", {0.5f, 0.055f});
  place(journey.SwitchGenderButton->gameObject(), {0.5f, 0.055f}, {380, 80});

  // The gender overview.
  auto& overview = kit.panel(sheet, "GenderUI", {0.5f, 500 / kSheet.y}, {kSheet.x, kPageHeight});
  overview.color = platform::Color::clear();
  auto& genders = overview.gameObject();
  journey.GenderUI = &genders;
  kit.text(genders, "Heading", "How far each has come", {0.5f, 0.95f}, 40);
  const std::pair<bool, float> columns[] = {{true, 0.27f}, {false, 0.73f}};
  for (const auto& [male, x] : columns) {
    auto& button = pictureButton(kit, genders, male ? "SelectMaleButton" : "SelectFemaleButton",
                                 male ? "Boy" : "Girl", {male ? kMalePicture : kFemalePicture},
                                 {x, 0.6f}, {280, 360});
    (male ? journey.SelectMaleButton : journey.SelectFemaleButton) = &button;
    auto& total =
        kit.slider(genders, male ? "TotalMaleProgress" : "TotalFemaleProgress", {x, 0.33f});
    place(total.gameObject(), {x, 0.33f}, {260, 30});
    (male ? journey.TotalMaleProgress : journey.TotalFemaleProgress) = &total;
    kit.text(genders, male ? "MaleCaption" : "FemaleCaption", "of all levels", {x, 0.27f}, 26);
  }
  // The profile choice is the page left showing; ShowGenderOverview swaps the two.
  genders.setActive(false);

  auto& player =
      engine.create("JourneyChoiceFeedBack", &feedbacks).addComponent<platform::FeedbackPlayer>();
  // FeedbackController finds items by label, so "Haptics" must be spelled exactly like this for
  // the haptics setting to reach it.
  player.items = {{"Haptics"}, {"Sound", true, "choice"}};
  journey.ChoiceFeedBack = &player;
  // Hidden last, once everything is wired. Showing the canvas again runs the controller's
  // onEnable, which picks the page to open on.
  canvas.setActive(false);
  return canvas;
}

}  // namespace flow
