#pragma once
// The widget builders every scene is made of, so that scenes look alike and their objects are
// named and placed the same way. A scene builder makes one kit with the style of its scenes
// and builds with it; each builder returns the widget's main component for the caller to
// wire. Anchors are fractions of the parent's rectangle (0,0 lower left), sizes are reference
// units.
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/Picture.h"

namespace platform {

class Button;
class Engine;
class GameObject;
class Image;
class PointerArea;
class RawImage;
class Slider;
class Text;

// The look of a set of scenes: colours, sizes and type.
struct SceneStyle {
  Color background = Color::clear();  // the canvas's backdrop; clear for none
  Color text = Color::white();
  float fontSize = 36;
  Vec2 textBox{640, 90};
  Color button{0.25f, 0.55f, 0.95f, 1};
  Color buttonLabel = Color::white();
  Vec2 buttonSize{420, 120};
  float cornerRadius = 36;  // of buttons and panels
  Color panel = Color::white();
  Vec2 sliderSize{560, 36};
  Color sliderFill{0.3f, 0.8f, 0.4f, 1};
  Color sliderBack{0.15f, 0.15f, 0.2f, 1};
  float rowSpacing = 12;  // between the rows of a list
};

class SceneKit {
 public:
  explicit SceneKit(Engine& engine, SceneStyle style = {});

  const SceneStyle& style() const { return style_; }

  // A root canvas over the whole screen, with a stretched "Background" panel when the style
  // has a backdrop.
  GameObject& canvas(std::string name = "Canvas");
  // A text box of the style's size centred on anchor, in the style's colour and font size
  // unless fontSize is given.
  Text& text(GameObject& parent, std::string name, std::string content, Vec2 anchor,
             std::optional<float> fontSize = std::nullopt);
  // A rounded plate of the style's button size with a "Label" child filling it.
  Button& button(GameObject& parent, std::string name, std::string label, Vec2 anchor);
  // A picture of the given size.
  Image& image(GameObject& parent, std::string name, Picture picture, Vec2 anchor, Vec2 size);
  // A texture of the given size, stretched over its rectangle.
  RawImage& rawImage(GameObject& parent, std::string name, Picture texture, Vec2 anchor, Vec2 size);
  // An empty rectangle that groups other widgets (a page, a container).
  GameObject& group(GameObject& parent, std::string name, Vec2 anchor, Vec2 size);
  // A rounded plate of the style's panel colour that holds other widgets.
  Image& panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 size);
  // A bar of the style's slider size, from 0 to 1.
  Slider& slider(GameObject& parent, std::string name, Vec2 anchor);
  // An area over the whole parent that hears the finger go down and up.
  PointerArea& pressArea(GameObject& parent, std::string name);

  // A hidden row of the given size under parent, to be built with the other builders and
  // copied by list().
  GameObject& rowTemplate(GameObject& parent, std::string name, Vec2 size);
  // count shown copies of row stacked from the top, the style's row spacing apart, under a
  // new object centred on anchor. The copies are named after row with their index ("Row0",
  // "Row1", ...), so their paths stay the same from run to run.
  GameObject& list(GameObject& parent, std::string name, const GameObject& row, int count,
                   Vec2 anchor);

 private:
  GameObject& widget(GameObject& parent, std::string name, Vec2 anchor, Vec2 size);

  Engine& engine_;
  SceneStyle style_;
};

}  // namespace platform
