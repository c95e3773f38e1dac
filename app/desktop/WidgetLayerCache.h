#pragma once
// When the widgets may come from a picture of them drawn in an earlier frame: a software
// renderer pays for every pixel each widget covers, every frame, though most screens hold
// still. The frame's widgets are summed up in a signature (all that decides their pixels,
// widget by widget); once a signature holds for a second frame the widgets are drawn into
// the layer, which is then laid over the scene for as long as it holds. When only some
// widgets of the same list change (a counter's text), the layer is drawn again only where
// they drew before and draw now, in the same frame. Any other change (widgets come, go or
// change places in the list, or the damage is large) draws directly, as if there were no
// cache, and the layer is drawn again once the new look holds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/UiLayout.h"

namespace platform {
class GameObject;
}

namespace app {

class WidgetLayerCache {
 public:
  enum class Step { DrawDirectly, DrawIntoLayer, UpdateLayer, ReuseLayer };
  using Rects = std::vector<platform::ScreenRect>;

  // The widgets of a frame: the screen, the objects in drawing order, and what decides each
  // one's pixels.
  struct Signature {
    platform::Vec2 screen{0, 0};
    std::vector<const platform::GameObject*> objects;
    std::vector<std::string> looks;

    bool operator==(const Signature&) const = default;
  };
  // This frame's step; for UpdateLayer, the layer's region to draw again (whole pixels, no
  // two pieces overlapping).
  struct Frame {
    Step step = Step::DrawDirectly;
    Rects damage;
  };
  // The quads the given widget (counted from the first signed) would draw now.
  using Measure = std::function<Rects(std::size_t widget)>;
  // A damage larger than this share of the layer's cover draws directly: drawing the whole
  // layer again would cost about as much.
  static constexpr double kMaxDamageShare = 0.5;

  // The signature of widgets[from] onwards on a screen of that size; none when they cannot
  // be cached (a preview's picture, which its pass redraws every frame).
  static std::optional<Signature> signatureOf(const std::vector<platform::LaidOutWidget>& widgets,
                                              std::size_t from, platform::Vec2 screen);
  // This frame's step for its signature, remembered for the next frame. For UpdateLayer the
  // changed widgets are measured, and what they draw now becomes theirs in the layer.
  Frame takeFrame(std::optional<Signature> signature, const Measure& measure);
  // After DrawIntoLayer: the quads each widget drew into the layer, and the widget whose
  // clear began it (a backdrop: the layer's colour wherever nothing else drew, which is in
  // no quad and none of the cover, though it is everywhere).
  void rememberLayer(std::vector<Rects> drawn, std::optional<std::size_t> backdrop);
  // The layer could not be drawn: frames draw directly until the signature holds again.
  void forgetLayer();
  // What each widget drew into the layer, and where the layer holds anything (the
  // whole-pixel union of the quads, the backdrop's left out).
  const std::vector<Rects>& layerQuads() const { return layerQuads_; }
  const Rects& cover() const { return cover_; }
  // Whether the widget drew any pixel of the region (whole pixels) into the layer.
  bool drewInto(std::size_t widget, const platform::ScreenRect& region) const;

  // The widgets whose looks differ between the two signatures; none when the lists differ
  // (another screen size, widgets added, removed or in another order).
  static std::optional<std::vector<std::size_t>> changedWidgets(const Signature& before,
                                                                const Signature& now);
  // The region to draw again when the changed widgets drew `before` and draw `after`: both,
  // grown to whole pixels; none when it is larger than kMaxDamageShare of the cover.
  static std::optional<Rects> damageOf(const Rects& before, const Rects& after, const Rects& cover,
                                       platform::Vec2 screen);
  // Whether quads meet a region of whole pixels: any pixel of theirs lies in it.
  static bool meets(const Rects& quads, const platform::ScreenRect& region);
  // Whole-pixel rectangles inside the screen that cover the given ones (each grown to whole
  // pixels) and nothing more, none overlapping another, so no pixel is laid twice.
  static Rects disjointCover(const Rects& rects, platform::Vec2 screen);
  // The cover cut into its pieces inside the opaque rects (whole pixels, which the layer
  // hides whatever lies under them) and the rest, none overlapping another.
  struct Split {
    Rects opaque, seeThrough;
  };
  static Split splitCover(const Rects& cover, const Rects& opaque);

 private:
  void updateCover();

  std::optional<Signature> last_;
  std::optional<Signature> layer_;  // what the layer shows
  std::vector<Rects> layerQuads_;
  std::optional<std::size_t> backdrop_;
  Rects cover_;
};

}  // namespace app
