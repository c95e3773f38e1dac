#pragma once
// Every analytics event as one JSON line in a file ("analytics.jsonl" in the save folder),
// for testers to read. The file is bounded: past maxBytes, its older half goes.
#include <cstddef>
#include <string>

#include "platform/AnalyticsEvent.h"
#include "platform/BoundedFile.h"

namespace platform {

// The journal's name in the save folder, joined directly to the folder's path.
inline constexpr const char* kAnalyticsJournalFile = "/analytics.jsonl";

class AnalyticsJournal {
 public:
  // An empty path writes nothing.
  explicit AnalyticsJournal(std::string path, std::size_t maxBytes = 256 * 1024)
      : file_(std::move(path), maxBytes) {}

  // Appends {"time":…, "name":…, "params":[[key, value], …]}; a failed write is dropped, as
  // the journal is only an aid.
  void append(const AnalyticsEvent& event, double gameTime);
  const std::string& path() const { return file_.path(); }

 private:
  BoundedFile file_;
};

// One event as the journal writes it, without the line break.
std::string eventLine(const AnalyticsEvent& event, double gameTime);

}  // namespace platform
