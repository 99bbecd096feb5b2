#pragma once
// A particle effect handed out by the effect factory.
namespace Game::Runtime::Gameplay::VFX {

class IVfxItem {
public:
    virtual ~IVfxItem() = default;
    virtual void Play() = 0;
};

}  // namespace Game::Runtime::Gameplay::VFX
