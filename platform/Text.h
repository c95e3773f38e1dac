#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// A text widget. Emoji in the text are drawn in colour.
class Text : public ComponentOf<Text> {
 public:
  std::string text;
  Color color = Color::white();
  float fontSize = 36;
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

}  // namespace platform
