#include "app/desktop/Shaders.h"

#include <vector>

namespace app {

namespace shaders {

// Soft daylight: a sky/ground ambient, a wrapped sun and a faint highlight, in linear
// light, fading into the sky colour with distance; emission blends towards the unlit colour.
// The light is worked out per vertex: a software renderer runs every line of a fragment
// shader for every pixel, and on the flat faces the scenes are built of, ambient and sun are
// the same at every pixel of a face anyway. Light is made linear by squaring and shown by a
// square root (gamma 2), which is far cheaper than pow there. The edge pass lights the faces
// beside an edge with the same functions.
const char* const kDaylight = R"(
// For a face of unit normal n seen from toEye (the eye less the point) with that emission:
// what tints the albedo (light) and what adds to it (highlight), both linear.
void daylight(vec3 n, vec3 toEye, float emission, out vec3 light, out vec3 highlight) {
  vec3 sun = normalize(vec3(-0.35, 0.85, -0.4));
  float wrapped = max((dot(n, sun) + 0.35) / 1.35, 0.0);
  vec3 ambient = mix(vec3(0.32, 0.30, 0.34), vec3(0.62, 0.68, 0.80), n.y * 0.5 + 0.5);
  float h = max(dot(n, normalize(sun + normalize(toEye))), 0.0);
  h *= h;
  h *= h;
  h *= h;
  h *= h;
  h *= h;  // the 32nd power
  // mix(albedo * light + highlight, albedo, emission), with the albedo taken out.
  light = mix(ambient * 0.75 + vec3(1.0, 0.96, 0.9) * wrapped * 0.85, vec3(1.0), emission);
  highlight = vec3(h * 0.12 * (1.0 - emission));
}
float fogAt(vec3 toEye) { return smoothstep(30.0, 90.0, length(toEye)); }
)";

// The colour and emission come per vertex for merged meshes and as constant attributes for a
// mesh drawn alone, whose uModel places it (merged meshes are in world space, with identity
// matrices). TEXTURED, defined in the textured variant, tints by the picture, per pixel in
// linear light. The pixels take as few values from the vertices as they can (a software
// renderer interpolates every one of them at every pixel), and an alpha of 1: the scene is
// drawn without blending.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aEmission;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uSky;
#ifdef TEXTURED
out vec2 vUv;
out vec3 vScale;  // what the picture's linear colour is multiplied by
out vec3 vAdd;    // and what is added to it
#else
out vec3 vColor;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 toEye = uEye - world.xyz;
  vec3 light, highlight;
  daylight(normalize(uNormalMatrix * aNormal), toEye, aEmission, light, highlight);
  float fog = fogAt(toEye);
#ifdef TEXTURED
  vUv = vec2(aUv.x, 1.0 - aUv.y);  // pictures are uploaded top row first
  // mix(picture * tint * light + highlight, sky, fog), all but the picture worked out here.
  vScale = aColor.rgb * aColor.rgb * light * (1.0 - fog);
  vAdd = mix(highlight, uSky * uSky, fog);
#else
  vec3 albedo = aColor.rgb * aColor.rgb;
  vColor = sqrt(mix(albedo * light + highlight, uSky * uSky, fog));
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(
#ifdef TEXTURED
in vec2 vUv;
in vec3 vScale;
in vec3 vAdd;
uniform sampler2D uTexture;
#else
in vec3 vColor;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec3 picture = texture(uTexture, vUv).rgb;
  fragColor = vec4(sqrt(picture * picture * vScale + vAdd), 1.0);
#else
  fragColor = vec4(vColor, 1.0);
#endif
}
)";

