#include "platform/render/Renderer.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/window/Window.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

namespace Engine {
namespace {

const char* kLitVertex = R"(#version 300 es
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

const char* kLitFragment = R"(#version 300 es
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

const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightMvp;
void main() { gl_Position = uLightMvp * vec4(aPosition, 1.0); }
)";

const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(#version 300 es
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

struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    uint32_t color;
};

uint32_t PackColor(glm::vec4 c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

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

GLuint Link(const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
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
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof(info), nullptr, info);
        Log::Error("[Renderer] Shader link failed: {}", info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Six planes of a view-projection frustum (ax + by + cz + d >= 0 inside).
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool SphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 centre, float radius) {
    for (auto& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

uint32_t g_nextContext = 1;
}  // namespace

struct Renderer::Impl {
    Window* window = nullptr;
    bool ready = false;
    uint32_t context = 0;
    int hook = 0;
    UiProvider uiProvider;
    RenderStats stats;
    bool frameDrawn = false;

    GLuint litProgram = 0, depthProgram = 0, uiProgram = 0;
    GLuint whiteTexture = 0;
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    glm::ivec2 frameSize{0};
    GLuint shadowFbo = 0, shadowTexture = 0;
    int shadowSize = 0;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;

    std::vector<GLuint> deadBuffers, deadVaos, deadTextures, deadFramebuffers, deadRenderbuffers;
    std::unordered_set<const void*> warned;

    static inline Impl* s_live = nullptr;

    // Uniform locations of the lit program.
    struct {
        GLint model, viewProjection, normalMatrix, lightViewProjection, cameraPosition, color, texture, useTexture,
            unlit, grayscale, toSun, sunColor, ambient, shadows, shadowStrength, shadowTexel, shadowMap, fog, fogColor,
            fogRange;
    } lit{};
    GLint depthMvp = -1;
    GLint uiScreen = -1, uiTexture = -1, uiGrayscale = -1, uiAlphaFromRed = -1;

    bool Setup();
    void Teardown();
    void FlushDead();
    void WarnOnce(const void* key, const std::string& text) {
        if (warned.insert(key).second) Log::Warning("{}", text);
    }

    void EnsureFrameBuffer(glm::ivec2 size);
    void EnsureShadowMap(int size);
    GLuint TextureName(const Texture* texture);
    bool EnsureRenderTarget(Texture& target);
    bool EnsureMesh(Mesh& mesh);

    struct Draw {
        MeshRenderer* renderer;
        glm::mat4 model;
        glm::vec3 centre;
        float radius;
    };
    std::vector<Draw> CollectDraws();
    void RenderCamera(Camera& camera, const std::vector<Draw>& draws, Light* sun);
    bool ShadowPass(const Camera& camera, const std::vector<Draw>& draws, Light& sun, glm::mat4& lightViewProjection);
    void DrawUi();
    void Frame();
};

bool Renderer::Impl::Setup() {
    litProgram = Link(kLitVertex, kLitFragment);
    depthProgram = Link(kDepthVertex, kDepthFragment);
    uiProgram = Link(kUiVertex, kUiFragment);
    if (!litProgram || !depthProgram || !uiProgram) return false;
    auto u = [&](const char* name) { return glGetUniformLocation(litProgram, name); };
    lit = {u("uModel"),       u("uViewProjection"), u("uNormalMatrix"),   u("uLightViewProjection"),
           u("uCameraPosition"), u("uColor"),       u("uTexture"),        u("uUseTexture"),
           u("uUnlit"),       u("uGrayscale"),      u("uToSun"),          u("uSunColor"),
           u("uAmbient"),     u("uShadows"),        u("uShadowStrength"), u("uShadowTexel"),
           u("uShadowMap"),   u("uFog"),            u("uFogColor"),       u("uFogRange")};
    depthMvp = glGetUniformLocation(depthProgram, "uLightMvp");
    uiScreen = glGetUniformLocation(uiProgram, "uScreen");
    uiTexture = glGetUniformLocation(uiProgram, "uTexture");
    uiGrayscale = glGetUniformLocation(uiProgram, "uGrayscale");
    uiAlphaFromRed = glGetUniformLocation(uiProgram, "uAlphaFromRed");

    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glBindVertexArray(0);
    return glGetError() == GL_NO_ERROR;
}

void Renderer::Impl::FlushDead() {
    if (!deadBuffers.empty()) glDeleteBuffers(static_cast<GLsizei>(deadBuffers.size()), deadBuffers.data());
    if (!deadVaos.empty()) glDeleteVertexArrays(static_cast<GLsizei>(deadVaos.size()), deadVaos.data());
    if (!deadTextures.empty()) glDeleteTextures(static_cast<GLsizei>(deadTextures.size()), deadTextures.data());
    if (!deadFramebuffers.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(deadFramebuffers.size()), deadFramebuffers.data());
    if (!deadRenderbuffers.empty())
        glDeleteRenderbuffers(static_cast<GLsizei>(deadRenderbuffers.size()), deadRenderbuffers.data());
    deadBuffers.clear();
    deadVaos.clear();
    deadTextures.clear();
    deadFramebuffers.clear();
    deadRenderbuffers.clear();
}

void Renderer::Impl::Teardown() {
    if (!window) return;
    window->MakeCurrent();
    FlushDead();
    GLuint programs[] = {litProgram, depthProgram, uiProgram};
    for (GLuint p : programs)
        if (p) glDeleteProgram(p);
    GLuint textures[] = {whiteTexture, frameColor, shadowTexture};
    glDeleteTextures(3, textures);
    glDeleteRenderbuffers(1, &frameDepth);
    GLuint fbos[] = {frameFbo, shadowFbo};
    glDeleteFramebuffers(2, fbos);
    glDeleteVertexArrays(1, &uiVao);
    GLuint buffers[] = {uiVbo, uiIbo};
    glDeleteBuffers(2, buffers);
    // Meshes and textures still alive keep names of this context; `context` tells the next
    // renderer to make its own.
}

void Renderer::Impl::EnsureFrameBuffer(glm::ivec2 size) {
    if (frameFbo && size == frameSize) return;
    if (frameFbo) {
        glDeleteFramebuffers(1, &frameFbo);
        glDeleteTextures(1, &frameColor);
        glDeleteRenderbuffers(1, &frameDepth);
    }
    frameSize = size;
    glGenTextures(1, &frameColor);
    glBindTexture(GL_TEXTURE_2D, frameColor);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &frameDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &frameFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[Renderer] Frame buffer of {}x{} is incomplete", size.x, size.y);
}

void Renderer::Impl::EnsureShadowMap(int size) {
    if (shadowFbo && size == shadowSize) return;
    if (shadowFbo) {
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
    }
    shadowSize = size;
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[Renderer] Shadow map of {} is incomplete", size);
}

GLuint Renderer::Impl::TextureName(const Texture* texture) {
    if (!texture) return whiteTexture;
    // GPU fields belong to the renderer even on a texture others hold as const.
    auto& t = const_cast<Texture&>(*texture);
    if (t.GpuContext != context) {
        t.GpuHandle = t.GpuFramebuffer = t.GpuDepth = 0;
        t.GpuVersion = 0;
        t.GpuContext = context;
    }
    if (t.IsRenderTarget()) return t.GpuHandle ? t.GpuHandle : whiteTexture;  // drawn by its camera
    if (t.GpuHandle && t.GpuVersion == t.Version()) return t.GpuHandle;

    if (!t.GpuHandle) glGenTextures(1, &t.GpuHandle);
    glBindTexture(GL_TEXTURE_2D, t.GpuHandle);
    const Image& image = t.GetImage();
    const bool valid = image.Width > 0 && image.Height > 0 &&
                       image.Rgba.size() == static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (valid) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
    } else {
        WarnOnce(texture, fmt::format("[Renderer] Texture '{}' has no valid pixels ({}x{}, {} bytes); drawn white",
                                      t.Name(), image.Width, image.Height, image.Rgba.size()));
        const uint32_t white = 0xFFFFFFFFu;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    }
    const GLint filter = t.LinearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.GpuVersion = t.Version();
    return t.GpuHandle;
}

bool Renderer::Impl::EnsureRenderTarget(Texture& t) {
    TextureName(&t);  // claims the names for this context
    if (t.Width() <= 0 || t.Height() <= 0) {
        WarnOnce(&t, fmt::format("[Renderer] Render texture '{}' of {}x{} skipped", t.Name(), t.Width(), t.Height()));
        return false;
    }
    if (t.GpuFramebuffer && t.GpuVersion == t.Version()) return true;
    if (t.GpuFramebuffer) {
        glDeleteFramebuffers(1, &t.GpuFramebuffer);
        glDeleteTextures(1, &t.GpuHandle);
        glDeleteRenderbuffers(1, &t.GpuDepth);
    }
    glGenTextures(1, &t.GpuHandle);
    glBindTexture(GL_TEXTURE_2D, t.GpuHandle);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, t.Width(), t.Height());
    const GLint filter = t.LinearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.GpuDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.GpuDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.Width(), t.Height());
    glGenFramebuffers(1, &t.GpuFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.GpuFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.GpuHandle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.GpuDepth);
    t.GpuVersion = t.Version();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        WarnOnce(&t, fmt::format("[Renderer] Render texture '{}' is incomplete", t.Name()));
        return false;
    }
    return true;
}

