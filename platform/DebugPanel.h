#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The advertising kit's debug panel: named pages of information lines and buttons. Entries
// are removed by the id they were added with, so an owner can take its entries with it.
class DebugPanel {
 public:
  using EntryId = std::uint64_t;
  struct Entry {
    EntryId id;
    std::string page;
    std::string text;              // the line, or the button's label
    std::function<void()> action;  // empty for an information line
    bool isButton() const { return static_cast<bool>(action); }
  };

  EntryId addInfo(std::string text, std::string page);
  EntryId addButton(std::string label, std::function<void()> action, std::string page);
  void remove(EntryId id);
  // The page's entries in the order added.
  std::vector<const Entry*> page(const std::string& name) const;
  std::vector<std::string> pageNames() const;
  // Presses the page's first button with that label; false when there is none.
  bool pressButton(const std::string& page, const std::string& label);

  bool isOpen() const { return open_; }
  void setOpen(bool open) { open_ = open; }

 private:
  std::vector<Entry> entries_;
  EntryId nextId_ = 1;
  bool open_ = false;
};

}  // namespace platform
