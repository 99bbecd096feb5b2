/*
 * Runs the showcase: moves the endless track each frame and makes the preview train follow it.
 * Initialize must come before Show, which builds the train on first use and later only changes its
 * skin. When the track reports a world shift, the camera and the train's particles are shifted by
 * the same amount.
 */
#include "customization/showcase/TrainShowcase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"

namespace Game::Runtime::Gameplay::Customization {

void TrainShowcase::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.Resolve<Data::Configs::MainConfig>());
}

void TrainShowcase::Initialize(Services::Items::ItemGenerator& items, std::shared_ptr<Engine::Texture> texture) {
    _items = &items;
    if (_track) {
        _track->Initialize();
        _shifted = _track->OnShifted.Subscribe([this](glm::vec3 shift) {
            if (_camera) _camera->ApplyWorldShift(shift);
            if (_train) _train->ShiftAllParticlesAsync(shift).Forget();
        });
    }
    if (_camera) _camera->SetRT(std::move(texture));
    _initialized = true;
}

// Build leaves the train null if the generator, track or config is not set; ApplySkin then does
// nothing and the next Show tries again.
void TrainShowcase::Show(Data::TrainId id) {
    if (!_train) {
        Build();
        ApplySkin(id);
        return;
    }
    if (id == _currentTrainId) return;
    ApplySkin(id);
}

void TrainShowcase::ApplySkin(Data::TrainId id) {
    if (!_train) return;
    _train->ApplySkins(id);
    _train->SetWagonsSpeed(_config ? _config->Speed : 3.0f);
    _currentTrainId = id;
}

void TrainShowcase::Build() {
    if (!_items || !_track || !_config) return;
    _track->ResetHead(_config->SpawnSlot, _config->SpawnPercent);
    // The layer is the one bit of the mask.
    int layer = 0;
    // Counts the halvings down to 1: a mask of 8 goes 4, 2, 1 and gives layer 3.
    for (int mask = _config->ShowcaseLayer; mask > 1; mask /= 2) ++layer;
    _train = &ShowcaseTrainPreview::Create(transform(), std::max(1, _config->WagonCount), layer, *_items);
    if (_camera && _train->Head()) _camera->SetTarget(&_train->Head()->transform());
    // Places the wagons at once, so they need not wait for the next Update.
    _train->Follow(*_track, _config->WagonGap, _config->BogieHalfDistance);
}

void TrainShowcase::Update() {
    if (!_initialized || !_track || !_config) return;
    // The track moves first, so the wagons sample this frame's position.
    _track->Move(_config->Speed, Engine::Time::DeltaTime(), _config->ShiftSlot, _config->ShiftPercent);
    if (!_train) return;
    _train->Follow(*_track, _config->WagonGap, _config->BogieHalfDistance);
    _train->AnimateWagons(_config->Animation.Velocity, _config->Animation.Angle, _config->Animation.HeadBobHeight);
}

}  // namespace Game::Runtime::Gameplay::Customization
