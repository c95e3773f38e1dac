#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/GlTexture.h"
#include "platform/Color.h"
#include "platform/UiLayout.h"

namespace platform {
class Engine;
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace screens {
class PreviewCamera;
}

namespace app {

class PictureCache;
class Renderer;

// Draws the screens' 3D previews before the widgets: for every shown picture whose
// PreviewCamera frames something, the meshes on the camera's layer as it sees them, into a
// texture of the picture's size at rest, twice over each way so that its edges come out smooth
// when the widgets show it (UiRenderer, through drawPicture). The texture is clear where nothing
// stands and premultiplied by alpha. Its light follows the camera (a warm key from above on the
// left, a cool fill from the right, a rim where surfaces turn away), and the picture is shown
// with a soft dark outline, so a figure reads on any stage colour.
// A picture's texture is kept while it shows and let go the first frame it does not.
class PreviewPass {
 public:
  static std::unique_ptr<PreviewPass> create(bool es, std::string& error);
  PreviewPass(const PreviewPass&) = delete;
  ~PreviewPass();

  // Draws the previews among widgets[from] onwards, with the renderer's meshes; leaves the
  // screen's framebuffer bound over the whole screen (pixels).
  void draw(platform::Engine& engine, const std::vector<platform::LaidOutWidget>& widgets,
            platform::Vec2 screen, std::size_t from, Renderer& meshes, PictureCache& pictures);
  // Whether the widget is a preview's picture, which shows only what this pass drew.
  static bool isPreview(const platform::GameObject& widget);
  // Draws what this frame's pass drew for the picture over rect (screen pixels), tinted by
  // color, with a soft dark outline round what stands in it; false, drawing nothing, when the
  // pass drew nothing for it. Leaves its own program and blending bound.
  bool drawPicture(const platform::GameObject& widget, const platform::ScreenRect& rect,
                   platform::Color color, platform::Vec2 screen) const;

 private:
  struct Program {
    GLuint id = 0;
    GLint uModel = -1, uNormalMatrix = -1, uViewProjection = -1, uColor = -1, uTexture = -1,
          uEmission = -1, uEye = -1, uKey = -1, uFill = -1;
  };
  // A picture's texture and the depth it is drawn with.
  struct Target {
    std::unique_ptr<GlTexture> color;
    GLuint depth = 0, fbo = 0;
    bool drawn = false;
  };
  PreviewPass() = default;
  Target& targetFor(const platform::GameObject& widget, int width, int height);
  static void release(Target& target);
  void drawView(const screens::PreviewCamera& camera, float aspect, Renderer& meshes,
                PictureCache& pictures, const std::vector<const platform::MeshRenderer*>& shown);

  Program plain_, textured_;
  struct PictureProgram {
    GLuint id = 0;
    GLint uRect = -1, uScreen = -1, uColor = -1, uTexture = -1, uOutline = -1, uReach = -1;
  } picture_;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  // By the picture's object; an entry is dropped the first frame its picture is not drawn,
  // so a key never outlives its object by more than that frame.
  std::map<const platform::GameObject*, Target> targets_;
};

}  // namespace app
