#pragma once
// A component that writes each call moment it receives into a shared journal, for tests of
// the engine's call order.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public platform::ComponentOf<Recorder> {
 public:
  explicit Recorder(Journal& journal, std::string label = {})
      : journal_(&journal), label_(std::move(label)) {}
  int fieldSeenAtStart = -1;
  int field = 0;

 protected:
  void onCreate() override { note("created"); }
  void onEnable() override { note("enabled"); }
  void onDisable() override { note("disabled"); }
  void onStart() override {
    fieldSeenAtStart = field;
    note("started");
  }
  void onUpdate() override { note("frame"); }
  void onDestroy() override { note("destroyed"); }

 private:
  void note(const char* moment) {
    journal_->push_back((label_.empty() ? gameObject().name() : label_) + ":" + moment);
  }
  Journal* journal_;
  std::string label_;
};

}  // namespace testing_support