bool Renderer::Impl::EnsureMesh(Mesh& mesh) {
    auto& gpu = mesh.Gpu;
    if (gpu.Context != context) gpu = Mesh::GpuBuffers{};
    if (gpu.Context == context && gpu.Version == mesh.Version()) return gpu.IndexCount > 0;
    gpu.Context = context;
    gpu.Version = mesh.Version();
    gpu.IndexCount = 0;
    if (!mesh.IsValid()) {
        WarnOnce(&mesh, fmt::format("[Renderer] Mesh with {} vertices and {} indices is malformed; not drawn",
                                    mesh.VertexCount(), mesh.Indices.size()));
        return false;
    }
    if (mesh.Empty()) return false;
    std::vector<GpuVertex> vertices(mesh.VertexCount());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.Positions[i];
        vertices[i].normal = mesh.Normals[i];
        vertices[i].uv = mesh.Uvs.empty() ? glm::vec2(0.0f) : mesh.Uvs[i];
        vertices[i].color = mesh.Colors.empty() ? 0xFFFFFFFFu : PackColor(mesh.Colors[i]);
    }
    if (!gpu.Vao) glGenVertexArrays(1, &gpu.Vao);
    if (!gpu.Vbo) glGenBuffers(1, &gpu.Vbo);
    if (!gpu.Ibo) glGenBuffers(1, &gpu.Ibo);
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(uint32_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    glBindVertexArray(0);
    gpu.IndexCount = static_cast<uint32_t>(mesh.Indices.size());
    gpu.LocalBounds = mesh.ComputeBounds();
    return true;
}

