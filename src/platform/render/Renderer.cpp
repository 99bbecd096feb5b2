/*
 * Takes the renderer from context set-up to tear-down and draws each frame. The constructor
 * numbers the context, runs Setup, then installs the callbacks through which meshes and textures
 * give back GPU names, and a Render hook that calls Frame. Frame draws cameras and then the UI
 * into an offscreen buffer and copies it to the window. The release callbacks only queue names,
 * which FlushDead deletes once the context is current. s_live names the renderer those callbacks
 * act on. Without a window, or after a failed Setup, ready stays false and drawing and reading do
 * nothing.
 */
#include "platform/render/Renderer.h"

#include "platform/app/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderShaders.h"
#include "platform/render/RendererImpl.h"
#include "platform/window/Window.h"

#include <stb_image_write.h>

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {
// Each renderer made with a window takes the next number, so GPU names left from an earlier
// context are told apart by comparing numbers, even where the names themselves are equal.
uint32_t g_nextContext = 1;
}  // namespace

using namespace RenderShaders;

namespace {

// The context is asked by drawing nothing into a small R32F target and reading its completeness,
// which covers both the extension and drivers that list it and refuse it.
bool ProbeFloatRedTarget() {
    // GL keeps errors until they are read; one left by an earlier call would make the probe report
    // failure.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, 4, 4, 0, GL_RED, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The error check catches a refused texture format, the status check a format that can be
    // stored but not drawn into.
    const bool complete = glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Bindings go back to zero, not to what they were, so code after the probe has to bind its
    // own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return complete;
}

}  // namespace

// Needs the context current. False if one of the programs or the effects cannot be made, or if GL
// has an error on record at the end; the constructor then installs no hook and no callbacks.
bool Renderer::Impl::Setup() {
    litProgram = Link(kLitVertex, kLitFragment);
    depthProgram = Link(kDepthVertex, kDepthFragment);
    uiProgram = Link(kUiVertex, kUiFragment);
    if (!litProgram || !depthProgram || !uiProgram) return false;
    auto u = [&](const char* name) { return glGetUniformLocation(litProgram, name); };
    // Values are matched to the fields of lit by position, so both orders must change together. A
    // uniform the program does not have gives -1, which GL ignores when it is set.
    lit = {u("uModel"),       u("uViewProjection"), u("uNormalMatrix"),   u("uLightViewProjection"),
           u("uCameraPosition"), u("uColor"),       u("uTexture"),        u("uUseTexture"),
           u("uUnlit"),       u("uGrayscale"),      u("uToSun"),          u("uSunColor"),
           u("uAmbient"),     u("uShadows"),        u("uShadowStrength"), u("uShadowTexel"),
           u("uShadowMap"),   u("uFog"),            u("uFogColor"),       u("uFogRange")};
    // ES 3.0 hands out extension names one at a time by index. The result decides in
    // EnsureRenderTarget whether a half-float target is kept or replaced by RGBA8.
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::string_view(name) == "GL_EXT_color_buffer_float") floatTargets = true;
    }
    // Replaces whatever SetFloatRedTargetSupport stated earlier. The probe also discards errors
    // recorded before it, so the check at the end of Setup speaks for what comes after.
    s_floatRedTarget = ProbeFloatRedTarget();
    depthMvp = glGetUniformLocation(depthProgram, "uLightMvp");
    uiScreen = glGetUniformLocation(uiProgram, "uScreen");
    uiTexture = glGetUniformLocation(uiProgram, "uTexture");
    uiGrayscale = glGetUniformLocation(uiProgram, "uGrayscale");
    uiAlphaFromRed = glGetUniformLocation(uiProgram, "uAlphaFromRed");
    uiUvScale = glGetUniformLocation(uiProgram, "uUvScale");

    // White leaves a colour unchanged when multiplied, so untextured drawing can use the same
    // shader path. TextureName returns it for a null texture and for a render target not yet made.
    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    // The vertex array records the index buffer bound while it is bound, and each attribute
    // records the array buffer bound at its pointer call, so these binds must come first. The
    // locations match kUiVertex.
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glBindVertexArray(0);
    if (!SetupEffects()) return false;
    return glGetError() == GL_NO_ERROR;
}

// Frees what the renderer itself made, after the names still queued by meshes and textures. The
// destructor calls it only when Setup succeeded.
void Renderer::Impl::Teardown() {
    if (!window) return;
    window->MakeCurrent();
    FlushDead();
    GLuint programs[] = {litProgram, depthProgram, uiProgram, effectProgram};
    for (GLuint p : programs)
        if (p) glDeleteProgram(p);
    // GL skips zero names, so targets that were never made need no check. The count given to each
    // delete call must match its array.
    GLuint textures[] = {whiteTexture, frameColor, shadowTexture, staticShadowTexture, dotTexture};
    glDeleteTextures(5, textures);
    glDeleteRenderbuffers(1, &frameDepth);
    GLuint fbos[] = {frameFbo, shadowFbo, staticShadowFbo};
    glDeleteFramebuffers(3, fbos);
    GLuint vaos[] = {uiVao, effectVao};
    glDeleteVertexArrays(2, vaos);
    GLuint buffers[] = {uiVbo, uiIbo, effectVbo, effectIbo};
    glDeleteBuffers(4, buffers);
    // Meshes and textures still alive keep names of this context; `context` tells the next
    // renderer to make its own.
}

