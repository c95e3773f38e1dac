#include "app/desktop/Shaders.h"

#include <vector>

namespace app {

namespace shaders {

const char* const kMeshVertex = R"(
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

// Soft daylight: a sky/ground ambient, a wrapped sun and a faint highlight, in linear
// light, fading into the sky colour with distance. Emission blends towards the unlit colour.
const char* const kMeshFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform float uEmission;
uniform vec3 uEye;
uniform vec3 uSky;
out vec4 fragColor;
vec3 toLinear(vec3 c) { return pow(c, vec3(2.2)); }
void main() {
  vec3 n = normalize(vNormal);
  vec4 base = uColor;
  if (uTextured) base *= texture(uTexture, vUv);
  vec3 albedo = toLinear(base.rgb);
  vec3 sun = normalize(vec3(-0.35, 0.85, -0.4));
  float wrapped = max((dot(n, sun) + 0.35) / 1.35, 0.0);
  vec3 ambient = mix(vec3(0.32, 0.30, 0.34), vec3(0.62, 0.68, 0.80), n.y * 0.5 + 0.5);
  vec3 view = normalize(uEye - vWorld);
  float highlight = pow(max(dot(n, normalize(sun + view)), 0.0), 32.0) * 0.12;
  vec3 lit = albedo * (ambient * 0.75 + vec3(1.0, 0.96, 0.9) * wrapped * 0.85) + highlight;
  lit = mix(lit, albedo, uEmission);
  float fog = smoothstep(30.0, 90.0, length(uEye - vWorld));
  lit = mix(lit, toLinear(uSky), fog);
  fragColor = vec4(pow(lit, vec3(1.0 / 2.2)), base.a);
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

// uRect is the quad; uShape the rounded rectangle inside it (relative x, y, width, height)
// with uRadius corners and an edge uSoftness pixels wide (1 for crisp, more for shadows).
const char* const kWidgetFragment = R"(
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uShape;
uniform vec4 uColor;
uniform float uRadius;
uniform float uSoftness;
uniform sampler2D uTexture;
uniform bool uTextured;
out vec4 fragColor;
void main() {
  vec2 half_ = uShape.zw * 0.5;
  vec2 p = vLocal - uShape.xy - half_;
  float r = min(uRadius, min(half_.x, half_.y));
  vec2 q = abs(p) - half_ + vec2(r);
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  float coverage = clamp(0.5 - d / uSoftness, 0.0, 1.0);
  vec4 c = uColor;
  if (uTextured) c *= texture(uTexture, vUv);
  fragColor = vec4(c.rgb, c.a * coverage);
}
)";

}  // namespace shaders

namespace {

std::string versionLines(bool es) {
  return es ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
            : "#version 330 core\n";
}

GLuint compileStage(GLenum stage, bool es, const char* body, std::string& error) {
  const std::string source = versionLines(es) + body;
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

GLuint buildProgram(bool es, const char* vertex, const char* fragment, std::string& error) {
  const GLuint vs = compileStage(GL_VERTEX_SHADER, es, vertex, error);
  if (!vs) return 0;
  const GLuint fs = compileStage(GL_FRAGMENT_SHADER, es, fragment, error);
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
