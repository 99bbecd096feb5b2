#pragma once
// The showcase scene's director: the endless track, the preview train of the selected skin and
// the camera that films it into the depot's picture.
#include "customization/showcase/EndlessTrack.h"
#include "customization/showcase/ShowcaseCamera.h"
#include "customization/showcase/ShowcaseTrainPreview.h"
#include "frame/config/MainConfig.h"

namespace Game::Runtime::Gameplay::Customization {

class TrainShowcase : public Engine::Component {
public:
    // The scene scope's record; the showcase reads only its showcase part.
    void Construct(const Data::Configs::MainConfig& config) { _config = &config.ShowcaseTrainConfig; }
    void InjectDependencies(Engine::Di::Container& container) override;

    EndlessTrack* _track = nullptr;
    ShowcaseCamera* _camera = nullptr;

    void Initialize(Services::Items::ItemGenerator& items, std::shared_ptr<Engine::Texture> texture);
    void Show(Data::TrainId id);
    ShowcaseTrainPreview* Train() const { return _train; }
    Data::TrainId CurrentTrainId() const { return _currentTrainId; }

protected:
    void Update() override;

private:
    void Build();
    void ApplySkin(Data::TrainId id);

    const Data::Configs::ShowcaseTrainConfig* _config = nullptr;
    Services::Items::ItemGenerator* _items = nullptr;
    ShowcaseTrainPreview* _train = nullptr;
    Data::TrainId _currentTrainId = Data::TrainId::L1;
    bool _initialized = false;
    Engine::Subscription _shifted;
};

}  // namespace Game::Runtime::Gameplay::Customization
