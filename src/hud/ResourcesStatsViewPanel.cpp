/*
 * Shows the train's resources as a list of rows that can be expanded and scrolled. A reported list
 * is filtered down to the types whose amount changed, their rows are created or updated, and then
 * the list is resized and its end position announced to listeners. _lastAmounts serves both as the
 * filter's memory and as the source of the shown amounts. Asking for a resource's position can
 * also add or move a row, while coins are kept out of the list and use their own rect.
 */
#include "hud/ResourcesStatsViewPanel.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/elements/ResourcesUIItem.h"
#include "ui/rewardfly/ResourceIconProvider.h"

#include <algorithm>

namespace Game::Runtime::UI {

using Data::ResourceType;
using Services::RemoteConfig::RemoteConfigService;

void ResourcesStatsViewPanel::InjectDependencies(Engine::Di::Container& container) {
    if (auto* stats = container.TryResolve<Data::Providers::TrainStatsDataProvider>()) Construct(*stats);
}

void ResourcesStatsViewPanel::Construct(Data::Providers::TrainStatsDataProvider& stats) {
    _stats = &stats;
    _listSubscription = stats.ChangeResourcesAmountEvent.Subscribe(
        [this](const std::vector<Data::Configs::ResourceCost>& list) { UpdateList(list); });
    _resourceSubscription = stats.OnUpdateResourceEvent.Subscribe([this](ResourceType type) { OnUpdateResource(type); });
    if (_toggleButton) _toggleSubscription = _toggleButton->OnClick.Subscribe([this] { ToggleExpand(); });
    _remoteSubscription = RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { RemoteConfigChanged(); });
    // Run once by hand, so the content's visibility is right without waiting for a config change.
    RemoteConfigChanged();
}

// The event is static and can outlive the panel whose pointer the handler captures, so the
// subscription is let go here.
void ResourcesStatsViewPanel::OnDestroy() { _remoteSubscription = {}; }

void ResourcesStatsViewPanel::RemoteConfigChanged() {
    if (_panelContent) _panelContent->gameObject().SetActive(RemoteConfigService::ShowResources());
}

int ResourcesStatsViewPanel::AmountOf(ResourceType type) const { return _stats ? _stats->Resources.Get(type) : 0; }

// A type seen for the first time counts as changed, even at amount 0. After that, a remembered 5
// reported as 5 is skipped, while a 7 is queued and remembered. Types absent from the list keep
// their rows and amounts.
void ResourcesStatsViewPanel::UpdateList(const std::vector<Data::Configs::ResourceCost>& resources) {
    _resourcesToUpdate.clear();
    for (const auto& cost : resources) {
        if (cost.Type == ResourceType::Coin) continue;
        auto last = _lastAmounts.find(cost.Type);
        if (last != _lastAmounts.end() && last->second == cost.Amount) continue;
        _resourcesToUpdate.push_back(cost.Type);
        _lastAmounts[cost.Type] = cost.Amount;
    }
    // Called even with no changes, because the layout itself may be out of date.
    UpdateListInternal(_resourcesToUpdate);
}

void ResourcesStatsViewPanel::UpdateListInternal(const std::vector<ResourceType>& types) {
    if (types.empty() && _laidOut && *_laidOut == CurrentLayoutState()) {
        // Nothing to lay out again; the ad buttons below still hear where the list ends.
        OnListEndPositionChanged.Invoke(_endAnchor ? _endAnchor->transform().Position() : transform().Position());
        return;
    }
    // Walked backwards because each hidden row moves to the same place: if two are out of view,
    // the second type goes to index 1 first, then the first type takes index 1 and pushes it to 2.
    // The report's order is kept.
    for (auto it = types.rbegin(); it != types.rend(); ++it) {
        const ResourceType type = *it;
        Row* row = RowOf(type);
        if (!row) {
            if (!_itemPrefab || !_content) continue;
            row = &_itemPrefab(*_content);
            row->SetIcon(ResourceIconProvider::Get(type));
            _items[type] = row;
        }
        // A row out of view moves up to second place, so a changed amount is seen.
        const int index = row->transform().GetSiblingIndex();
        // Sibling indices start at 0, so with three visible rows index 2 is still in view and
        // passes -1, while index 3 is the first to be moved.
        row->SetAmount(_lastAmounts.count(type) ? _lastAmounts[type] : AmountOf(type), index >= MaxVisibleItems() ? 1 : -1);
    }
    const bool toggle = static_cast<int>(_items.size()) > collapsedCount;
    if (_toggleHolder)
        _toggleHolder->gameObject().SetActive(toggle);
    else if (_toggleButton)
        _toggleButton->gameObject().SetActive(toggle);
    UpdateScrollViewHeight();
}

void ResourcesStatsViewPanel::OnUpdateResource(ResourceType type) {
    if (Row* row = RowOf(type)) row->BobAnim();
}