// The stats are cleared even when the window is minimised, but the last frame's buffer and size
// stay, so ReadPixels still returns that frame.
void Renderer::Impl::Frame() {
    stats = {};
    window->MakeCurrent();
    // Done before the size check, so the queues do not grow while the window is minimised.
    FlushDead();
    const glm::ivec2 size = window->DrawableSize();
    if (size.x <= 0 || size.y <= 0) return;  // minimised
    EnsureFrameBuffer(size);

    std::vector<Camera*> cameras;
    for (auto* c : SceneManager::FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // A camera with a target goes first whatever its Depth, so its texture is ready for those that
    // draw to the frame: a target camera of Depth 5 comes before a screen camera of Depth 0. The
    // stable sort keeps equal cameras in the order found.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        const bool at = a->TargetTexture != nullptr, bt = b->TargetTexture != nullptr;
        if (at != bt) return at;
        return a->Depth < b->Depth;
    });
    const auto draws = CollectDraws();
    Light* sun = Light::Sun();

    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glViewport(0, 0, size.x, size.y);
    // A clear obeys the scissor, so one left on would let parts of the previous frame through.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto* camera : cameras) RenderCamera(*camera, draws, sun);
    DrawUi();

    // Source and target have the same size, so the copy is pixel for pixel. The frame buffer keeps
    // its picture, which is what ReadPixels reads later.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window->SwapBuffers();
    frameDrawn = true;
}

// A null window returns before a context number is taken. The callbacks go in only after Setup
// succeeds, so a failed renderer leaves those of an earlier one in place.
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
    // The context may not be current when a mesh lets go, so names are queued instead of deleted.
    // The live renderer is looked up at call time, not captured.
    Mesh::s_releaseGpu = [](const Mesh::GpuBuffers& gpu) {
        Impl* live = Impl::s_live;
        if (!live || gpu.Context != live->context) return;  // that context is gone, and its names with it
        if (gpu.Vbo) live->deadBuffers.push_back(gpu.Vbo);
        if (gpu.Ibo) live->deadBuffers.push_back(gpu.Ibo);
        if (gpu.Vao) live->deadVaos.push_back(gpu.Vao);
    };
    // In the background the context may be taken: meshes read their arrays back while it lives,
    // and let them go again at the next frame drawn with it.
    _impl->pauseSubscription = Application::OnPause.Subscribe([impl = _impl.get()](bool paused) {
        // Another renderer may have taken over since the subscription was made. Resuming needs
        // nothing here: EnsureMesh drops the copies if the context survived.
        if (paused && Impl::s_live == impl) {
            impl->window->MakeCurrent();
            Mesh::RestoreAllCpuCopies();
        }
    });
    Mesh::s_readBack = [](Mesh& mesh) {
        Impl* live = Impl::s_live;
        return live && live->ReadBack(mesh);
    };
    // A render target can hold five names at once; a zero field was never made.
    Texture::s_releaseGpu = [](const Texture& t) {
        Impl* live = Impl::s_live;
        if (!live || t.GpuContext != live->context) return;
        if (t.GpuHandle) live->deadTextures.push_back(t.GpuHandle);
        if (t.GpuFramebuffer) live->deadFramebuffers.push_back(t.GpuFramebuffer);
        if (t.GpuDepth) live->deadRenderbuffers.push_back(t.GpuDepth);
        if (t.GpuMsaaFramebuffer) live->deadFramebuffers.push_back(t.GpuMsaaFramebuffer);
        if (t.GpuMsaaColor) live->deadRenderbuffers.push_back(t.GpuMsaaColor);
    };
    // The hook keeps a bare pointer to the Impl, so it must be removed before the Impl is
    // destroyed.
    Impl* impl = _impl.get();
    _impl->hook = FrameLoop::AddHook(FramePhase::Render, [impl] { impl->Frame(); });
}

// The hook goes first so that no frame starts during tear-down. The shared callbacks are cleared
// only if they still serve this renderer, since a newer one may have replaced them.
Renderer::~Renderer() {
    if (_impl->hook) FrameLoop::RemoveHook(_impl->hook);
    if (Impl::s_live == _impl.get()) {
        Impl::s_live = nullptr;
        Mesh::s_releaseGpu = nullptr;
        Mesh::s_readBack = nullptr;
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

// Reads the offscreen buffer, as the window's own is undefined after a swap. The image is four
// bytes a pixel.
Image Renderer::ReadPixels() const {
    Image image;
    if (!_impl->ready || !_impl->frameDrawn) return image;
    _impl->window->MakeCurrent();
    const glm::ivec2 size = _impl->frameSize;
    image.Width = size.x;
    image.Height = size.y;
    image.Rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run bottom to top; turned over in place, a frame-sized copy is a lot on a phone.
    const size_t row = static_cast<size_t>(size.x) * 4;
    // Only half the rows are walked, each swapped with its mirror: with 5 rows, 0 and 4 then 1 and
    // 3 change places and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(image.Rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * row),
                         image.Rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y + 1) * row),
                         image.Rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * row));
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    const Image image = ReadPixels();
    if (image.Width == 0 || image.Height == 0) {
        Log::Error("[Renderer] Screenshot failed: no frame has been drawn");
        return false;
    }
    // The last argument is the length of a row in bytes. The writer returns 0 on failure.
    if (!stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4)) {
        Log::Error("[Renderer] Screenshot failed: cannot write '{}'", path);
        return false;
    }
    return true;
}

}  // namespace Engine
