#pragma once
// The OpenGL the renderer may use. It sees only OpenGL ES 3.0's declarations, so nothing that
// WebGL2 lacks compiles; on the desktop the same entry points come from libGL under an
// OpenGL 3.3 core context (or an ES 3.0 one where that is all there is).
#include <GLES3/gl3.h>
