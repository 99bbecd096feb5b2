#pragma once
// CPU-side pictures and the textures made from them. The renderer uploads a texture when its
// version changes and keeps the GPU name in `GpuHandle`; render targets have no pixels on the CPU.
// A picture has four channels (RGBA) or one (coverage, sampled as red: glyph atlases).
// A texture that knows how to make its pixels again (decode its file, paint, rasterise: SetRemake)
// lets them go once the GPU has them; whoever reads them next (a new context, a CPU reader) gets
// them made again. Patches draw into part of it without sending the whole picture again.
#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;  // Width * Height * Channels, rows top to bottom
    int Channels = 4;           // 4 (RGBA) or 1

    uint8_t* Pixel(int x, int y) { return &Rgba[(static_cast<size_t>(y) * Width + x) * Channels]; }
    const uint8_t* Pixel(int x, int y) const { return &Rgba[(static_cast<size_t>(y) * Width + x) * Channels]; }
    bool Valid() const {
        return Width > 0 && Height > 0 && (Channels == 1 || Channels == 4) &&
               Rgba.size() == static_cast<size_t>(Width) * static_cast<size_t>(Height) * static_cast<size_t>(Channels);
    }
};

// What a render target holds: its colour format, the depth bits of its depth buffer (0, 16 or 24)
// and the samples of multisampling (1: none; drawn multisampled and resolved into the texture
// where the context allows that many, else fewer).
enum class RenderTargetColor { Rgba8, Rgb565, Rgba16F };
struct RenderTargetFormat {
    RenderTargetColor Color = RenderTargetColor::Rgba8;
    int DepthBits = 24;
    int Samples = 1;
    bool operator==(const RenderTargetFormat&) const = default;
};

