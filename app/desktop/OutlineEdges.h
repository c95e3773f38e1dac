#pragma once
// The edges the edge pass draws, picked on the CPU: of a mesh's edges only the few on its
// outline show, and a software renderer's line pipeline costs about as much for an edge it
// throws away as the vertex shader does, so sending every edge each frame was most of the
// pass's cost.
#include <vector>

#include "platform/Math.h"

namespace app {

// Appends to out the edges (each two vertices of floatsPerVertex floats, which begin with
// EdgeData's: both ends, then both faces' normals) that lie on an outline seen from eye: one
// face beside them turned towards it and the other away, as the edge pass's vertex shader
// tests. The eye is in the edges' space (a mesh's own, for one placed by a model matrix).
void appendOutlines(const std::vector<float>& edges, int floatsPerVertex, platform::Vec3 eye,
                    std::vector<float>& out);

}  // namespace app
