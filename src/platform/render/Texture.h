#pragma once
// CPU-side pictures and the textures made from them. The renderer uploads a texture when its
// version changes and keeps the GPU name in `GpuHandle`; render targets have no pixels on the CPU.
// A picture has four channels (RGBA) or one (coverage, sampled as red: glyph atlases).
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
    // A copy shares no GPU state: it is uploaded on its own.
    Texture(const Texture& other)
        : LinearFilter(other.LinearFilter),
          Repeat(other.Repeat),
          Mipmaps(other.Mipmaps),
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
        _format = other._format;
        _image = other.GetImage();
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
    int Height() const { return _renderTarget ? _rtHeight : _image.Height; }
    // The pixels, with whatever is still to be drawn into them (DrawBeforeRead) drawn first.
    const Image& GetImage() const {
        if (_beforeRead) [[unlikely]] {
            const auto draw = std::move(_beforeRead);
            _beforeRead = nullptr;
            draw();
        }
        return _image;
    }
    // The pixels as they are, for writing; bumps the version: re-uploaded before the next draw.
    Image& EditImage() {
        ++_version;
        return _image;
    }
    // Work that draws into the pixels (through EditImage), done when the pixels are next read,
    // so that pictures nobody shows are never drawn; replaces the work set before (null: none).
    void DrawBeforeRead(std::function<void()> draw) { _beforeRead = std::move(draw); }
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

    // Renderer-owned GPU state.
    uint32_t GpuHandle = 0;
    uint32_t GpuFramebuffer = 0;
    uint32_t GpuDepth = 0;
    uint64_t GpuVersion = 0;
    uint32_t GpuContext = 0;  // which renderer made the names; another one uploads afresh
    uint32_t GpuSampler = 0;  // the sampling the GPU texture was last set up with
    uint32_t GpuMsaaFramebuffer = 0;  // multisampled render targets draw here and resolve
    uint32_t GpuMsaaColor = 0;
    // Set by the renderer: frees a dying texture's GPU names.
    static inline void (*s_releaseGpu)(const Texture&) = nullptr;

private:
    Image _image;
    mutable std::function<void()> _beforeRead;
    std::string _name;
    uint64_t _version = 1;
    bool _renderTarget = false;
    int _rtWidth = 0;
    int _rtHeight = 0;
    RenderTargetFormat _format;
};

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
