/*
 * Keeps the entries of all pages in one list, in the order added, and filters it by page name when
 * asked. Ids count up from 1 and are not reused after a removal, so an old id cannot hit a newer
 * entry.
 */
#include "platform/DebugPanel.h"

#include <algorithm>

namespace platform {

DebugPanel::EntryId DebugPanel::addInfo(std::string text, std::string page) {
  entries_.push_back({nextId_, std::move(page), std::move(text), {}});
  return nextId_++;
}

DebugPanel::EntryId DebugPanel::addButton(std::string label, std::function<void()> action,
                                          std::string page) {
  entries_.push_back({nextId_, std::move(page), std::move(label), std::move(action)});
  return nextId_++;
}

void DebugPanel::remove(EntryId id) {
  // An unknown id matches nothing and leaves the list as it was.
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; }),
      entries_.end());
}

// The pointers lead into the entry list itself, so use them before an entry is added or removed.
std::vector<const DebugPanel::Entry*> DebugPanel::page(const std::string& name) const {
  std::vector<const Entry*> out;
  for (auto& e : entries_)
    if (e.page == name) out.push_back(&e);
  return out;
}

std::vector<std::string> DebugPanel::pageNames() const {
  // Pages come in the order of their first remaining entry; a page whose entries are all gone is
  // no longer listed.
  std::vector<std::string> names;
  for (auto& e : entries_)
    if (std::find(names.begin(), names.end(), e.page) == names.end()) names.push_back(e.page);
  return names;
}

bool DebugPanel::pressButton(const std::string& page, const std::string& label) {
  for (auto& e : entries_)
    if (e.page == page && e.isButton() && e.text == label) {
      // A press may add or remove entries; run a copy of the action.
      const auto action = e.action;
      // Return straight after the action: it may have changed the list, which would leave the loop
      // and e invalid.
      action();
      return true;
    }
  return false;
}

}  // namespace platform
