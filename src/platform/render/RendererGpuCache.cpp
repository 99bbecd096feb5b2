/*
 * Keeps the GPU side of meshes, textures and render targets in step with the CPU side, making it
 * on first use. Each object carries its GL names with the context number and version they were
 * made from: another context drops the names undeleted, another version sends the data again.
 * TextureName serves sampling, EnsureRenderTarget cameras that draw into textures, EnsureMesh
 * geometry. After an upload the CPU copy may be let go, and ReadBack rebuilds a mesh's arrays from
 * its buffers. These functions need the context current; ReadBack sees to that itself.
 */
#include "platform/render/RendererImpl.h"

#include "platform/core/Log.h"
#include "platform/window/Window.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {
// One interleaved vertex of 36 bytes: 12 for position, 12 for normal, 8 for uv and 4 for colour.
// EnsureMesh writes this layout and describes it to GL, and ReadBack reads it, so a new field has
// to be added in both.
struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    uint32_t color;
};

// Red goes in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
// a, the order the attribute reads. (1, 0.5, 0, 1) gives 0xFF0080FF, since 0.5 rounds to 128.
// Values outside 0..1 are clamped.
uint32_t PackColor(glm::vec4 c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}
}  // namespace

// The queued names must belong to the context that is current; the release callbacks see to it by
// comparing context numbers before they queue.
void Renderer::Impl::FlushDead() {
    if (!deadBuffers.empty()) glDeleteBuffers(static_cast<GLsizei>(deadBuffers.size()), deadBuffers.data());
    if (!deadVaos.empty()) glDeleteVertexArrays(static_cast<GLsizei>(deadVaos.size()), deadVaos.data());
    if (!deadTextures.empty()) glDeleteTextures(static_cast<GLsizei>(deadTextures.size()), deadTextures.data());
    if (!deadFramebuffers.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(deadFramebuffers.size()), deadFramebuffers.data());
    if (!deadRenderbuffers.empty())
        glDeleteRenderbuffers(static_cast<GLsizei>(deadRenderbuffers.size()), deadRenderbuffers.data());
    // A name left here would be deleted again next frame, when GL may already have given it to a
    // new object.
    deadBuffers.clear();
    deadVaos.clear();
    deadTextures.clear();
    deadFramebuffers.clear();
    deadRenderbuffers.clear();
}

// Does nothing while the size is unchanged, so the buffer is bound on return only if it was
// rebuilt; Frame therefore binds it itself.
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
    // Storage made this way cannot be resized, which is why a new size needs a new texture.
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

namespace {
// The lowest bit is set for every texture, so the 0 of a fresh GpuSampler never matches. Linear
// and repeating without mipmaps gives 1 + 2 + 4 = 7. In GpuSampler, bit 8 also records that the
// mip levels exist on the GPU.
uint32_t SamplerBits(const Texture& t) { return 1u | (t.LinearFilter ? 2u : 0u) | (t.Repeat ? 4u : 0u) | (t.Mipmaps ? 8u : 0u); }

// Acts on the texture bound at the time. hasMipmaps must be true only when the levels exist,
// because a mipmap filter without them leaves the texture incomplete.
void ApplySampler(const Texture& t, bool hasMipmaps) {
    const GLint mag = t.LinearFilter ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (hasMipmaps) min = t.LinearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = t.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

// Sends the changed rectangles alone. They have to fit the texture on the GPU, so TextureName
// grows it before calling this.
void Renderer::Impl::ApplyPatches(Texture& t) {
    glBindTexture(GL_TEXTURE_2D, t.GpuHandle);
    // Rows are packed without padding. A one-channel patch 5 pixels wide has rows of 5 bytes,
    // which GL's default alignment of 4 would read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& patch : t.TakePatches()) {
        const Image& p = patch.Picture;
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.X, patch.Y, p.Width, p.Height, p.Channels == 1 ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, p.Rgba.data());
        ++stats.TexturePatches;
    }
    // The levels are made once after all patches, not once for each.
    if (t.GpuSampler & 8u) glGenerateMipmap(GL_TEXTURE_2D);
}

