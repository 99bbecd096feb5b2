/*
 * Runs the start of the app in a fixed order. Awake applies device settings, Start repeats the
 * depth check if it had no answer and launches Boot, and Boot runs the loading operations, loads
 * the saved state, reports the start and opens the next level. Construct must have filled the
 * pointers before Start, since Boot uses them unchecked.
 */
#include "composition/boot/AppStartup.h"

#include "platform/app/Haptics.h"

#include "economy/ads/IAdSdk.h"
#include "composition/boot/operations/LoadGameSDKOperation.h"
#include "composition/boot/operations/ResetTempGameValuesOperation.h"
#include "shared/time/TimeExtensions.h"
#include "frame/settings/GameSettings.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <exception>
#include <optional>

namespace Game::Runtime::Boot {

void AppStartup::Construct(Engine::Di::Container& container, Services::Scenes::SceneService& sceneService,
                           LoadingOperations::LoadingScreenProvider& loadingScreenProvider,
                           Services::SaveLoad::Repository& repository) {
    _container = &container;
    _sceneService = &sceneService;
    _loadingScreenProvider = &loadingScreenProvider;
    _repository = &repository;
}

void AppStartup::Awake() {
    if (auto* eventSystem = _eventSystem.Get()) Engine::SceneManager::DontDestroyOnLoad(*eventSystem);
    Engine::Time::SetTargetFrameRate(120);
    Engine::Screen::SetNeverSleep(true);
    // Device vibration is set up before the player's haptics switch is read.
    Engine::Haptics::Init();
    Data::GameSettings::Init();
    CheckDepthTextureSupport();
}

void AppStartup::Start() {
    // One second attempt only; if there is still no answer, the depth texture setting stays as it
    // was.
    if (_depthCheckPending) CheckDepthTextureSupport();
    // Nobody awaits the task, so Boot gets a handle instead of this and can tell when the
    // component has been destroyed.
    Boot(Engine::Handle<AppStartup>(this)).Forget();
}

LoadingOperations::LoadingQueue AppStartup::GetLoadingOperations() {
    LoadingOperations::LoadingQueue queue;
    // The queue runs front to back, so the SDK step finishes or fails before the temporary values
    // are reset. The SDK is resolved here, while the queue is built.
    queue.push(std::make_shared<LoadingOperations::LoadGameSDKOperation>(_container->Resolve<Services::Ads::IAdSdk>()));
    queue.push(std::make_shared<LoadingOperations::ResetTempGameValuesOperation>());
    return queue;
}

void AppStartup::CheckStatedGame() {
    // From here on the game clock never runs back, not even across a restart.
    Util::Extensions::TimeExtensions::StartFromSavedMark();
    _repository->LoadState();
    // Must follow LoadState, because a launch counts as the first when no state is present after
    // loading.
    const bool firstLaunch = !_repository->IsHasState();
    Services::Analytics::GameAnalyticsService::Instance().OnGameStart(firstLaunch);
}

void AppStartup::CheckDepthTextureSupport() {
    try {
        // The answer has three cases: empty means not known yet and sets the pending flag, false
        // turns the depth texture off, true changes nothing. An exception is logged and does not
        // stop the boot.
        const std::optional<bool> supported = Engine::Renderer::SupportsFloatRedTarget();
        // The window's renderer sets up after the boot scene is made: asked again at Start.
        _depthCheckPending = !supported.has_value();
        if (supported && !*supported) {
            Engine::RenderSettings::Current().RequiresDepthTexture = false;
            Engine::Log::Info("[AppStartup] No single-channel float targets on this device: no depth texture");
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("[AppStartup] CheckDepthTextureSupport: {}", e.what());
    }
}

Engine::Task<void> AppStartup::Boot(Engine::Handle<AppStartup> self) {
    // The services outlive the boot scene; the component itself is gone once "Game" is loaded.
    auto& loadingScreen = *self->_loadingScreenProvider;
    auto& sceneService = *self->_sceneService;
    co_await loadingScreen.Load(self->GetLoadingOperations());
    // The component may have been destroyed during the wait, so the handle is tested before
    // members are touched again.
    if (!self) co_return;
    self->CheckStatedGame();
    co_await sceneService.LoadNextGameLevelAsync();
}

}  // namespace Game::Runtime::Boot