class Texture {
public:
    explicit Texture(Image image, std::string name = {}) : _image(std::move(image)), _name(std::move(name)) {}
    // A copy shares no GPU state: it is uploaded on its own, and keeps its pixels (how the
    // original makes its own again may not fit the copy).
    Texture(const Texture& other)
        : LinearFilter(other.LinearFilter),
          Repeat(other.Repeat),
          Mipmaps(other.Mipmaps),
          UvScale(other.UvScale),
          _image(other.GetImage()),
          _name(other._name),
          _renderTarget(other._renderTarget),
          _rtWidth(other._rtWidth),
          _rtHeight(other._rtHeight),
          _format(other._format) {}
    Texture& operator=(const Texture& other) {
        if (this == &other) return *this;
        if ((GpuHandle || GpuFramebuffer || GpuDepth || GpuMsaaFramebuffer || GpuMsaaColor) && s_releaseGpu) s_releaseGpu(*this);
        GpuHandle = GpuFramebuffer = GpuDepth = GpuContext = GpuSampler = GpuMsaaFramebuffer = GpuMsaaColor = 0;
        GpuVersion = 0;
        LinearFilter = other.LinearFilter;
        Repeat = other.Repeat;
        Mipmaps = other.Mipmaps;
        UvScale = other.UvScale;
        _format = other._format;
        _image = other.GetImage();
        _remake = nullptr;
        _dropped = false;
        _patches.clear();
        _name = other._name;
        _renderTarget = other._renderTarget;
        _rtWidth = other._rtWidth;
        _rtHeight = other._rtHeight;
        ++_version;
        return *this;
    }
    ~Texture() {
        if ((GpuHandle || GpuFramebuffer || GpuDepth || GpuMsaaFramebuffer || GpuMsaaColor) && s_releaseGpu) s_releaseGpu(*this);
    }
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, std::string name = {});
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, RenderTargetFormat format,
                                                       std::string name = {});

    int Width() const { return _renderTarget ? _rtWidth : _image.Width; }
    int Channels() const { return _image.Channels; }
    int Height() const { return _renderTarget ? _rtHeight : _image.Height; }
    // The pixels, with whatever is still to be drawn into them (DrawBeforeRead) drawn first.
    const Image& GetImage() const {
        if (_dropped) [[unlikely]]
            Remake();
        if (_beforeRead) [[unlikely]] {
            const auto draw = std::move(_beforeRead);
            _beforeRead = nullptr;
            draw();
        }
        return _image;
    }
    // The pixels as they are, for writing; bumps the version: re-uploaded before the next draw.
    Image& EditImage() {
        if (_dropped) Remake();
        ++_version;
        _patches.clear();
        return _image;
    }

    // Gives a picture (not a render target) a new size, keeping what it holds at the top left:
    // an atlas that outgrew its pixels. Re-uploaded whole, or, when only the GPU holds the
    // pixels, grown there (nothing is made again).
    void Grow(int width, int height);
    // The size an atlas takes for `used` pixels of its `room`: the smallest power of two, or
    // with `rows`, the used rows rounded up to a step of 64 (a power of two below that).
    static int FitSize(int used, int room, bool rows) {
        int n = 8;
        while (n < used && n < 64) n *= 2;
        if (n < used) n = rows ? (used + 63) / 64 * 64 : n;
        while (!rows && n < used) n *= 2;
        return std::max(1, std::min(n, room));
    }

    // How to make the pixels again; set by whoever can (a file's loader, an atlas). Without one
    // the pixels stay on the CPU.
    void SetRemake(std::function<Image()> remake) { _remake = std::move(remake); }
    bool CanRemake() const { return static_cast<bool>(_remake); }
    // Whether the pixels are on the CPU now (false once dropped, until read again).
    bool HoldsPixels() const { return !_dropped; }
    // The renderer's call once the GPU has the pixels: frees them when they can be made again
    // and nothing is still to be drawn into them. Keeps the size. True when they went.
    bool DropPixels() {
        if (_dropped || !_remake || _renderTarget || _beforeRead || KeepPixels) return false;
        _dropped = true;
        std::vector<uint8_t>().swap(_image.Rgba);
        return true;
    }
    // Pixels some CPU reader needs each time: never dropped.
    bool KeepPixels = false;

    // Draws `picture` (of the texture's channels) at x, y: into the pixels when they are held,
    // and to the GPU copy by itself when there is one, so that a small change does not send the
    // whole picture again. A dropped texture's remake must draw it too.
    void Patch(int x, int y, Image picture);
    struct PendingPatch {
        int X = 0, Y = 0;
        Image Picture;
    };
    // Renderer: the patches for the GPU copy, taken once.
    std::vector<PendingPatch> TakePatches() { return std::move(_patches); }
    bool HasPatches() const { return !_patches.empty(); }

    // Work that draws into the pixels (through EditImage), done when the pixels are next read,
    // so that pictures nobody shows are never drawn; replaces the work set before (null: none).
    // The pixels count as changed at once: the renderer reads them again before its next draw.
    void DrawBeforeRead(std::function<void()> draw) {
        if (draw) ++_version;
        _beforeRead = std::move(draw);
    }
    bool HasDrawBeforeRead() const { return static_cast<bool>(_beforeRead); }
    uint64_t Version() const { return _version; }
    bool IsRenderTarget() const { return _renderTarget; }
    void Resize(int width, int height) {  // render targets only
        _rtWidth = width;
        _rtHeight = height;
        ++_version;
    }
    const std::string& Name() const { return _name; }
    const RenderTargetFormat& Format() const { return _format; }
    void SetFormat(const RenderTargetFormat& format) {  // render targets only; remade before the next draw
        _format = format;
        ++_version;
    }
    bool LinearFilter = true;
    // Sampling: repeat wrapping (tiled pictures, moving stripes) instead of clamping to the edge,
    // and a mipmap chain for pictures drawn smaller than they are. Read at each draw.
    bool Repeat = false;
    bool Mipmaps = false;
    // UVs of this texture may be given in a larger space than its pixels (an atlas that holds
    // less than its room): drawing multiplies them by this.
    glm::vec2 UvScale{1.0f};

    // Renderer-owned GPU state.
    uint32_t GpuHandle = 0;
    uint32_t GpuFramebuffer = 0;
    uint32_t GpuDepth = 0;
    uint64_t GpuVersion = 0;
    uint32_t GpuContext = 0;  // which renderer made the names; another one uploads afresh
    uint32_t GpuSampler = 0;  // the sampling the GPU texture was last set up with
    uint32_t GpuMsaaFramebuffer = 0;  // multisampled render targets draw here and resolve
    uint32_t GpuMsaaColor = 0;
    int GpuWidth = 0, GpuHeight = 0;  // of the uploaded picture
    // Set by the renderer: frees a dying texture's GPU names.
    static inline void (*s_releaseGpu)(const Texture&) = nullptr;