// This can run in the middle of drawing, so framebuffer bindings, clear colour and scissor are put
// back at the end; the texture binding is not. The GL name changes, so one fetched earlier must
// not be used afterwards.
void Renderer::Impl::GrowOnGpu(Texture& t) {
    // A larger texture, cleared, with the old one copied into its top left: what the CPU let go
    // need not be made again.
    GLint drawFbo = 0, readFbo = 0;
    GLfloat clear[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFbo);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // The clear below must reach the whole texture, and a scissor would cut it short.
    glDisable(GL_SCISSOR_TEST);
    const bool coverage = t.Channels() == 1;
    GLuint fresh = 0;
    glGenTextures(1, &fresh);
    glBindTexture(GL_TEXTURE_2D, fresh);
    // With no pixels given the contents are undefined, hence the clear to transparent before the
    // copy.
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, t.Width(), t.Height(), 0, coverage ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fresh, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The framebuffer now reads from the old texture, while the new one is still bound as the
    // copy's destination.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.GpuHandle, 0);
    // Only the part both share is copied: going from 256 by 256 to 512 by 512 moves 256 by 256 and
    // leaves the rest cleared.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(t.GpuWidth, t.Width()), std::min(t.GpuHeight, t.Height()));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &t.GpuHandle);
    t.GpuHandle = fresh;
    t.GpuWidth = t.Width();
    t.GpuHeight = t.Height();
    // The new texture starts with its base level alone, so it gets a plain filter first and a
    // mipmap filter only once the levels are made again.
    ApplySampler(t, false);
    if (t.GpuSampler & 8u) {
        glGenerateMipmap(GL_TEXTURE_2D);
        ApplySampler(t, true);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFbo));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFbo));
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

// Returns the name to bind, bringing the texture up to date first. A matching version needs at
// most growth, patches or sampler changes; otherwise the whole picture is sent. This may change
// the bound texture, so callers bind the result themselves.
GLuint Renderer::Impl::TextureName(const Texture* texture) {
    if (!texture) return whiteTexture;
    // GPU fields belong to the renderer even on a texture others hold as const.
    auto& t = const_cast<Texture&>(*texture);
    if (t.GpuContext != context) {
        // Zeroed without deleting: the names came from another context, and in this one the same
        // numbers may belong to other objects.
        t.GpuHandle = t.GpuFramebuffer = t.GpuDepth = t.GpuMsaaFramebuffer = t.GpuMsaaColor = 0;
        t.GpuVersion = 0;
        t.GpuSampler = 0;
        t.GpuContext = context;
        (void)t.TakePatches();  // the whole picture goes to this context
    }
    if (t.IsRenderTarget()) return t.GpuHandle ? t.GpuHandle : whiteTexture;  // drawn by its camera
    if (t.GpuHandle && t.GpuVersion == t.Version()) {
        // Growth comes before the patches, as a patch may lie in the newly added area.
        if (t.GpuWidth != t.Width() || t.GpuHeight != t.Height()) [[unlikely]]
            GrowOnGpu(t);
        if (t.HasPatches()) [[unlikely]]
            ApplyPatches(t);
        if (t.GpuSampler != SamplerBits(t)) {
            glBindTexture(GL_TEXTURE_2D, t.GpuHandle);
            // Levels are made only if they are not there yet; a change of filter or wrap alone
            // needs no new ones.
            const bool needMips = t.Mipmaps && !(t.GpuSampler & 8u);
            if (needMips) glGenerateMipmap(GL_TEXTURE_2D);
            ApplySampler(t, t.Mipmaps);
            t.GpuSampler = SamplerBits(t) | (t.GpuSampler & 8u);
            // With mipmaps off, ApplyPatches no longer refreshes the levels. Forgetting them here
            // makes them be generated afresh when mipmaps are turned on again.
            if (!t.Mipmaps) t.GpuSampler &= ~8u;
        }
        return t.GpuHandle;
    }

    // A new version reuses the existing name and replaces its storage.
    if (!t.GpuHandle) glGenTextures(1, &t.GpuHandle);
    glBindTexture(GL_TEXTURE_2D, t.GpuHandle);
    const Image& image = t.GetImage();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool mips = false;
    ++stats.TextureUploads;
    if (image.Valid()) {
        if (image.Channels == 1)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width, image.Height, 0, GL_RED, GL_UNSIGNED_BYTE, image.Rgba.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.Rgba.data());
        if (t.Mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
            mips = true;
        }
    } else {
        WarnOnce(texture, fmt::format("[Renderer] Texture '{}' has no valid pixels ({}x{}x{}, {} bytes); drawn white",
                                      t.Name(), image.Width, image.Height, image.Channels, image.Rgba.size()));
        const uint32_t white = 0xFFFFFFFFu;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    }
    ApplySampler(t, mips);
    t.GpuSampler = SamplerBits(t);
    if (!mips) t.GpuSampler &= ~8u;
    // Recorded even when the pixels were invalid, so the same bad picture is not sent again until
    // its version changes.
    t.GpuVersion = t.Version();
    t.GpuWidth = image.Valid() ? image.Width : 1;
    t.GpuHeight = image.Valid() ? image.Height : 1;
    (void)t.TakePatches();  // already in the pixels just sent
    // The GPU has it now; pixels that can be made again need not stay.
    t.DropPixels();
    return t.GpuHandle;
}

