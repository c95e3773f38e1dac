#pragma once
// The authored layouts of the game scene's screens, panels and heads-up display. Each screen
// builder makes a hidden object over the whole canvas that carries the screen's component and
// holds its widgets as named children, named after the fields that use them ("TitleText",
// "OptionContainer", "GetIt", ...); lists of objects are numbered children ("Option0",
// "Card1", "Row0"). Templates a screen copies are laid out where their first copy goes.
#include <string>

namespace platform {
class GameObject;
class RawImage;
class SceneKit;
class Slider;
class Text;
}  // namespace platform

namespace screens {

// --- Choices (QuestionScreens.cpp) ----------------------------------------------------------
// The multiple-choice screen, with a picture slot or, compact, without one.
platform::GameObject& buildQuestionUI(platform::SceneKit& kit, platform::GameObject& canvas,
                                      std::string name, bool withPicture);
// The emoji screen; the find-the-different screen is another copy of it.
platform::GameObject& buildEmojiQuestionUI(platform::SceneKit& kit, platform::GameObject& canvas,
                                           std::string name);
platform::GameObject& buildYesNoQuestionUI(platform::SceneKit& kit, platform::GameObject& canvas);
platform::GameObject& buildFireQuestionUI(platform::SceneKit& kit, platform::GameObject& canvas);

// --- Quiz rounds (QuizScreens.cpp) ----------------------------------------------------------
platform::GameObject& buildSkipByQuestionUI(platform::SceneKit& kit, platform::GameObject& canvas);
platform::GameObject& buildWhereIsQuestionUI(platform::SceneKit& kit, platform::GameObject& canvas);

// --- Chance card (ChanceScreen.cpp) ---------------------------------------------------------
platform::GameObject& buildChanceCardUI(platform::SceneKit& kit, platform::GameObject& canvas);

// --- Offers (OfferScreens.cpp) --------------------------------------------------------------
platform::GameObject& buildUnlockedUI(platform::SceneKit& kit, platform::GameObject& canvas);
platform::GameObject& buildBullyQuestionUI(platform::SceneKit& kit, platform::GameObject& canvas);
platform::GameObject& buildPersonalityUnlockedUI(platform::SceneKit& kit,
                                                 platform::GameObject& canvas);
platform::GameObject& buildClassCompletedUI(platform::SceneKit& kit, platform::GameObject& canvas);

// --- Detention and recovery (DetentionScreens.cpp) ------------------------------------------
platform::GameObject& buildRecoverUI(platform::SceneKit& kit, platform::GameObject& canvas);
// The detention over screen shows detentionOverGroup, the 3D group where the student's figure
// stands, with it.
platform::GameObject& buildDetentionOverUI(platform::SceneKit& kit, platform::GameObject& canvas,
                                           platform::GameObject& detentionOverGroup);
platform::GameObject& buildDetentionAlertUI(platform::SceneKit& kit, platform::GameObject& canvas);

// --- The run's own panels (RunPanels.cpp) ---------------------------------------------------
// The banner after an answer that moves the student, forward (good) or back: "Panel/Bottom"
// holds the sentence, "Personality/Steps" the score change, "Personality/Icon" its picture.
platform::GameObject& buildResultPanel(platform::SceneKit& kit, platform::GameObject& canvas,
                                       std::string name, bool good);

// The heads-up display over the corridor: the chapter's progress between its two icons,
// the steps left, the hidden press-and-hold hint, and the scores (buildScoreDisplays).
struct Hud {
  platform::Slider* progress = nullptr;
  platform::Text* stepCount = nullptr;
  platform::RawImage* activeChapterIcon = nullptr;
  platform::RawImage* nextChapterIcon = nullptr;
  platform::GameObject* tapAndHold = nullptr;
};
Hud buildHud(platform::SceneKit& kit, platform::GameObject& canvas);
// The hidden press-and-hold hint near the bottom, shown while the player has not moved yet; it
// lets presses through to the press area.
platform::GameObject& buildTapAndHoldHint(platform::SceneKit& kit, platform::GameObject& canvas);

// --- The scores on the heads-up display (ScoreDisplays.cpp) ---------------------------------
// The four personality meters ("Meters/DiligenceMeter" ...), each with its boost button
// ("DiligenceBuyButton" ...), the detention marks ("DetentionMarks"), the money display
// ("Money"), and the hidden panels they open: the slider panel ("PersonalityUI") and the boost
// screen ("PersonalityBuyUI").
void buildScoreDisplays(platform::SceneKit& kit, platform::GameObject& canvas);

}  // namespace screens
