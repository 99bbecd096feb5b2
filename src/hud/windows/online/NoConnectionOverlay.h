#pragma once
// Covers the gameplay screen while the internet is gone and ads are forced on the player: a
// message, "try again" and "play offline" (which offers the ad-free purchase). A player who owns
// "no_ads" never sees it. It follows the internet watcher; an Online report always hides it.
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "shared/connectivity/InternetState.h"

namespace Engine {
namespace Di {
class Container;
}
namespace Ui {
class RectTransform;
class Text;
}  // namespace Ui
}  // namespace Engine
namespace Game::Runtime::Services::Connectivity {
class ConnectivityService;
}
namespace Game::Runtime::Services::Economy {
class AdsManager;
}

namespace Game::Runtime::Systems {
class TutorialService;
}

namespace Game::Runtime::UI {

class UIButton;
class WindowManager;

class NoConnectionOverlay final : public Engine::Component {
public:
    static constexpr float RetryDelay = 0.5f;  // s of game time before the check
    static constexpr const char* NoConnectionContext = "no_connection";

    // Builds the overlay (hidden) over the whole of `parent`.
    static NoConnectionOverlay& Build(Engine::Ui::RectTransform& parent);

    void Construct(WindowManager* windowManager, Services::Connectivity::ConnectivityService* connectivityService,
                   Services::Economy::AdsManager* adsManager);
    void InjectDependencies(Engine::Di::Container& container) override;

    // From the gameplay screen's Init: follow the watcher, set the texts.
    void Init();
    void UpdateState(Services::Connectivity::InternetState state);
    void Show();
    void Hide();
    bool IsShown() const;

    UIButton* RetryButton() const { return _retryButton; }
    UIButton* BuyNoAdsButton() const { return _buyNoAdsButton; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Task<void> RetryClick(NoConnectionOverlay* self, Engine::CancellationToken token);
    static Engine::Task<void> BuyNoAdsClick(NoConnectionOverlay* self, Engine::CancellationToken token);
    bool ShouldShow() const;

    UIButton* _retryButton = nullptr;
    UIButton* _buyNoAdsButton = nullptr;
    Engine::Ui::Text* _text = nullptr;
    WindowManager* _windowManager = nullptr;
    Services::Connectivity::ConnectivityService* _connectivityService = nullptr;
    Services::Economy::AdsManager* _adsManager = nullptr;
    Engine::Subscription _stateSubscription;
    Engine::Subscription _tutorialSubscription;
    Systems::TutorialService* _tutorialService = nullptr;
    Engine::Subscription _retrySubscription;
    Engine::Subscription _buySubscription;
};

}  // namespace Game::Runtime::UI