std::vector<Renderer::Impl::Draw> Renderer::Impl::CollectDraws() {
    std::vector<Draw> draws;
    for (auto* r : SceneManager::FindObjectsOfType<MeshRenderer>()) {
        if (!r->IsActiveAndEnabled() || !r->Mesh) continue;
        if (!EnsureMesh(*r->Mesh)) continue;
        const glm::mat4 model = r->transform().LocalToWorldMatrix();
        const Bounds& b = r->Mesh->Gpu.LocalBounds;
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        draws.push_back({r, model, glm::vec3(model * glm::vec4(b.Center, 1.0f)), glm::length(b.Extents) * scale});
    }
    return draws;
}

bool Renderer::Impl::ShadowPass(const Camera& camera, const std::vector<Draw>& draws, Light& sun,
                                glm::mat4& lightViewProjection) {
    const auto& settings = RenderSettings::Current();
    const int size = std::clamp(settings.ShadowMapSize, 256, 4096);
    EnsureShadowMap(size);

    // A square of the ground in front of the camera, snapped to whole shadow texels so the
    // shadows do not shimmer as the camera moves.
    const float radius = std::max(settings.ShadowDistance, 1.0f) * 0.5f;
    const glm::vec3 centre = camera.transform().Position() + camera.transform().Forward() * radius;
    const glm::vec3 direction = sun.transform().Forward();
    const glm::quat rotation = LookRotation(direction, std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    const float texel = 2.0f * radius / static_cast<float>(size);
    glm::vec3 local = glm::inverse(rotation) * centre;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const float depthRange = radius * 8.0f + 200.0f;
    const glm::vec3 eye = rotation * (local - glm::vec3(0.0f, 0.0f, depthRange * 0.5f));
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                           glm::inverse(glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation));
    lightViewProjection = glm::ortho(-radius, radius, -radius, radius, 0.0f, depthRange) * view;
    const auto planes = FrustumPlanes(lightViewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(depthProgram);
    for (auto& d : draws) {
        if (!d.renderer->CastShadows || d.renderer->Material.Unlit) continue;
        if (!(camera.CullingMask & (1u << (d.renderer->gameObject().Layer() & 31)))) continue;
        if (!SphereVisible(planes, d.centre, d.radius)) continue;
        const glm::mat4 mvp = lightViewProjection * d.model;
        glUniformMatrix4fv(depthMvp, 1, GL_FALSE, glm::value_ptr(mvp));
        glBindVertexArray(d.renderer->Mesh->Gpu.Vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.renderer->Mesh->Gpu.IndexCount), GL_UNSIGNED_INT, nullptr);
        ++stats.DrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

void Renderer::Impl::RenderCamera(Camera& camera, const std::vector<Draw>& draws, Light* sun) {
    const auto& settings = RenderSettings::Current();
    const bool toTexture = camera.TargetTexture != nullptr;
    if (toTexture && !EnsureRenderTarget(*camera.TargetTexture)) return;
    const glm::ivec2 size = toTexture ? glm::ivec2(camera.TargetTexture->Width(), camera.TargetTexture->Height()) : frameSize;

    glm::mat4 lightViewProjection(1.0f);
    const bool shadows = sun && sun->Shadows && sun->ShadowStrength > 0.0f && ShadowPass(camera, draws, *sun, lightViewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, toTexture ? camera.TargetTexture->GpuFramebuffer : frameFbo);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.ClearColor) {
        const glm::vec4 bg = camera.BackgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    glm::mat4 projection = camera.ProjectionMatrix(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    // Textures keep their rows top to bottom like images, so a camera drawing into one flips;
    // that turns the winding, hence the front face changes with it.
    if (toTexture) projection = glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1)) * projection;
    const glm::mat4 viewProjection = projection * camera.ViewMatrix();
    const auto planes = FrustumPlanes(viewProjection);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(toTexture ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(litProgram);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(lit.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    glUniform3fv(lit.cameraPosition, 1, glm::value_ptr(camera.transform().Position()));
    const glm::vec3 toSun = sun ? -sun->transform().Forward() : glm::vec3(0, 1, 0);
    const glm::vec3 sunColor = sun ? sun->Color * (std::max(sun->Intensity, 0.0f) * Light::kFullLight) : glm::vec3(0.0f);
    glUniform3fv(lit.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(lit.sunColor, 1, glm::value_ptr(sunColor));
    const glm::vec3 ambient = settings.AmbientColor * settings.AmbientIntensity;
    glUniform3fv(lit.ambient, 1, glm::value_ptr(ambient));
    glUniform1f(lit.shadowStrength, sun ? std::clamp(sun->ShadowStrength, 0.0f, 1.0f) : 0.0f);
    glUniform1f(lit.shadowTexel, shadowSize > 0 ? 1.0f / static_cast<float>(shadowSize) : 0.0f);
    glUniform1i(lit.fog, settings.Fog ? 1 : 0);
    glUniform3fv(lit.fogColor, 1, glm::value_ptr(settings.FogColor));
    glUniform2f(lit.fogRange, settings.FogStart, settings.FogEnd);
    glUniform1i(lit.texture, 0);
    glUniform1i(lit.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);

    for (auto& d : draws) {
        MeshRenderer& r = *d.renderer;
        if (!(camera.CullingMask & (1u << (r.gameObject().Layer() & 31)))) continue;
        if (!SphereVisible(planes, d.centre, d.radius)) continue;
        const Material& m = r.Material;
        // A camera's own target cannot be read while it is drawn into.
        const Texture* texture = m.MainTexture.get();
        if (texture && texture == camera.TargetTexture.get()) texture = nullptr;
        glBindTexture(GL_TEXTURE_2D, TextureName(texture));
        glUniform1i(lit.useTexture, texture ? 1 : 0);
        glUniformMatrix4fv(lit.model, 1, GL_FALSE, glm::value_ptr(d.model));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
        glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(lit.color, 1, glm::value_ptr(m.Color));
        glUniform1i(lit.unlit, m.Unlit ? 1 : 0);
        glUniform1i(lit.grayscale, m.Grayscale ? 1 : 0);
        glUniform1i(lit.shadows, shadows && r.ReceiveShadows ? 1 : 0);
        glBindVertexArray(r.Mesh->Gpu.Vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.Mesh->Gpu.IndexCount), GL_UNSIGNED_INT, nullptr);
        ++stats.DrawCalls;
        stats.Triangles += r.Mesh->Gpu.IndexCount / 3;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    ++stats.Cameras;
}

void Renderer::Impl::DrawUi() {
    if (!uiProvider) return;
    std::vector<const UiDrawList*> lists;
    uiProvider(lists);
    if (lists.empty()) return;

    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glViewport(0, 0, frameSize.x, frameSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram);
    glUniform2f(uiScreen, static_cast<float>(frameSize.x), static_cast<float>(frameSize.y));
    glUniform1i(uiTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao);
    for (const UiDrawList* list : lists) {
        if (!list || list->Commands.empty() || list->Indices.empty()) continue;
        const auto vertexCount = static_cast<uint32_t>(list->Vertices.size());
        if (std::any_of(list->Indices.begin(), list->Indices.end(), [&](uint32_t i) { return i >= vertexCount; })) {
            WarnOnce(list, "[Renderer] UI draw list has indices past its vertices; not drawn");
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->Vertices.size() * sizeof(UiVertex)),
                     list->Vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->Indices.size() * sizeof(uint32_t)),
                     list->Indices.data(), GL_STREAM_DRAW);
        for (const UiDrawCommand& cmd : list->Commands) {
            if (cmd.IndexCount == 0) continue;
            if (static_cast<uint64_t>(cmd.FirstIndex) + cmd.IndexCount > list->Indices.size()) {
                WarnOnce(&cmd, "[Renderer] UI draw command runs past its list's indices; skipped");
                continue;
            }
            if (cmd.Clip.z >= 0) {
                if (cmd.Clip.z == 0 || cmd.Clip.w <= 0) continue;  // clipped away entirely
                glEnable(GL_SCISSOR_TEST);
                glScissor(cmd.Clip.x, frameSize.y - (cmd.Clip.y + cmd.Clip.w), cmd.Clip.z, cmd.Clip.w);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, TextureName(cmd.Texture));
            glUniform1i(uiGrayscale, cmd.Grayscale ? 1 : 0);
            glUniform1i(uiAlphaFromRed, cmd.AlphaFromRed ? 1 : 0);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.IndexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.FirstIndex) * sizeof(uint32_t)));
            ++stats.DrawCalls;
            ++stats.UiCommands;
            stats.Triangles += cmd.IndexCount / 3;
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Renderer::Impl::Frame() {
    stats = {};
    window->MakeCurrent();
    FlushDead();
    const glm::ivec2 size = window->DrawableSize();
    if (size.x <= 0 || size.y <= 0) return;  // minimised
    EnsureFrameBuffer(size);

    std::vector<Camera*> cameras;
    for (auto* c : SceneManager::FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        const bool at = a->TargetTexture != nullptr, bt = b->TargetTexture != nullptr;
        if (at != bt) return at;
        return a->Depth < b->Depth;
    });
    const auto draws = CollectDraws();
    Light* sun = Light::Sun();

    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto* camera : cameras) RenderCamera(*camera, draws, sun);
    DrawUi();

    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window->SwapBuffers();
    frameDrawn = true;
}

