#pragma once
// The location's progress bar under the counters: a star at every branch-opening quest, the
// level each one brings, and the next location's picture at the end. It hides once the location's
// quests are all done.
#include "frame/providers/LocationProgressData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>
#include <vector>

namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class Image;
class RectTransform;
}  // namespace Engine::Ui
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}

namespace Game::Runtime::UI {

class StationStatsPanelStar;
class UIProgressBarWithPercentage;

class LocationProgressView final : public Engine::Component {
public:
    using StarFactory = std::function<StationStatsPanelStar&(Engine::Ui::RectTransform& parent)>;
    static constexpr float DefaultStarScale = 1.5f;
    static constexpr float AnimationTime = 1.0f;

    UIProgressBarWithPercentage* _progressBar = nullptr;
    StarFactory _starPrefab;
    Engine::Ui::RectTransform* _sliderParent = nullptr;
    Engine::Ui::Image* _nextLocationPreview = nullptr;
    float _starHalfOffset = 0.05f;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(Data::Providers::LocationDataProvider& locations);

    void UpdateProgressBar(const Gameplay::Locations::LocationProgressData& data);
    void HideView();
    // The bar's fill for a completed count over the milestones; `clip` keeps the fill short of the
    // stars on either side of the segment.
    float CalculateProgress(int32_t count, const std::vector<int32_t>& points, bool clip) const;

    const std::vector<StationStatsPanelStar*>& Stars() const { return _sliders; }
    float Fill() const;

private:
    void CreateProgressStars(const Gameplay::Locations::LocationProgressData& data);
    StationStatsPanelStar& TakeStar();

    std::vector<StationStatsPanelStar*> _starPool;
    std::vector<StationStatsPanelStar*> _sliders;
    bool _isCreated = false;
    Data::Providers::LocationDataProvider* _locationDataProvider = nullptr;
    Engine::Subscription _progressSubscription;
    Engine::Subscription _endSubscription;
};

}  // namespace Game::Runtime::UI