private:
    void Remake() const;

    mutable Image _image;
    mutable bool _dropped = false;
    std::function<Image()> _remake;
    std::vector<PendingPatch> _patches;
    mutable std::function<void()> _beforeRead;
    std::string _name;
    uint64_t _version = 1;
    bool _renderTarget = false;
    int _rtWidth = 0;
    int _rtHeight = 0;
    RenderTargetFormat _format;
};

inline void Texture::Remake() const {
    _dropped = false;
    Image made = _remake();
    if (made.Width == _image.Width && made.Height == _image.Height && made.Channels == _image.Channels && made.Valid()) {
        _image = std::move(made);
        return;
    }
    // A remake that no longer matches (the file changed, a bug) must not change the size the
    // UVs were made for: an empty picture of the same size instead.
    _image.Rgba.assign(static_cast<size_t>(std::max(_image.Width, 0)) * static_cast<size_t>(std::max(_image.Height, 0)) *
                           static_cast<size_t>(_image.Channels),
                       0);
}

inline void Texture::Grow(int width, int height) {
    if (_renderTarget || width <= 0 || height <= 0 || (width == _image.Width && height == _image.Height)) return;
    if (_dropped && GpuHandle && GpuVersion == _version && width >= _image.Width && height >= _image.Height) {
        // The renderer grows its copy (GpuWidth/GpuHeight tell it from what); patches still go.
        _image.Width = width;
        _image.Height = height;
        return;
    }
    ++_version;
    _patches.clear();
    if (!_dropped && !_image.Rgba.empty()) {
        Image grown;
        grown.Width = width;
        grown.Height = height;
        grown.Channels = _image.Channels;
        grown.Rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(grown.Channels), 0);
        const int rows = std::min(height, _image.Height);
        const size_t row = static_cast<size_t>(std::min(width, _image.Width)) * static_cast<size_t>(_image.Channels);
        for (int y = 0; y < rows && _image.Valid(); ++y) std::copy_n(_image.Pixel(0, y), row, grown.Pixel(0, y));
        _image = std::move(grown);
        return;
    }
    // Nothing held: the pixels are made (or remade) at the new size when first read.
    _image.Width = width;
    _image.Height = height;
}

inline void Texture::Patch(int x, int y, Image picture) {
    if (!picture.Valid() || picture.Channels != _image.Channels || x < 0 || y < 0 || x + picture.Width > _image.Width ||
        y + picture.Height > _image.Height)
        return;
    if (!_dropped && _image.Valid()) {
        const size_t row = static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Channels);
        for (int j = 0; j < picture.Height; ++j) std::copy_n(picture.Pixel(0, j), row, _image.Pixel(x, y + j));
    }
    // Only a GPU copy of these very pixels takes a patch; any other is uploaded whole anyway.
    if (!GpuHandle || GpuVersion != _version) {
        ++_version;  // no current GPU copy to patch: sent whole (made again when dropped)
        return;
    }
    size_t queued = picture.Rgba.size();
    for (const auto& p : _patches) queued += p.Picture.Rgba.size();
    constexpr size_t kMaxQueued = size_t{4} << 20;  // a renderer that stopped drawing: send it whole later
    if (queued > kMaxQueued) {
        _patches.clear();
        ++_version;
        return;
    }
    _patches.push_back({x, y, std::move(picture)});
}

inline std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, std::string name) {
    auto t = std::make_shared<Texture>(Image{}, std::move(name));
    t->_renderTarget = true;
    t->_rtWidth = width;
    t->_rtHeight = height;
    return t;
}

inline std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, RenderTargetFormat format,
                                                            std::string name) {
    auto t = CreateRenderTarget(width, height, std::move(name));
    t->_format = format;
    return t;
}

}  // namespace Engine