namespace {
GLenum ColorFormat(RenderTargetColor c) {
    switch (c) {
        case RenderTargetColor::Rgb565: return GL_RGB565;
        case RenderTargetColor::Rgba16F: return GL_RGBA16F;
        case RenderTargetColor::Rgba8: break;
    }
    return GL_RGBA8;
}
// Zero or less means no depth buffer, 1 to 16 gives a 16-bit one, and anything above gives 24 bits
// with a stencil, so asking for 32 also ends up at 24.
GLenum DepthFormat(int bits) {
    if (bits <= 0) return GL_NONE;
    return bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
}
}  // namespace

// Deletes at once instead of queueing, so the context must be current and the names must be its
// own. Zeroing them afterwards keeps the release callback from queueing them a second time.
void Renderer::Impl::ReleaseRenderTarget(Texture& t) {
    if (t.GpuFramebuffer) glDeleteFramebuffers(1, &t.GpuFramebuffer);
    if (t.GpuHandle) glDeleteTextures(1, &t.GpuHandle);
    if (t.GpuDepth) glDeleteRenderbuffers(1, &t.GpuDepth);
    if (t.GpuMsaaFramebuffer) glDeleteFramebuffers(1, &t.GpuMsaaFramebuffer);
    if (t.GpuMsaaColor) glDeleteRenderbuffers(1, &t.GpuMsaaColor);
    t.GpuFramebuffer = t.GpuHandle = t.GpuDepth = t.GpuMsaaFramebuffer = t.GpuMsaaColor = 0;
}

