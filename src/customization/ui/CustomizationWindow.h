#pragma once
// The depot: a full-screen window of the gameplay screen with the skin grid and the preview
// panel. Sound effects are muted while it is open.
#include "platform/core/Component.h"
#include "platform/render/Texture.h"
#include "ui/windows/IFullscreenWindow.h"

#include <memory>

namespace Game::Runtime::UI {

class SkinPreviewPanel;
class TrainDepotView;
class UIButton;

class CustomizationWindow final : public Engine::Component, public IFullscreenWindow {
public:
    UIButton* _closeButton = nullptr;
    TrainDepotView* Depot = nullptr;
    SkinPreviewPanel* Preview = nullptr;

    void SetRT(std::shared_ptr<Engine::Texture> texture);
    void Show();
    void Hide();
    bool IsOpen() const { return _isOpen; }
    Engine::Transform& Transform() override { return transform(); }

    Engine::Event<> CloseClicked;

protected:
    void Awake() override;
    void OnDestroy() override { _close.Reset(); }

private:
    bool _isOpen = false;
    Engine::Subscription _close;
};

}  // namespace Game::Runtime::UI
