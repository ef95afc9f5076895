/*
 * Builds the GLSL programs on demand and keeps them for reuse. A request arrives as feature bits
 * or flags; these become #define lines put between a shared header and fixed shader bodies, so one
 * body yields many variants. The first request for a combination compiles and stores its program,
 * and later ones return the stored one. Callers must still call Use on what they get, since a
 * stored program is not made current again.
 */
#include "engine/render/gl/shader_library.h"

#include <string>

namespace eng::gl {
namespace {

// GLSL ES wants the version directive ahead of everything else, so defines and bodies are appended
// to this text. Fragment shaders have no default float precision, and giving both stages the same
// one lets them share uniforms such as uLightDir, whose precision must match for linking.
const char* const kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The model matrix takes four locations, 4 to 7, which is why the next instance input is at 8.
// vClearness runs from 1 for no fog to 0 for full fog: linear fog from 40 to 140 gives (140 - 90)
// / 100 = 0.5 at distance 90. The wave's height formula is repeated in kDepthVertex and both must
// change together, or the shadows leave the surface that casts them.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iNormal0;
layout(location = 9) in vec4 iNormal1;
layout(location = 10) in vec4 iNormal2;
layout(location = 11) in vec4 iTint;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform float uTime;
uniform vec3 uWave;
uniform float uShadowNormalBias;
uniform vec3 uLightDir;
uniform vec3 uCameraPos;
uniform vec3 uFogParams;
// The highlight's half vector. It turns slowly across a triangle at the camera's distances, so it
// is interpolated as it is and the fragment need not make it whole again.
out vec3 vHalf;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
// The sun's and the sky's share, for the front face; the back face is their negation. Interpolated
// per pixel they are exact on flat surfaces and leave the fragment work to highlights and shadows.
out vec2 vFacing;
out float vClearness;
#ifdef SHADOWS
out vec3 vShadow;
#endif

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal);
#ifdef WAVE
  // Two crossing swells; the normal leans against the slope.
  float k = uWave.y * 6.2831853;
  float p1 = dot(world.xz, vec2(0.8, 0.6)) * k + uTime * uWave.z;
  float p2 = dot(world.xz, vec2(-0.45, 0.9)) * k * 1.7 + uTime * uWave.z * 1.3;
  world.y += uWave.x * (sin(p1) + 0.45 * sin(p2));
  vec2 slope = uWave.x * k * (cos(p1) * vec2(0.8, 0.6) + 0.45 * 1.7 * cos(p2) * vec2(-0.45, 0.9));
  normal = normalize(normal + vec3(-slope.x, 0.0, -slope.y));
#endif
  vec3 toEye = uCameraPos - world.xyz;
  vHalf = normalize(uLightDir + normalize(toEye));
  vNormal = normal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor * iTint;
  vFacing = vec2(dot(normal, uLightDir), normal.y);
  vClearness = 1.0;
#ifdef FOG
  float distanceToEye = length(toEye);
#if FOG == 1
  vClearness = clamp((uFogParams.y - distanceToEye) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
#elif FOG == 2
  vClearness = exp(-uFogParams.z * distanceToEye);
#else
  vClearness = exp(-pow(uFogParams.z * distanceToEye, 2.0));
#endif
#endif
#ifdef SHADOWS
  vShadow = (uShadowMatrix * vec4(world.xyz + normal * uShadowNormalBias, 1.0)).xyz;
#endif
  gl_Position = uViewProj * world;
}
)";

// side turns the interpolated front-face light values round for back faces. Points outside the
// shadow map count as lit, and a strength of 0.75 leaves a fully shadowed point 1 - 0.75 = 0.25 of
// the sun's light. The highlight is multiplied by diffuse, so it fades out in shadow and on faces
// turned from the sun.
const char* const kSurfaceFragment = R"(
precision highp sampler2DShadow;
in vec3 vHalf;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec2 vFacing;
in float vClearness;
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uShadowStrength;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec2 uSpecular;
uniform vec3 uFogColor;
out vec4 fragColor;

#ifdef SHADOWS
float Shadow() {
  if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0) return 1.0;
  float lit = 0.0;