// Makes the buffers a camera needs to draw into this texture, and makes them anew when the version
// changes. It leaves one of its framebuffers bound after building but binds none when they are up
// to date, so callers bind DrawFramebuffer's result.
bool Renderer::Impl::EnsureRenderTarget(Texture& t) {
    TextureName(&t);  // claims the names for this context
    if (t.Width() <= 0 || t.Height() <= 0) {
        WarnOnce(&t, fmt::format("[Renderer] Render texture '{}' of {}x{} skipped", t.Name(), t.Width(), t.Height()));
        return false;
    }
    if (t.GpuFramebuffer && t.GpuVersion == t.Version()) return true;
    ReleaseRenderTarget(t);
    const RenderTargetFormat& format = t.Format();
    GLenum color = ColorFormat(format.Color);
    // Core ES 3.0 can sample half-float colour but does not promise drawing into it, so the
    // extension found in Setup decides.
    if (color == GL_RGBA16F && !floatTargets) {
        WarnOnce(&t, fmt::format("[Renderer] Render texture '{}': float colour cannot be drawn into here; using RGBA8",
                                 t.Name()));
        color = GL_RGBA8;
    }
    const GLenum depth = DepthFormat(format.DepthBits);
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where GL allows 4 gives 4; zero or a negative number gives 1, which
    // means no multisampling.
    const int samples = std::clamp(format.Samples, 1, std::max(maxSamples, 1));
    // Float formats cannot be multisampled in ES 3.0.
    const bool msaa = samples > 1 && color != GL_RGBA16F;

    glGenTextures(1, &t.GpuHandle);
    glBindTexture(GL_TEXTURE_2D, t.GpuHandle);
    glTexStorage2D(GL_TEXTURE_2D, 1, color, t.Width(), t.Height());
    // TextureName returns early for render targets and never updates their sampler, so what is set
    // here lasts until the target is rebuilt.
    const GLint filter = t.LinearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.GpuFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.GpuFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.GpuHandle, 0);
    if (msaa) {
        // Drawn into multisampled buffers, resolved into the texture after the camera.
        glGenRenderbuffers(1, &t.GpuMsaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.GpuMsaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, color, t.Width(), t.Height());
        glGenFramebuffers(1, &t.GpuMsaaFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.GpuMsaaFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.GpuMsaaColor);
    }
    // Depth is attached to the framebuffer bound last: the multisampled one if there is one, else
    // the texture's own. Its sample count must equal that of the colour buffer, or the framebuffer
    // is incomplete.
    if (depth != GL_NONE) {
        glGenRenderbuffers(1, &t.GpuDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.GpuDepth);
        if (msaa)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depth, t.Width(), t.Height());
        else
            glRenderbufferStorage(GL_RENDERBUFFER, depth, t.Width(), t.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, depth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, t.GpuDepth);
    }
    t.GpuVersion = t.Version();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        WarnOnce(&t, fmt::format("[Renderer] Render texture '{}' is incomplete", t.Name()));
        return false;
    }
    return true;
}

// Call it after EnsureRenderTarget has succeeded; with nothing built it returns 0, which is the
// window's own framebuffer.
GLuint Renderer::Impl::DrawFramebuffer(const Texture& t) const {
    return t.GpuMsaaFramebuffer ? t.GpuMsaaFramebuffer : t.GpuFramebuffer;
}

