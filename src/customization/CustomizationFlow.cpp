/*
 * Drives the depot as two coroutines, OpenAsync and CloseAsync, which share one busy flag so that
 * they cannot overlap. Opening loads the showcase, hands its texture to the presenter and then
 * turns the gameplay view off; closing undoes this in CloseAsync once the scene is unloaded. The
 * presenter's events feed back the selected train and the wish to close.
 */
#include "customization/CustomizationFlow.h"

#include "customization/showcase/TrainShowcase.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"

namespace Game::Runtime::Gameplay::Customization {

CustomizationFlow::CustomizationFlow(ShowcaseSceneLoader& loader, IMainCameraGate& mainCameraGate,
                                     RenderTextureGenerator& generator, Services::Items::ItemGenerator& itemGenerator,
                                     CustomizationPresenter& presenter, GameplayLightGate& gameplayLightGate,
                                     const Data::Configs::MainConfig& config)
    : _loader(loader),
      _mainCameraGate(mainCameraGate),
      _renderTextureGenerator(generator),
      _itemGenerator(itemGenerator),
      _presenter(presenter),
      _gameplayLightGate(gameplayLightGate),
      _showcaseTrainConfig(config.ShowcaseTrainConfig) {}

void CustomizationFlow::Initialize() {
    _showcaseRT = _renderTextureGenerator.Generate(RenderTextureSettings::ForShowcase());
    _subscriptions += _presenter.TrainSelected.Subscribe([this](TrainId id) {
        // Remembered even with no showcase loaded, so the next open starts with this train.
        _currentSelectedSkin = id;
        if (_showcase) _showcase->Show(id);
    });
    _subscriptions += _presenter.CloseRequested.Subscribe([this] { CloseAsync(_scope.Token()).Forget(); });
}

void CustomizationFlow::Dispose() {
    // Cancelled first, so an open or close still waiting on the loader stops at its token check
    // instead of touching the window and gates.
    _scope.Cancel();
    _subscriptions.Clear();
    _showcaseRT.reset();
}

void CustomizationFlow::OnOpen() { OpenAsync(_scope.Token()).Forget(); }

Engine::Task<void> CustomizationFlow::OpenAsync(Engine::CancellationToken token) {
    // A second press during loading, or while the scene is loaded, ends here.
    if (_isBusy || _loader.IsLoaded()) co_return;
    _isBusy = true;
    TrainShowcase* showcase = co_await _loader.LoadAsync();
    // The gameplay scene may have ended while the showcase loaded.
    if (token.IsCancellationRequested()) co_return;
    _showcase = showcase;
    if (_showcase) {
        _showcase->Initialize(_itemGenerator, _showcaseRT);
        _showcase->Show(_currentSelectedSkin);
    } else {
        Engine::Log::Error("[CustomizationFlow] The showcase scene has no TrainShowcase");
    }
    _presenter.Present(_showcaseRT);
    _mainCameraGate.SetCameraActive(false);
    _gameplayLightGate.SetEnabled(false);
    auto& settings = Engine::RenderSettings::Current();
    // Saved before the overwrite below, because CloseAsync puts this value back.
    _previousShadowDistance = settings.ShadowDistance;
    settings.ShadowDistance = _showcaseTrainConfig.ShowCaseShadowDistance;
    _isBusy = false;
}

Engine::Task<void> CustomizationFlow::CloseAsync(Engine::CancellationToken token) {
    if (_isBusy || !_loader.IsLoaded()) co_return;
    _isBusy = true;
    // Dropped before the unload starts, so a selection made meanwhile cannot reach a showcase that
    // is going away.
    _showcase = nullptr;
    co_await _loader.UnloadAsync();
    if (token.IsCancellationRequested()) co_return;
    _mainCameraGate.SetCameraActive(true);
    _gameplayLightGate.SetEnabled(true);
    Engine::RenderSettings::Current().ShadowDistance = _previousShadowDistance;
    _presenter.Close();
    _isBusy = false;
}

}  // namespace Game::Runtime::Gameplay::Customization