Renderer::Renderer(Window* window) : _impl(std::make_unique<Impl>()) {
    if (!window) return;
    _impl->window = window;
    window->MakeCurrent();
    _impl->context = g_nextContext++;
    if (!_impl->Setup()) {
        Log::Error("[Renderer] GL setup failed; drawing nothing");
        return;
    }
    _impl->ready = true;
    Impl::s_live = _impl.get();
    Mesh::s_releaseGpu = [](const Mesh::GpuBuffers& gpu) {
        Impl* live = Impl::s_live;
        if (!live || gpu.Context != live->context) return;  // that context is gone, and its names with it
        if (gpu.Vbo) live->deadBuffers.push_back(gpu.Vbo);
        if (gpu.Ibo) live->deadBuffers.push_back(gpu.Ibo);
        if (gpu.Vao) live->deadVaos.push_back(gpu.Vao);
    };
    Texture::s_releaseGpu = [](const Texture& t) {
        Impl* live = Impl::s_live;
        if (!live || t.GpuContext != live->context) return;
        if (t.GpuHandle) live->deadTextures.push_back(t.GpuHandle);
        if (t.GpuFramebuffer) live->deadFramebuffers.push_back(t.GpuFramebuffer);
        if (t.GpuDepth) live->deadRenderbuffers.push_back(t.GpuDepth);
    };
    Impl* impl = _impl.get();
    _impl->hook = FrameLoop::AddHook(FramePhase::Render, [impl] { impl->Frame(); });
}