// Without multisampling the camera drew straight into the texture and nothing is left to do.
// Otherwise the texture shows the new picture only after this call. Only colour is copied, and the
// framebuffer binding ends at 0.
void Renderer::Impl::ResolveRenderTarget(const Texture& t) {
    if (!t.GpuMsaaFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.GpuMsaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.GpuFramebuffer);
    glBlitFramebuffer(0, 0, t.Width(), t.Height(), 0, 0, t.Width(), t.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// True when the mesh has indices on the GPU to draw. Context and version are also recorded for an
// empty or malformed mesh, so it is not tried again until its version changes.
bool Renderer::Impl::EnsureMesh(Mesh& mesh) {
    auto& gpu = mesh.Gpu;
    // The old names are dropped, not deleted, because they belong to another context.
    if (gpu.Context != context) gpu = Mesh::GpuBuffers{};
    if (gpu.Context == context && gpu.Version == mesh.Version()) {
        if (mesh.HoldsCpuCopy() && gpu.IndexCount > 0) mesh.DropCpuCopy();  // read back for a pause the context outlived
        return gpu.IndexCount > 0;
    }
    if (!mesh.HoldsCpuCopy() && !mesh.RestoreCpuCopy()) {
        WarnOnce(&mesh, "[Renderer] Mesh lost its arrays with an earlier context; not drawn");
        gpu.Context = context;
        gpu.Version = mesh.Version();
        gpu.IndexCount = 0;
        return false;
    }
    gpu.Context = context;
    gpu.Version = mesh.Version();
    // Zeroed only now, after the restore, because ReadBack sizes the index array by it. It stays
    // zero on the early returns below, which marks the mesh as not drawable.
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
        // Uvs and colours may be left out of a mesh; zero and opaque white take their place, so
        // one vertex layout serves every mesh.
        vertices[i].uv = mesh.Uvs.empty() ? glm::vec2(0.0f) : mesh.Uvs[i];
        vertices[i].color = mesh.Colors.empty() ? 0xFFFFFFFFu : PackColor(mesh.Colors[i]);
    }
    // A new version of the mesh keeps its names and only refills the buffers.
    if (!gpu.Vao) glGenVertexArrays(1, &gpu.Vao);
    if (!gpu.Vbo) glGenBuffers(1, &gpu.Vbo);
    if (!gpu.Ibo) glGenBuffers(1, &gpu.Ibo);
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while gpu.Vao
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(uint32_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    // The locations match the inputs of kLitVertex; the colour bytes are normalised to 0..1.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    glBindVertexArray(0);
    // Set once the buffers are filled, as a count above zero is what tells later calls the mesh
    // can be drawn. The bounds are taken before the arrays are let go.
    gpu.IndexCount = static_cast<uint32_t>(mesh.Indices.size());
    gpu.LocalBounds = mesh.ComputeBounds();
    mesh.DropCpuCopy();  // kept where the game reads them
    return true;
}

// Rebuilds the mesh's arrays from its buffers and returns false if the buffers are not of this
// context or cannot be read. A mesh made without uvs or colours comes back with zeros and white
// filled in.
bool Renderer::Impl::ReadBack(Mesh& mesh) {
    const auto& gpu = mesh.Gpu;
    if (gpu.Context != context || !gpu.Vbo || !gpu.Ibo) return false;
    const size_t vertexCount = mesh.VertexCount();
    const size_t indexCount = gpu.IndexCount;
    window->MakeCurrent();
    std::vector<GpuVertex> vertices(vertexCount);
    std::vector<uint32_t> indices(indexCount);
    auto read = [](GLuint buffer, void* out, size_t bytes) {
        // Mapping zero bytes is an error in GL, so an empty buffer counts as read.
        if (bytes == 0) return true;
        // The copy target is used because binding an index buffer at its usual target would change
        // the vertex array bound at the time.
        glBindBuffer(GL_COPY_READ_BUFFER, buffer);
        const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
        if (!mapped) return false;
        std::memcpy(out, mapped, bytes);
        // GL returns false here if the buffer's contents were lost while mapped, and then the
        // bytes just copied mean nothing.
        const bool intact = glUnmapBuffer(GL_COPY_READ_BUFFER) == GL_TRUE;
        glBindBuffer(GL_COPY_READ_BUFFER, 0);
        return intact;
    };
    // Both buffers are read into local arrays before the mesh is touched, so a failure leaves it
    // as it was.
    if (!read(gpu.Vbo, vertices.data(), vertices.size() * sizeof(GpuVertex)) ||
        !read(gpu.Ibo, indices.data(), indices.size() * sizeof(uint32_t)))
        return false;
    mesh.Positions.resize(vertexCount);
    mesh.Normals.resize(vertexCount);
    mesh.Uvs.resize(vertexCount);
    mesh.Colors.resize(vertexCount);
    // Undoes PackColor channel by channel: 0.5 went out as 128 and comes back as 128 / 255, about
    // 0.502.
    for (size_t i = 0; i < vertexCount; ++i) {
        const GpuVertex& v = vertices[i];
        mesh.Positions[i] = v.position;
        mesh.Normals[i] = v.normal;
        mesh.Uvs[i] = v.uv;
        // Colours come back at the eight bits a channel the GPU keeps, which pack to the same bytes.
        mesh.Colors[i] = glm::vec4(v.color & 0xFFu, (v.color >> 8) & 0xFFu, (v.color >> 16) & 0xFFu, v.color >> 24) / 255.0f;
    }
    mesh.Indices = std::move(indices);
    return true;
}

}  // namespace Engine