const char* const kWidgetVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vUv;
void main() {
  vLocal = aCorner * uRect.zw;
  vUv = aCorner;
  vec2 pixel = uRect.xy + vLocal;
  gl_Position = vec4(pixel.x / uScreen.x * 2.0 - 1.0, 1.0 - pixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// uRect is the quad; with SHAPED, uShape is the rounded rectangle inside it (relative x, y,
// width, height) with uRadius corners and an edge uSoftness pixels wide (1 for crisp, more
// for shadows); with TEXTURED, the texture over the quad tints the colour; with SHADOWED, the
// shaped colour lies over a black shadow shaped by the uShadow uniforms, of uShadowAlpha, as
// if the two were blended one after the other (a software renderer pays per pixel drawn,
// twice where two quads overlap). LAYER shows the widget layer's texel at this pixel as it is
// (premultiplied, drawn at the screen's size). Each variant leaves out what it does not use,
// since a software renderer runs every line anyway.
const char* const kWidgetFragment = R"(
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uColor;
#ifdef SHAPED
uniform vec4 uShape;
uniform float uRadius;
uniform float uSoftness;
// How much of a pixel the rounded rect covers, with an edge softness pixels wide.
float coverage(vec4 shape, float radius, float softness) {
  vec2 half_ = shape.zw * 0.5;
  vec2 p = vLocal - shape.xy - half_;
  float r = min(radius, min(half_.x, half_.y));
  vec2 q = abs(p) - half_ + vec2(r);
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  return clamp(0.5 - d / softness, 0.0, 1.0);
}
#endif
#ifdef SHADOWED
uniform vec4 uShadowShape;
uniform float uShadowRadius;
uniform float uShadowSoftness;
uniform float uShadowAlpha;
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef LAYER
  // The layer is the screen's size: its texel is this pixel's, without filtering.
  fragColor = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
  return;
#endif
  vec4 c = uColor;
#ifdef TEXTURED
  c *= texture(uTexture, vUv);
#endif
#ifdef SHAPED
  c.a *= coverage(uShape, uRadius, uSoftness);
#endif
#ifdef SHADOWED
  float shadow = uShadowAlpha * coverage(uShadowShape, uShadowRadius, uShadowSoftness);
  float a = c.a + shadow * (1.0 - c.a);
  c = vec4(c.rgb * (c.a / max(a, 1e-4)), a);
#endif
  fragColor = c;
}
)";

// The edge pass: every edge of a mesh as a line with the edge's two ends and the outward
// normals of the faces on either side (a border has its face's negated on the other side),
// drawn over the scene where it is an outline: one face turned towards the eye, the other
// away. A pixel just outside the outline is blended with the facing face's colour, lit as the
// mesh shader lights it (no read of the drawn scene), by how near it lies: the line is moved
// half a pixel outwards so that it crosses those pixels, and the shape grows by half a pixel.
// Creases are left as they are drawn: a face beside one may be hidden by a neighbour flush
// with it (floor tiles, lockers in a row), and its colour laid over that neighbour would
// show. The line's depth is brought nearer by 0.25 % and 0.0025, so that it passes the depth
// test over the surface just behind it (a floor in contact) but not behind nearer surfaces.
// Only the outline edges are sent (OutlineEdges.h); a line that is no outline all the same,
// has an end behind the eye, is shorter than half a pixel or lies farther than uReach
// collapses outside the view before a software renderer sets it up. Attributes: 0 and 1 the ends, 2
// and 3 the normals, 4 which end this vertex is plus its flags (EdgeData), 5 and 6 the mesh's
// colour and emission. WORLD, defined for merged meshes, takes them in world space as they are,
// sparing the transforms of tens of thousands of vertices a frame; TEXTURED tints the colour by the
// picture's mean.
const char* const kEdgeVertex = R"(
layout(location = 0) in vec3 aFrom;
layout(location = 1) in vec3 aTo;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec3 aOtherNormal;
layout(location = 4) in float aEnd;
layout(location = 5) in vec4 aColor;
layout(location = 6) in float aEmission;
#ifndef WORLD
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec2 uScreen;
uniform vec2 uNearFar;
uniform float uReach;  // farther edges are left out
// How far a pixel lies outwards of the line along its minor axis (y where it lies, x where it
// stands): dot(pixel, xy) + z; and where it lies along the major one: dot(pixel, xy) against
// the span from z to w. Worked out once for the line, so a pixel needs no division.
flat out vec3 vAcross;
flat out vec4 vAlong;
out vec3 vColor;
void main() {
#ifdef WORLD
  vec3 from = aFrom;
  vec3 to = aTo;
  vec3 n = aNormal;  // the signs below need no unit length
  vec3 m = aOtherNormal;
#else
  vec3 from = (uModel * vec4(aFrom, 1.0)).xyz;
  vec3 to = (uModel * vec4(aTo, 1.0)).xyz;
  vec3 n = uNormalMatrix * aNormal;
  vec3 m = uNormalMatrix * aOtherNormal;
#endif
  vec3 toEye = uEye - 0.5 * (from + to);
  bool facing = dot(n, toEye) > 0.0;
  vec4 a = uViewProjection * vec4(from, 1.0);
  vec4 b = uViewProjection * vec4(to, 1.0);
  vec2 pa = (a.xy / a.w * 0.5 + 0.5) * uScreen;
  vec2 pb = (b.xy / b.w * 0.5 + 0.5) * uScreen;
  vec2 d = pb - pa;
  if (facing == (dot(m, toEye) > 0.0) || a.w < 0.01 || b.w < 0.01 || max(abs(d.x), abs(d.y)) < 0.5 ||
      dot(toEye, toEye) > uReach * uReach) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    vAcross = vec3(0.0);
    vAlong = vec4(0.0);
    vColor = vec3(0.0);
    return;
  }
  bool border = dot(n, m) < -0.9999 * length(n) * length(m);
  bool smooth_ = mod(aEnd, 4.0) >= 2.0;
  // A smooth surface is shaded by the normals between its faces; a plane by its normal on
  // either side.
  vec3 shading = smooth_ ? normalize(n) + normalize(m) : facing || border ? n : m;
  vec3 at = mod(aEnd, 2.0) < 0.5 ? from : to;
  vec3 light, highlight;
  daylight(normalize(shading), uEye - at, aEmission, light, highlight);
  vec3 albedo = aColor.rgb * aColor.rgb;
