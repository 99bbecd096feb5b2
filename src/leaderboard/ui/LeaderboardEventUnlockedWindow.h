#pragma once
// The full-screen event window of the gameplay screen: it slides in from the left over the
// world and fades away when closed. Its content is the event view, filled by the event window's
// presenter.
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/windows/IFullscreenWindow.h"

namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class LeaderboardEventUnlockedView;
class UIButton;

class LeaderboardEventUnlockedWindow final : public Engine::Component, public IFullscreenWindow {
public:
    static constexpr float OpenHideDuration = 0.3f;
    // Built hidden under `parent` (the gameplay screen), below its pop-up windows.
    static LeaderboardEventUnlockedWindow& Build(Engine::Ui::RectTransform& parent);

    Engine::Task<void> Show();
    void Close();
    Engine::Task<void> CloseAsync();

    LeaderboardEventUnlockedView& View() const { return *_view; }
    bool IsOpen() const { return _isOpen; }
    Engine::Transform& Transform() override { return transform(); }
    UIButton* CloseButton() const { return _closeButton; }
    float ContentOffsetX() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetContentOffsetX(float x);

    UIButton* _closeButton = nullptr;
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    Engine::Ui::RectTransform* _content = nullptr;
    LeaderboardEventUnlockedView* _view = nullptr;
    Engine::TweenPtr _tween;
    bool _isOpen = false;
    Engine::Subscription _closePress;
};

}  // namespace Game::Runtime::UI
