/*
 * Holds the GLSL sources as string constants and turns a vertex and fragment pair into a linked
 * program. Link compiles both stages through Compile, links them and hands the caller a program
 * name to own, or 0 after logging. The sources meet the C++ side through attribute location
 * numbers and uniform names given as strings, so a rename here has to be made there as well. A GL
 * context must be current when Link is called.
 */
#include "platform/render/RenderShaders.h"

#include "platform/core/Log.h"

namespace Engine::RenderShaders {

// Locations 0 to 3 are the ones EnsureMesh points into its vertex buffer. The distance to the
// camera is measured along a straight line, not as depth, so fog on a point does not change when
// the camera merely turns.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPosition;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vLightPosition = uLightViewProjection * world;
    vDistance = length(world.xyz - uCameraPosition);
    gl_Position = uViewProjection * world;
}
)";

// Points outside the shadow map count as lit. The depth bias grows as the surface turns from the
// sun, from 0.0008 facing it to 0.0028 edge on, to keep a surface from shadowing itself. Shoulder
// leaves light up to 0.8 alone and nears 1.15 above it: 1.5 is 0.7 past the knee and becomes about
// 1.10. The ambient factor runs from 0.6 for a normal straight down to 1.0 straight up.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPosition;
in float vDistance;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUseTexture;
uniform int uUnlit;
uniform int uGrayscale;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uShadows;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float SunVisibility(float slope) {
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0008 + 0.002 * slope;
    // Four filtered taps on a rotated grid a few texels wide: soft edges for the price of four.
    const vec2 taps[4] = vec2[4](vec2(-0.6, -1.6), vec2(1.6, -0.6), vec2(0.6, 1.6), vec2(-1.6, 0.6));
    float sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += texture(uShadowMap, vec3(p.xy + taps[i] * uShadowTexel, p.z - bias));
    return sum * 0.25;
}

// Light past the knee rolls off towards a ceiling instead of clipping, so a strong sun brightens
// the colours without bleaching them to white.
vec3 Shoulder(vec3 light) {
    const float knee = 0.8;
    const float room = 0.35;
    vec3 over = max(light - knee, 0.0);
    return min(light, vec3(knee)) + room * (1.0 - exp(-over / room));
}

void main() {
    vec4 base = uColor * vColor;
    if (uUseTexture == 1) base *= texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float facing = dot(n, uToSun);
        float direct = max(facing, 0.0);
        if (uShadows == 1 && direct > 0.0) {
            float visibility = SunVisibility(1.0 - clamp(facing, 0.0, 1.0));
            direct *= mix(1.0, visibility, uShadowStrength);
        }
        // Faces turned to the sky get a little more of the ambient light than those facing down.
        vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
        color = base.rgb * Shoulder(ambient + uSunColor * direct);
    }
    if (uGrayscale == 1) color = vec3(dot(color, vec3(0.299, 0.587, 0.114)));
    if (uFog == 1) {
        float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// Reads location 0 alone, where EnsureMesh puts positions, so a mesh's vertex array serves this
// program unchanged.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightMvp;
void main() { gl_Position = uLightMvp * vec4(aPosition, 1.0); }
)";

// The body is empty because depth is written without any help from the fragment stage.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Particles and trails: camera-facing quads already in world space, tinted by their colour and
// fogged like the meshes around them.
const char* const kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = length(aPosition - uCameraPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With a fog range of 40 to 150, a fragment at 95 gets f = 0.5: an additive one keeps its colour
// and half its alpha, a blended one moves half way to the fog colour. The floor of 0.001 keeps the
// division valid when both ends of the range are equal.
const char* const kEffectFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTexture;
uniform int uAdditive;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (uFog == 1) {
        float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        // Added light fades out in fog; blended colour turns to the fog's.
        if (uAdditive == 1) c.a *= 1.0 - f; else c.rgb = mix(c.rgb, uFogColor, f);
    }
    fragColor = c;
}
)";

// Positions count from the top left with y downwards. On an 800 by 600 screen (0, 0) becomes (-1,
// 1) and (800, 600) becomes (1, -1). uScreen must not be zero, as it divides.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv * uUvScale;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// A one-channel texture samples as (r, 0, 0, 1), so uAlphaFromRed moves r into alpha over white
// and the vertex colour alone sets the tint. The grey weights add up to 1, so white stays white.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uGrayscale;
uniform int uAlphaFromRed;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uAlphaFromRed == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    vec4 c = vColor * t;
    if (uGrayscale == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = c;
}
)";

namespace {
// The caller owns the returned shader; a failed one is deleted here after its log is read.
GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
        Log::Error("[Renderer] Shader compile failed: {}", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

// Both stages are compiled before either is checked, so a fault in each is logged in the same run.
GLuint Link(const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        // The stage that did compile is freed here, as nobody else holds its name.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader until its program goes, so deleting now only ties its life to
    // the program's.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof(info), nullptr, info);
        Log::Error("[Renderer] Shader link failed: {}", info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace Engine::RenderShaders