#if SHADOW_TAPS == 9
  // Each tap is itself a bilinear 2x2 comparison, so nine give a wide, smooth penumbra.
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      lit += texture(uShadowMap, vec3(vShadow.xy + vec2(x, y) * uShadowTexel * 1.25, vShadow.z));
  lit /= 9.0;
#elif SHADOW_TAPS == 4
  // Four bilinear comparisons a texel apart cover a 4x4 footprint, as soft as nine closer ones.
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(-1.0, -1.0) * uShadowTexel, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(1.0, -1.0) * uShadowTexel, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(-1.0, 1.0) * uShadowTexel, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(1.0, 1.0) * uShadowTexel, vShadow.z));
  lit *= 0.25;
#else
  lit = texture(uShadowMap, vShadow);
#endif
  return mix(1.0, lit, uShadowStrength);
}
#endif

void main() {
  vec4 base = uColor * vColor;
#ifdef TEXTURE
  base *= texture(uTexture, vUv);
#endif
#ifdef UNLIT
  vec3 rgb = base.rgb + uEmission;
#else
  float side = gl_FrontFacing ? 1.0 : -1.0;
  float shadow = 1.0;
#ifdef SHADOWS
  shadow = Shadow();
#endif
  float diffuse = max(vFacing.x * side, 0.0) * shadow;
  vec3 ambient = mix(uAmbientGround, uAmbientSky, vFacing.y * side * 0.5 + 0.5);
  vec3 n = normalize(vNormal) * side;
  float highlight = pow(max(dot(n, vHalf), 0.0), uSpecular.y) * uSpecular.x * diffuse;
  vec3 rgb = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight + uEmission;
#endif
#ifdef FOG
  rgb = mix(uFogColor, rgb, vClearness);
#endif
  fragColor = vec4(rgb, base.a);
}
)";

// Reads position and model matrix from the same locations as the surface shader, so one instance
// layout serves both passes.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProj;
uniform float uTime;
uniform vec3 uWave;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
#ifdef WAVE
  float k = uWave.y * 6.2831853;
  world.y += uWave.x * (sin(dot(world.xz, vec2(0.8, 0.6)) * k + uTime * uWave.z) +
                        0.45 * sin(dot(world.xz, vec2(-0.45, 0.9)) * k * 1.7 + uTime * uWave.z * 1.3));
#endif
  gl_Position = uViewProj * world;
}
)";

// Depth is written without any output from here, but an ES program still needs a fragment stage to
// link.
const char* const kDepthFragment = R"(
void main() {}
)";

// Makes one triangle from the vertex number alone: 0, 1 and 2 give corners (0,0), (2,0) and (0,2),
// hence positions (-1,-1), (3,-1) and (-1,3). The window cuts it to the square where vUv runs from
// 0 to 1.
const char* const kPresentVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Grading goes saturation, contrast about 0.5, then vignette; contrast 1, saturation 1 and
// vignette 0 change nothing. The vignette reaches full strength before the corners, where dot(off,
// off) * 2 is 1 and smoothstep has already ended at 0.85.
const char* const kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec3 uGrade;
uniform vec2 uTexel;
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

#ifdef SMOOTH
// Smooths the stairs along edges: the brightness of the four neighbours tells which way the edge
// runs, and the pixel is blended with the picture a little way along it. Where the blend would
// leave the range of the neighbourhood, it crossed a thin line or a corner and is shortened.
vec3 Smoothed() {
  ivec2 last = textureSize(uScene, 0) - 1;
  ivec2 at = clamp(ivec2(vUv / uTexel), ivec2(0), last);
  vec3 middle = texelFetch(uScene, at, 0).rgb;
  float w = Luma(texelFetch(uScene, max(at - ivec2(1, 0), ivec2(0)), 0).rgb);
  float e = Luma(texelFetch(uScene, min(at + ivec2(1, 0), last), 0).rgb);
  float n = Luma(texelFetch(uScene, max(at - ivec2(0, 1), ivec2(0)), 0).rgb);
  float s = Luma(texelFetch(uScene, min(at + ivec2(0, 1), last), 0).rgb);
  float m = Luma(middle);
  float low = min(m, min(min(w, e), min(n, s)));
  float high = max(m, max(max(w, e), max(n, s)));
  float threshold = max(0.04, high * 0.1);
  if (high - low < threshold) return middle;
  // A speck darker or lighter than all around it has no edge to follow, and blending would blur it.
  float around = max(max(w, e), max(n, s)) - min(min(w, e), min(n, s));
  if ((m == low || m == high) && around < threshold) return middle;
  // Across the gradient is along the edge.
  vec2 along = vec2(n - s, e - w);
  float shortest = min(abs(along.x), abs(along.y)) + max((w + e + n + s) * 0.03, 0.008);
  along = clamp(along / shortest, -6.0, 6.0) * uTexel;
  vec3 near = 0.5 * (texture(uScene, vUv - along * 0.17).rgb + texture(uScene, vUv + along * 0.17).rgb);
  vec3 far = 0.5 * near + 0.25 * (texture(uScene, vUv - along * 0.5).rgb + texture(uScene, vUv + along * 0.5).rgb);
  float reach = Luma(far);
  return reach < low || reach > high ? near : far;
}
#endif

