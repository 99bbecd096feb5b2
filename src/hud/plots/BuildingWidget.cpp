/*
 * Builds a progress label for a plot building and shows or hides it by construction stage. Build
 * lays the parts out hidden, and Init binds a building and subscribes to its progress. Each
 * progress event rewrites the percentage and passes the stage to SetViewWidget, which decides on
 * visibility or moves the target point.
 */
#include "hud/plots/BuildingWidget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/look/UiLook.h"

#include <cmath>
#include <string>

namespace Game::Runtime::UI {

using Gameplay::World::ConstructionStage;

BuildingWidget& BuildingWidget::Build(Engine::Ui::RectTransform& layer) {
    auto& rect = UiLook::Rect("BuildingWidget", layer, {0.5f, 0.5f}, {0.5f, 0.0f}, {150.0f, 72.0f}, {0.0f, 0.0f});
    auto& widget = rect.gameObject().AddComponent<BuildingWidget>();
    auto& container = UiLook::Rect("Container", rect, {0.5f, 0.5f}, {150.0f, 72.0f});
    UiLook::AddPanel(container, UiLook::PanelDark).RaycastTarget = false;
    auto& progress = UiLook::Rect("Progress", container, {0.5f, 0.5f}, {140.0f, 64.0f});
    widget._progressText = &UiLook::AddLabel(progress, "Text", "0%", UiLook::TextHudValue, {130.0f, 60.0f}, {0.0f, 0.0f});
    auto& lock = UiLook::Rect("Lock", container, {0.5f, 0.5f}, {56.0f, 56.0f});
    UiLook::AddIcon(lock, 3).RaycastTarget = false;
    widget._container = &container.gameObject();
    widget._progressView = &progress.gameObject();
    widget._lockView = &lock.gameObject();
    rect.gameObject().SetActive(false);
    return widget;
}

void BuildingWidget::Init(Gameplay::World::Building& building) {
    _building = Engine::Handle<Gameplay::World::Building>(building);
    _progressSubscription =
        building.ChangeProgressEvent.Subscribe([this](Gameplay::World::Building* b) { OnChangeProgress(*b); });
    _wirgetPoint = building.WidgetWorldPosition();
    if (_lockView) _lockView->SetActive(false);
    // The flag and the object are both reset to hidden before the stage is applied, so a building
    // under construction gets a real Show even when the widget is bound a second time.
    _isShown = false;
    gameObject().SetActive(false);
    SetViewWidget(building.Stage());
}

void BuildingWidget::OnChangeProgress(Gameplay::World::Building& building) {
    if (_progressText)
        _progressText->SetText(std::to_string(static_cast<int>(std::lround(building.Progress() * 100.0f))) + "%");
    SetViewWidget(building.Stage());
}

void BuildingWidget::SetViewWidget(ConstructionStage stage) {
    switch (stage) {
        case ConstructionStage::Build:
            // Progress events repeat within one stage, so Show and Hide run only when the shown
            // state has to change.
            if (!_isShown) Show();
            break;
        case ConstructionStage::Completed:
            if (_isShown) Hide();
            break;
        case ConstructionStage::Closed:
            // A closed plot only moves the point that TargetPoint returns; neither Show nor Hide
            // is called.
            if (auto* building = _building.Get()) _wirgetPoint = building->LockWidgetWorldPosition();
            break;
    }
}

}  // namespace Game::Runtime::UI
