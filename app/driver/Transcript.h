#pragma once
// Transcripts: a driver session as JSON lines, one for each answered command, in order:
//   {"command":"tap HUD/PressMe","answer":{"ok":true,"button":"HUD/PressMe",...}}
// "command" is the input line as read, blanks at its ends trimmed (null for a line too long
// to read); "answer" is the answer exactly as it was written. `--record FILE` writes one and
// `--expect FILE` compares a run with one.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/driver/Json.h"

namespace app {

struct TranscriptEntry {
  std::size_t line = 0;  // in the transcript's file
  Json command;
  Json answer;
};

// The transcript line for a command and its answer.
std::string transcriptLine(const Json& command, const Json& answer);

// Every entry of a transcript; blank lines are skipped. Throws std::runtime_error naming the
// file (name) and line of anything that is not an entry.
std::vector<TranscriptEntry> readTranscript(std::istream& in, const std::string& name);

// Compares a run's answers with a transcript, one after another.
class TranscriptCheck {
 public:
  explicit TranscriptCheck(std::vector<TranscriptEntry> expected);

  // How the next command and its answer differ from the transcript's next entry, on one
  // line, naming the input line and the game's frame and time; empty when they agree.
  // The command and answer are taken as written (a transcriptLine read back).
  std::string check(std::size_t inputLine, const Json& command, const Json& answer,
                    std::uint64_t frame, double time);
  // At the end of the run: what the transcript holds that no command reached, or empty.
  std::string finish() const;

 private:
  std::vector<TranscriptEntry> expected_;
  std::size_t next_ = 0;
};

}  // namespace app
