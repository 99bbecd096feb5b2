#pragma once
// Opens and closes the depot: loads the showcase scene next to the game, films the preview train
// into the depot's picture and switches the gameplay camera and sun off while it is open.
#include "customization/CustomizationPresenter.h"
#include "customization/IMainCameraGate.h"
#include "customization/showcase/GameplayLightGate.h"
#include "customization/showcase/RenderTextureGenerator.h"
#include "customization/showcase/ShowcaseSceneLoader.h"

namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::Gameplay::Customization {

class TrainShowcase;

class CustomizationFlow final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    CustomizationFlow(ShowcaseSceneLoader& loader, IMainCameraGate& mainCameraGate, RenderTextureGenerator& generator,
                      Services::Items::ItemGenerator& itemGenerator, CustomizationPresenter& presenter,
                      GameplayLightGate& gameplayLightGate, const Data::Configs::MainConfig& config);

    void Initialize() override;
    void Dispose() override;

    // The HUD button's press; nothing while the depot is open, opening or closing.
    void OnOpen();
    bool IsOpen() const { return _loader.IsLoaded() && !_isBusy; }
    bool IsBusy() const { return _isBusy; }
    const std::shared_ptr<Engine::Texture>& RenderTexture() const { return _showcaseRT; }
    TrainShowcase* Showcase() const { return _showcase; }

private:
    Engine::Task<void> OpenAsync(Engine::CancellationToken token);
    Engine::Task<void> CloseAsync(Engine::CancellationToken token);

    ShowcaseSceneLoader& _loader;
    IMainCameraGate& _mainCameraGate;
    RenderTextureGenerator& _renderTextureGenerator;
    Services::Items::ItemGenerator& _itemGenerator;
    CustomizationPresenter& _presenter;
    GameplayLightGate& _gameplayLightGate;
    const Data::Configs::ShowcaseTrainConfig& _showcaseTrainConfig;
    TrainShowcase* _showcase = nullptr;
    std::shared_ptr<Engine::Texture> _showcaseRT;
    TrainId _currentSelectedSkin = TrainId::L1;
    bool _isBusy = false;
    float _previousShadowDistance = 0.0f;
    Engine::SubscriptionBag _subscriptions;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Gameplay::Customization