#ifdef TEXTURED
  vec3 mean = textureLod(uTexture, vec2(0.5), 16.0).rgb;
  albedo *= mean * mean;
#endif
  vColor = sqrt(mix(albedo * light + highlight, uSky * uSky, fogAt(uEye - at)));
  // Outwards: away from the solid, between its faces; away from a plane's face, along it.
  vec3 outwards = border ? (aEnd >= 4.0 ? -1.0 : 1.0) * cross(n, to - from)
                         : normalize(n) + normalize(m);
  vec4 middle = 0.5 * (a + b);
  vec4 step = uViewProjection * vec4(outwards, 0.0);
  vec2 onScreen = step.xy * middle.w - middle.xy * step.w;
  bool lying = abs(d.x) >= abs(d.y);
  float sign_ = (lying ? onScreen.y : onScreen.x) < 0.0 ? -1.0 : 1.0;
  if (lying) {
    float slope = d.y / d.x;
    vAcross = sign_ * vec3(-slope, 1.0, slope * pa.x - pa.y);
    vAlong = vec4(1.0, 0.0, min(pa.x, pb.x), max(pa.x, pb.x));
  } else {
    float slope = d.x / d.y;
    vAcross = sign_ * vec3(1.0, -slope, slope * pa.y - pa.x);
    vAlong = vec4(0.0, 1.0, min(pa.y, pb.y), max(pa.y, pb.y));
  }
  vec4 clip = mod(aEnd, 2.0) < 0.5 ? a : b;
  // Half a pixel is 1 / screen in normalized device coordinates.
  clip.xy += (lying ? vec2(0.0, sign_ / uScreen.y) : vec2(sign_ / uScreen.x, 0.0)) * clip.w;
  // The depth of the point 0.25 % and 0.0025 nearer, at the same place on the screen.
  float f = uNearFar.y, near = uNearFar.x;
  float nearer = max(clip.w * 0.9975 - 0.0025, near);
  clip.z = ((f + near) / (f - near) - 2.0 * f * near / ((f - near) * nearer)) * clip.w;
  gl_Position = clip;
}
)";

// A pixel outside the outline, off it by 0 to 1 pixel along the line's minor axis, takes the
// share that a shape half a pixel larger would cover; one inside is left alone, and one at an
// end of the line takes the part of that share which lies along the edge (so that a corner
// is not laid on in full by the two edges that meet there).
const char* const kEdgeFragment = R"(
flat in vec3 vAcross;
flat in vec4 vAlong;
in vec3 vColor;
out vec4 fragColor;
void main() {
  vec2 p = gl_FragCoord.xy;
  float out_ = dot(p, vAcross.xy) + vAcross.z;
  float along = dot(p, vAlong.xy);
  float within = clamp(0.5 + min(along - vAlong.z, vAlong.w - along), 0.0, 1.0);
  fragColor = vec4(vColor, out_ < 0.0 ? 0.0 : max(1.0 - out_, 0.0) * within);
}
)";