Renderer::~Renderer() {
    if (_impl->hook) FrameLoop::RemoveHook(_impl->hook);
    if (Impl::s_live == _impl.get()) {
        Impl::s_live = nullptr;
        Mesh::s_releaseGpu = nullptr;
        Texture::s_releaseGpu = nullptr;
    }
    if (_impl->ready) _impl->Teardown();
}

bool Renderer::IsDrawing() const { return _impl->ready; }

void Renderer::SetUiProvider(UiProvider provider) { _impl->uiProvider = std::move(provider); }

void Renderer::RenderFrame() {
    if (_impl->ready) _impl->Frame();
}

const RenderStats& Renderer::Stats() const { return _impl->stats; }

Image Renderer::ReadPixels() const {
    Image image;
    if (!_impl->ready || !_impl->frameDrawn) return image;
    _impl->window->MakeCurrent();
    const glm::ivec2 size = _impl->frameSize;
    image.Width = size.x;
    image.Height = size.y;
    std::vector<uint8_t> raw(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run bottom to top.
    image.Rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(raw.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * row), row,
                    image.Rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * row));
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    const Image image = ReadPixels();
    if (image.Width == 0 || image.Height == 0) {
        Log::Error("[Renderer] Screenshot failed: no frame has been drawn");
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4)) {
        Log::Error("[Renderer] Screenshot failed: cannot write '{}'", path);
        return false;
    }
    return true;
}

}  // namespace Engine