void main() {
#ifdef SMOOTH
  vec3 c = Smoothed();
#else
  vec3 c = texture(uScene, vUv).rgb;
#endif
#ifdef GRADED
  c = mix(vec3(Luma(c)), c, uGrade.y);
  c = (c - 0.5) * uGrade.x + 0.5;
  vec2 off = vUv - 0.5;
  c *= 1.0 - uGrade.z * smoothstep(0.3, 0.85, dot(off, off) * 2.0);
#endif
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

std::string Defines(unsigned bits) {
  std::string out;
  if (bits & features::kTexture) out += "#define TEXTURE\n";
  if (bits & features::kUnlit) out += "#define UNLIT\n";
  if (bits & features::kShadows) {
    out += "#define SHADOWS\n";
    unsigned taps = bits & features::kShadowTapsMask;
    out += taps == features::kShadowTaps9   ? "#define SHADOW_TAPS 9\n"
           : taps == features::kShadowTaps4 ? "#define SHADOW_TAPS 4\n"
                                            : "#define SHADOW_TAPS 1\n";
  }
  // The shift turns the two fog bits into the number the shader tests: kFogExp is 16, and 16 >> 3
  // gives FOG 2. Zero writes no define at all, because the shader asks with #ifdef and FOG 0 would
  // count as fog.
  if (unsigned fog = (bits & features::kFogMask) >> 3) out += "#define FOG " + std::to_string(fog) + "\n";
  if (bits & features::kWave) out += "#define WAVE\n";
  return out;
}

}  // namespace

// The map holds pointers, so a returned reference stays valid when later variants make the map
// grow.
Program& ShaderLibrary::Surface(unsigned bits) {
  auto& slot = surfaces_[bits];
  if (!slot) {
    // Both stages get the same head; otherwise an input such as vShadow could be declared in the
    // fragment stage and missing from the vertex stage.
    std::string head = kHeader + Defines(bits);
    slot = std::make_unique<Program>("surface", head + kSurfaceVertex, head + kSurfaceFragment);
    // Sampler units are stored in the program and set on the current one, so Use comes first and
    // once is enough. The renderer binds the material's texture to unit 0 and the shadow map to
    // unit 1.
    slot->Use();
    slot->Set("uTexture", 0);
    slot->Set("uShadowMap", 1);
  }
  return *slot;
}

Program& ShaderLibrary::Depth(bool wave) {
  auto& slot = depth_[wave ? 1 : 0];
  if (!slot) {
    std::string head = std::string(kHeader) + (wave ? "#define WAVE\n" : "");
    slot = std::make_unique<Program>("depth", head + kDepthVertex, head + kDepthFragment);
  }
  return *slot;
}

Program& ShaderLibrary::Present(bool graded, bool smooth) {
  // The two flags form an index from 0 to 3; graded and smooth together give 1 + 2 = 3.
  auto& slot = present_[(graded ? 1 : 0) + (smooth ? 2 : 0)];
  if (!slot) {
    std::string head = std::string(kHeader) + (graded ? "#define GRADED\n" : "") + (smooth ? "#define SMOOTH\n" : "");
    slot = std::make_unique<Program>("present", head + kPresentVertex, head + kPresentFragment);
    slot->Use();
    slot->Set("uScene", 0);
  }
  return *slot;
}

}  // namespace eng::gl
