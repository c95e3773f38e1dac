#pragma once
// Whether a driver run passed. It fails when a command answered "ok": false, when the game
// logged an error that no `expect-log TEXT` declared, when an expect-log matched no error by
// the end, or when an answer differed from the expected transcript. The answers stay as they
// are; the verdict is the exit status and a one-line summary.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/Json.h"
#include "platform/Log.h"

namespace app {

class RunVerdict {
 public:
  // The answer to the command on that line of input.
  void noteAnswer(std::size_t line, std::string_view command, const Json& answer);
  void noteLogLine(const platform::Log::Line& line);
  // Declares that errors containing text belong to the run, those logged so far included.
  // Returns how many errors the declaration accounts for so far.
  std::size_t expectLog(const std::string& text);
  // Keeps the first difference from the expected transcript.
  void noteDifference(std::string difference);

  bool passed() const { return summary().empty(); }
  // What failed, one line, the first of each kind; empty when the run passed.
  std::string summary() const;

 private:
  struct Expectation {
    std::string text;
    std::size_t matched = 0;
  };
  // Undeclared errors are kept for a later expect-log up to this many; past it, only counted.
  static constexpr std::size_t kKeptErrors = 1000;

  std::size_t answers_ = 0;
  std::size_t failedAnswers_ = 0;
  std::string firstFailure_;
  std::vector<Expectation> expectations_;
  std::vector<std::string> undeclaredErrors_;
  std::size_t undeclaredUnkept_ = 0;
  std::string difference_;
};

// text on one line and at most maxBytes long (cut with "..."), for a summary or a message.
std::string excerpt(std::string_view text, std::size_t maxBytes = 160);

}  // namespace app
