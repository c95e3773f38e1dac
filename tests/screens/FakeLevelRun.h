#pragma once
// A level run that only writes down what the screens tell it, for testing screens alone.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace testing_support {

class FakeLevelRun : public platform::ComponentOf<FakeLevelRun>,
                     public Vantorel::Managers::LevelRun {
 public:
  std::int32_t questionOrder = 1;
  // One line per call, e.g. "ContinueGame(true, 5)".
  std::vector<std::string> calls;

  std::int32_t GetQuestionOrder() const override { return questionOrder; }
  void SetQuestionAnswer(const Vantorel::Models::Option& option,
                         platform::GameObject* uiForSetPassive) override {
    calls.push_back("SetQuestionAnswer(" + option.Title + ", " +
                    (uiForSetPassive ? "screen" : "none") + ")");
  }
  // Written down when asked for, whether or not the caller starts it.
  platform::Routine WaitForFeedbackQuestionUI(std::int32_t move, Vantorel::Models::Option option,
                                              bool ignorePunishment) override {
    calls.push_back("WaitForFeedbackQuestionUI(" + std::to_string(move) + ", " + option.Title +
                    ", " + (ignorePunishment ? "true" : "false") + ")");
    return nothing();
  }
  void SetChanceCardAnswer(std::optional<Vantorel::Models::ChanceCard> card) override {
    calls.push_back("SetChanceCardAnswer(" + (card ? std::to_string(card->Value) : "none") + ")");
  }
  void SetUnlockedAnswer(bool gained) override {
    calls.push_back(std::string("SetUnlockedAnswer(") + (gained ? "true" : "false") + ")");
  }
  void ClassCompletedContinue(bool gained) override {
    calls.push_back(std::string("ClassCompletedContinue(") + (gained ? "true" : "false") + ")");
  }
  void ContinueGame(std::optional<bool> gained, std::int32_t move) override {
    calls.push_back("ContinueGame(" + (gained ? std::string(*gained ? "true" : "false") : "none") +
                    ", " + std::to_string(move) + ")");
  }

 private:
  // Out of line: clang 14 with debug info cannot emit a coroutine defined in a header.
  static platform::Routine nothing();
};

}  // namespace testing_support