// The preview's figures are lit per pixel (they are few and fill a small picture), so their
// vertices hand the fragments the surface rather than a light worked out per vertex.
const char* const kPreviewVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = vec2(aUv.x, 1.0 - aUv.y);  // pictures are uploaded top row first
  gl_Position = uViewProjection * world;
}
)";

// A key light from above on one side of the camera, a fill from the other, a hemisphere of
// ambient and a rim where the surface turns away from the eye, so that a figure stands out
// from any stage colour; no fog, the camera being a few steps away. Gamma 2 as in the corridor.
const char* const kPreviewFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform float uEmission;
uniform vec3 uEye;
uniform vec3 uKey;
uniform vec3 uFill;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uEye - vWorld);
  if (dot(n, v) < 0.0) n = -n;  // planes are seen from both sides
  vec4 base = uColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv);
#endif
  vec3 albedo = base.rgb * base.rgb;
  float key = max((dot(n, uKey) + 0.2) / 1.2, 0.0);
  float fill = max(dot(n, uFill), 0.0);
  vec3 ambient = mix(vec3(0.30, 0.28, 0.33), vec3(0.66, 0.70, 0.82), n.y * 0.5 + 0.5);
  float h = max(dot(n, normalize(uKey + v)), 0.0);
  h *= h;
  h *= h;
  h *= h;
  h *= h;
  h *= h;  // the 32nd power
  float rim = 1.0 - max(dot(n, v), 0.0);
  rim *= rim * rim;
  // White facing the camera comes out white; faces turned from the key darken by half.
  vec3 lit = albedo * (ambient * 0.5 + vec3(1.0, 0.95, 0.88) * key * 0.85 +
                       vec3(0.75, 0.82, 1.0) * fill * 0.25) +
             h * 0.15 + (albedo * 0.6 + 0.4) * rim * 0.3;
  lit = mix(lit, albedo, uEmission);
  fragColor = vec4(sqrt(lit) * base.a, base.a);
}
)";

// The outline is the most any of twelve texels on a ring round the pixel covers, laid under
// the picture: it follows the silhouette, so a white award reads on a pale stage.
const char* const kPreviewPictureFragment = R"(
in vec2 vLocal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec4 uOutline;
uniform vec2 uReach;
out vec4 fragColor;
const vec2 kRing[12] = vec2[](vec2(1.0, 0.0), vec2(0.866, 0.5), vec2(0.5, 0.866), vec2(0.0, 1.0),
                              vec2(-0.5, 0.866), vec2(-0.866, 0.5), vec2(-1.0, 0.0),
                              vec2(-0.866, -0.5), vec2(-0.5, -0.866), vec2(0.0, -1.0),
                              vec2(0.5, -0.866), vec2(0.866, -0.5));
void main() {
  vec4 c = texture(uTexture, vUv);
  float around = 0.0;
  for (int i = 0; i < 12; ++i) around = max(around, texture(uTexture, vUv + kRing[i] * uReach).a);
  fragColor = (c + uOutline * around * (1.0 - c.a)) * uColor;
}
)";
}  // namespace shaders

namespace {

std::string versionLines(bool es) {
  return es ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
            : "#version 330 core\n";
}

GLuint compileStage(GLenum stage, bool es, const std::string& defines, const char* body,
                    std::string& error) {
  const std::string source = versionLines(es) + defines + body;
  const char* text = source.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length) + 1);
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " shader did not compile: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLuint buildProgram(bool es, const char* vertex, const char* fragment, std::string& error,
                    const std::string& defines) {
  const GLuint vs = compileStage(GL_VERTEX_SHADER, es, defines, vertex, error);
  if (!vs) return 0;
  const GLuint fs = compileStage(GL_FRAGMENT_SHADER, es, defines, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  error = std::string("shader program did not link: ") + log;
  glDeleteProgram(program);
  return 0;
}

}  // namespace app
