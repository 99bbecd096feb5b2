/*
 * Keeps a location's progress bar and its milestone stars in step with the provider's reports.
 * Construct subscribes to the reports and then replays the current one; the first report with
 * milestones builds the stars and sets the fill, and later ones refresh both. Star positions and
 * the fill come from the same CalculateProgress, so they share one scale.
 */
#include "hud/LocationProgressView.h"

#include "frame/providers/LocationDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "hud/StationStatsPanelStar.h"
#include "ui/look/UiLook.h"
#include "flow/ui/LocationPreviews.h"

#include <algorithm>

namespace Game::Runtime::UI {

void LocationProgressView::InjectDependencies(Engine::Di::Container& container) {
    if (auto* locations = container.TryResolve<Data::Providers::LocationDataProvider>()) Construct(*locations);
}

void LocationProgressView::Construct(Data::Providers::LocationDataProvider& locations) {
    _locationDataProvider = &locations;
    _progressSubscription = locations.OnChangeLocationProgressEvent.Subscribe(
        [this](const Gameplay::Locations::LocationProgressData& data) { UpdateProgressBar(data); });
    _endSubscription = locations.OnEndQuests.Subscribe([this] { HideView(); });
    // The location may have reported its progress before the HUD was injected.
    UpdateProgressBar(locations.GetLocationProgressData());
}

void LocationProgressView::HideView() { gameObject().SetActive(false); }

// Each milestone segment gets an equal share of the bar, however many units it spans, and the fill
// is linear inside it. The points must ascend, since the scan stops at the first one above the
// count. With points {10, 30} and count 10, i is 1 and the plain result is 0.5; clipped with an
// offset of 0.05, the segment runs from 0.55 to 0.95 and the result is 0.55.
float LocationProgressView::CalculateProgress(int32_t count, const std::vector<int32_t>& points, bool clip) const {
    const size_t n = points.size();
    size_t i = 0;
    while (i < n && count >= points[i]) ++i;
    // Reached with the last milestone met, and also with no points at all: both give a full bar.
    if (i == n) return 1.0f;
    const float a = i == 0 ? 0.0f : static_cast<float>(points[i - 1]);
    const float b = static_cast<float>(points[i]);
    float start = static_cast<float>(i) / static_cast<float>(n);
    float end = static_cast<float>(i + 1) / static_cast<float>(n);
    if (clip) {
        if (i > 0) start += _starHalfOffset;
        end -= _starHalfOffset;
    }
    const float t = b > a ? std::clamp((static_cast<float>(count) - a) / (b - a), 0.0f, 1.0f) : 1.0f;
    return start + t * (end - start);
}

float LocationProgressView::Fill() const { return _progressBar ? _progressBar->FillProgress() : 0.0f; }

void LocationProgressView::UpdateProgressBar(const Gameplay::Locations::LocationProgressData& data) {
    // Stars are built from the first report that has milestones.
    if (!_isCreated) {
        // An empty report leaves _isCreated false, so the next one gets another chance to build.
        if (!data.Points.empty()) CreateProgressStars(data);
        return;
    }
    for (auto* star : _sliders) star->SetCompleted(data.Completed >= star->units);
    if (_progressBar) _progressBar->SetProgressImmediately(CalculateProgress(data.Completed, data.Points, true));
}

StationStatsPanelStar& LocationProgressView::TakeStar() {
    for (auto* star : _starPool)
        if (!star->gameObject().ActiveSelf()) return *star;
    auto& star = _starPrefab(*_sliderParent);
    _starPool.push_back(&star);
    return star;
}

void LocationProgressView::CreateProgressStars(const Gameplay::Locations::LocationProgressData& data) {
    if (!_starPrefab || !_sliderParent) return;
    int32_t level = data.StartLevel + 2;
    const float width = _sliderParent->SizeDelta().x;
    for (int32_t p : data.Points) {
        auto& star = TakeStar();
        // Activation marks the star as taken: TakeStar hands out the first inactive one, so a star
        // left inactive would be returned again for the next milestone.
        star.gameObject().SetActive(true);
        // Unclipped, a milestone lands on its segment's end. Subtracting 0.5 makes that an offset
        // from the middle: for {10, 30} and a width of 400, x is 0 and then 200.
        const float fraction = CalculateProgress(p, data.Points, false);
        auto* rect = star.gameObject().GetComponent<Engine::Ui::RectTransform>();
        if (rect) rect->SetAnchoredPosition({(fraction - 0.5f) * width, 0.0f});
        star.transform().SetLocalScale(glm::vec3(1.0f));
        star.units = p;
        star.SetCompleted(data.Completed >= p);
        star.SetLevel(level);
        _sliders.push_back(&star);
        ++level;
    }
    if (!_sliders.empty()) _sliders.back()->ShowEndPiece();
    if (_progressBar) _progressBar->SetProgressImmediately(CalculateProgress(data.Completed, data.Points, true));
    if (_nextLocationPreview && !data.NextLocationIcon.empty())
        if (const auto* sprite = LocationPreviews::GetSquare(data.NextLocationIcon, data.NextLocationID))
            _nextLocationPreview->SetSprite(sprite);
    _isCreated = true;
}

}  // namespace Game::Runtime::UI
