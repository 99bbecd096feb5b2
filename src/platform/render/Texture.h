#pragma once
// CPU-side pictures and the textures made from them. The renderer uploads a texture when its
// version changes and keeps the GPU name in `GpuHandle`; render targets have no pixels on the CPU.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;  // Width * Height * 4, rows top to bottom

    uint8_t* Pixel(int x, int y) { return &Rgba[(static_cast<size_t>(y) * Width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &Rgba[(static_cast<size_t>(y) * Width + x) * 4]; }
};

class Texture {
public:
    explicit Texture(Image image, std::string name = {}) : _image(std::move(image)), _name(std::move(name)) {}
    // A copy shares no GPU state: it is uploaded on its own.
    Texture(const Texture& other)
        : LinearFilter(other.LinearFilter),
          _image(other._image),
          _name(other._name),
          _renderTarget(other._renderTarget),
          _rtWidth(other._rtWidth),
          _rtHeight(other._rtHeight) {}
    Texture& operator=(const Texture& other) {
        if (this == &other) return *this;
        if ((GpuHandle || GpuFramebuffer || GpuDepth) && s_releaseGpu) s_releaseGpu(*this);
        GpuHandle = GpuFramebuffer = GpuDepth = GpuContext = 0;
        GpuVersion = 0;
        LinearFilter = other.LinearFilter;
        _image = other._image;
        _name = other._name;
        _renderTarget = other._renderTarget;
        _rtWidth = other._rtWidth;
        _rtHeight = other._rtHeight;
        ++_version;
        return *this;
    }
    ~Texture() {
        if ((GpuHandle || GpuFramebuffer || GpuDepth) && s_releaseGpu) s_releaseGpu(*this);
    }
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, std::string name = {});

    int Width() const { return _renderTarget ? _rtWidth : _image.Width; }
    int Height() const { return _renderTarget ? _rtHeight : _image.Height; }
    const Image& GetImage() const { return _image; }
    Image& EditImage() {  // bumps the version: re-uploaded before the next draw
        ++_version;
        return _image;
    }
    uint64_t Version() const { return _version; }
    bool IsRenderTarget() const { return _renderTarget; }
    void Resize(int width, int height) {  // render targets only
        _rtWidth = width;
        _rtHeight = height;
        ++_version;
    }
    const std::string& Name() const { return _name; }
    bool LinearFilter = true;

    // Renderer-owned GPU state.
    uint32_t GpuHandle = 0;
    uint32_t GpuFramebuffer = 0;
    uint32_t GpuDepth = 0;
    uint64_t GpuVersion = 0;
    uint32_t GpuContext = 0;  // which renderer made the names; another one uploads afresh
    // Set by the renderer: frees a dying texture's GPU names.
    static inline void (*s_releaseGpu)(const Texture&) = nullptr;

private:
    Image _image;
    std::string _name;
    uint64_t _version = 1;
    bool _renderTarget = false;
    int _rtWidth = 0;
    int _rtHeight = 0;
};

inline std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, std::string name) {
    auto t = std::make_shared<Texture>(Image{}, std::move(name));
    t->_renderTarget = true;
    t->_rtWidth = width;
    t->_rtHeight = height;
    return t;
}

}  // namespace Engine
