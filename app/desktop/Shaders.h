#pragma once
#include <string>

#include "app/desktop/Gl.h"

namespace app {

// The renderer's shaders: one source each, written in the common ground of GLSL 3.30 and
// GLSL ES 3.00; only the first lines differ ("#version 330 core" on the desktop,
// "#version 300 es" with precision lines on OpenGL ES and the web).
namespace shaders {

// The daylight the scene is lit by, as GLSL functions that kMeshVertex and kEdgeVertex use,
// to be put before them.
extern const char* const kDaylight;
// Lit meshes, lit per vertex. Attributes: 0 position, 1 normal, 2 texture coordinate,
// 3 colour, 4 emission (constant attributes for a mesh drawn alone). "#define TEXTURED" makes
// the variant tinted by a picture.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The edge pass over the drawn scene (SceneTarget.h): mesh edges as lines blended over it.
extern const char* const kEdgeVertex;
extern const char* const kEdgeFragment;
// Widgets: a unit quad placed on a pixel rectangle, of one colour; "#define SHAPED" masks it
// with a rounded, soft-edged rectangle and "#define TEXTURED" tints a texture over it.
extern const char* const kWidgetVertex;
extern const char* const kWidgetFragment;
// Meshes in a screen's preview (PreviewPass.h), lit per pixel by a studio light that follows
// the preview's camera, written premultiplied by alpha over a clear picture.
extern const char* const kPreviewVertex;
extern const char* const kPreviewFragment;
// A preview's picture, with kWidgetVertex: the premultiplied texture with a soft dark outline
// round what stands in it, tinted.
extern const char* const kPreviewPictureFragment;

}  // namespace shaders

// Compiles and links a program from two sources, with the version lines for the context and
// then the defines ("#define NAME\n" lines). Returns 0 and sets error (with the compiler's
// log) when a stage fails.
GLuint buildProgram(bool es, const char* vertex, const char* fragment, std::string& error,
                    const std::string& defines = "");

}  // namespace app
