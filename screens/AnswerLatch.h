#pragma once
// One decision per opening of a screen. A button pressed twice, or an advert's reward that
// arrives after the other button was taken (or after the screen closed), must not answer the
// level run a second time: reopen() at every showing, then take() lets the first decision of
// that opening through and refuses the rest.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace screens {

class AnswerLatch {
 public:
  void reopen() { taken_ = false; }
  // True once per opening, and only while the screen is shown.
  bool take(const platform::Component& screen) {
    if (taken_ || !screen.gameObject().activeInHierarchy()) return false;
    taken_ = true;
    return true;
  }
  bool taken() const { return taken_; }

 private:
  bool taken_ = false;
};

}  // namespace screens
