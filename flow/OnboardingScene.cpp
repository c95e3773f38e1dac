/*
 * Builds the onboarding as two layers on one canvas: the gender choice, and over it a profile page
 * that starts hidden. Each widget the manager works with is stored in its field as it is made. The
 * key bar is created after both layers so that it stays over them.
 */
#include "flow/FeedbackController.h"
#include "flow/MenuWidgets.h"
#include "flow/OnBoardingManager.h"
#include "flow/SceneBuilders.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"
#include "services/SceneShell.h"

namespace flow {

void buildOnboardingScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  platform::SceneKit kit(engine, screens::gameStyle());
  auto& canvas = kit.canvas("Onboarding");
  auto& onboarding = canvas.addComponent<Vantorel::Managers::OnBoardingManager>();
  onboarding.MaleSprite = {kMalePicture};
  onboarding.FemaleSprite = {kFemalePicture};

  // The gender choice.
  kit.text(canvas, "Title", "Hall Pass", {0.5f, 0.77f}, 80).bold = true;
  kit.text(canvas, "Question", "Who is going to school today?", {0.5f, 0.69f}, 40);
  onboarding.SelectMaleButton = &pictureButton(kit, canvas, "SelectMaleButton", "Boy",
                                               {kMalePicture}, {0.27f, 0.44f}, {300, 380});
  onboarding.SelectFemaleButton = &pictureButton(kit, canvas, "SelectFemaleButton", "Girl",
                                                 {kFemalePicture}, {0.73f, 0.44f}, {300, 380});
  kit.text(canvas, "Hint", "Pick a student, then a style to play", {0.5f, 0.22f}, 30);

  // The profile choice, a page over the gender choice.
  auto& journey = kit.panel(canvas, "JourneyUI", {0.5f, 0.5f}, {0, 0});
  // Stretching makes the page fill the canvas, so the zero size it was created with does not
  // matter.
  journey.gameObject().getComponent<platform::RectTransform>()->setStretched();
  journey.color = kit.style().background;
  journey.cornerRadius = 0;
  auto& page = journey.gameObject();
  onboarding.JourneyUI = &page;
  onboarding.GenderSpriteSlot =
      &decoration(kit, page, "GenderSpriteSlot", {}, {0.14f, 0.86f}, {120, 120});
  auto& title = kit.text(page, "Title", "Choose your style", {0.58f, 0.86f}, 46);
  // Gives the title a rectangle of 480 by 90 round the same anchor; a move has to change both
  // calls.
  place(title.gameObject(), {0.58f, 0.86f}, {480, 90});
  title.bold = true;
  // With a pitch of 0.22 the card centres lie at 0.655, 0.435 and 0.215 of the page's height,
  // which leaves the bottom for the back button.
  buildProfileCards(kit, page, {0.655f, 0.22f, 250}, onboarding);
  onboarding.SwitchGenderButton = &kit.button(page, "SwitchGenderButton", "◀ Back", {0.5f, 0.055f});
  place(onboarding.SwitchGenderButton->gameObject(), {0.5f, 0.055f}, {300, 84});
  // Hidden at first, so that the gender choice below can be seen and pressed.
  page.setActive(false);

  // Keys over both.
  buildKeyBar(kit, canvas, {0.5f, 0.95f}, onboarding);

  auto& feedbacks = engine.create("Feedbacks");
  feedbacks.addComponent<Vantorel::Managers::FeedbackController>();
  auto& choice =
      engine.create("ChoiceFeedBack", &feedbacks).addComponent<platform::FeedbackPlayer>();
  choice.items = {{"Haptics"}, {"Sound", true, "choice"}};
  onboarding.ChoiceFeedBack = &choice;
}

}  // namespace flow