void ResourcesStatsViewPanel::ToggleExpand() {
    _expanded = !_expanded;
    if (_toggleButton) {
        auto& t = _toggleButton->transform();
        const glm::vec3 s = t.LocalScale();
        t.SetLocalScale({s.x, _expanded ? -std::abs(s.y) : std::abs(s.y), s.z});
    }
    UpdateScrollViewHeight();
    if (!_expanded && _scrollRect) _scrollRect->SetVerticalNormalizedPosition(1.0f);
}

// Index -1 means no row yet; that case and a row beyond the visible ones both go through
// UpdateListInternal, which creates or moves it. The amount is remembered first, so a later report
// of the same amount is not taken as a change.
void ResourcesStatsViewPanel::EnsureResourceIsVisible(ResourceType type) {
    if (type == ResourceType::Coin) return;
    const int index = RowIndex(type);
    if (index >= 0 && index < MaxVisibleItems()) return;
    if (!_lastAmounts.count(type)) _lastAmounts[type] = AmountOf(type);
    UpdateListInternal({type});
}

// May change the list and its layout before answering, unlike GetPositionForType, which just reads
// the row where it stands.
glm::vec3 ResourcesStatsViewPanel::GetResourcePosition(ResourceType type) {
    if (type == ResourceType::Coin) return _coinsRect ? _coinsRect->transform().Position() : transform().Position();
    EnsureResourceIsVisible(type);
    if (Row* row = RowOf(type)) return row->ResourcePosition();
    return transform().Position();
}

glm::vec3 ResourcesStatsViewPanel::GetPositionForType(ResourceType type) {
    if (Row* row = RowOf(type)) return row->ResourcePosition();
    return transform().Position();
}

ResourcesStatsViewPanel::Row* ResourcesStatsViewPanel::RowOf(ResourceType type) const {
    auto it = _items.find(type);
    return it == _items.end() ? nullptr : it->second;
}

int ResourcesStatsViewPanel::RowIndex(ResourceType type) const {
    Row* row = RowOf(type);
    return row ? row->transform().GetSiblingIndex() : -1;
}

// Three visible rows of height 50 with spacing 10 and padding 5 above and below give 10 * 2 + 5 +
// 5 + 50 * 3 = 180; a peeking row adds 0.7 * 50 = 35. An empty list is 0 high, without padding.
float ResourcesStatsViewPanel::ListHeight() const {
    const int n = static_cast<int>(_items.size());
    const int v = MaxVisibleItems();
    const float s = _layoutGroup ? _layoutGroup->Spacing : 0.0f;
    const float top = _layoutGroup ? _layoutGroup->Pad.Top : 0.0f;
    const float bottom = _layoutGroup ? _layoutGroup->Pad.Bottom : 0.0f;
    // Part of the next row peeks out while there is more to scroll to.
    const float peek = _expanded && n > expandedMaxCount ? 0.7f : 0.0f;
    const int m = std::min(n, v);
    if (m == 0) return 0.0f;
    return s * static_cast<float>(m - 1) + top + bottom + _rowHeight * (static_cast<float>(m) + peek);
}

// Everything that makes a finished layout stale without an amount changing. Visibility is part of
// it so that a list laid out while hidden is laid out again on the first update after it is shown.
ResourcesStatsViewPanel::LaidOut ResourcesStatsViewPanel::CurrentLayoutState() const {
    const bool toggle = _toggleHolder ? _toggleHolder->gameObject().ActiveSelf()
                                      : _toggleButton && _toggleButton->gameObject().ActiveSelf();
    const Engine::GameObject& shown = _content ? _content->gameObject() : gameObject();
    return {_items.size(), _expanded, toggle, shown.ActiveInHierarchy()};
}

// The toggle's visibility must be settled before this call, as it decides where the list ends. At
// height 180 the holder sits at -186 and the end anchor at -248, or at -180 with the holder hidden
// or absent.
void ResourcesStatsViewPanel::UpdateScrollViewHeight() {
    const float height = ListHeight();
    if (_scrollRectTransform) _scrollRectTransform->SetSizeDelta({_scrollRectTransform->SizeDelta().x, height});
    const bool toggle = _toggleHolder && _toggleHolder->gameObject().ActiveSelf();
    if (_toggleHolder) _toggleHolder->SetAnchoredY(-height - 6.0f);
    if (_endAnchor) _endAnchor->SetAnchoredY(-height - (toggle ? 68.0f : 0.0f));
    if (_scrollRect) _scrollRect->Vertical = static_cast<int>(_items.size()) > expandedMaxCount;
    if (_content) Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    if (_scrollRectTransform) Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_scrollRectTransform);
    // Recorded after the rebuild and before the event, so listeners read the anchor's new position
    // and a nested update finds the layout current.
    _laidOut = CurrentLayoutState();
    OnListEndPositionChanged.Invoke(_endAnchor ? _endAnchor->transform().Position() : transform().Position());
}

}  // namespace Game::Runtime::UI
