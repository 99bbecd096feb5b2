#pragma once
// The location's resources down the left edge, under the coins: one row per kind the location
// holds, newest kinds near the top, the first three in view and a toggle that opens up to six.
// It is also where resource reward icons land.
#include "frame/types/ResourceCost.h"
#include "frame/types/ResourceType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "ui/rewardfly/IUIResourceRewardTarget.h"

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <vector>

namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class Button;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace Engine::Ui
namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}
namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements {
class ResourcesUIItem;
}

namespace Game::Runtime::UI {

class ResourcesStatsViewPanel final : public Engine::Component, public IUIResourceRewardTarget {
public:
    using Row = App::Scripts::Runtime::Gameplay::UI::HUD::Elements::ResourcesUIItem;
    // Makes one row under the content (the row template).
    using RowFactory = std::function<Row&(Engine::Ui::RectTransform& content)>;

    Engine::Event<glm::vec3> OnListEndPositionChanged;

    RowFactory _itemPrefab;
    float _rowHeight = 84.0f;
    Engine::Ui::RectTransform* _content = nullptr;
    Engine::Ui::ScrollRect* _scrollRect = nullptr;
    Engine::Ui::Button* _toggleButton = nullptr;
    Engine::Ui::RectTransform* _toggleHolder = nullptr;  // stands under the last visible row
    Engine::Ui::VerticalLayoutGroup* _layoutGroup = nullptr;
    Engine::Ui::RectTransform* _scrollRectTransform = nullptr;
    Engine::Ui::RectTransform* _endAnchor = nullptr;
    Engine::Ui::RectTransform* _coinsRect = nullptr;
    Engine::Ui::RectTransform* _panelContent = nullptr;  // shown while the remote flag allows
    int collapsedCount = 3;
    int expandedMaxCount = 6;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(Data::Providers::TrainStatsDataProvider& stats);

    void UpdateList(const std::vector<Data::Configs::ResourceCost>& resources);
    void OnUpdateResource(Data::ResourceType type);
    void ToggleExpand();
    void EnsureResourceIsVisible(Data::ResourceType type);
    glm::vec3 GetResourcePosition(Data::ResourceType type);
    glm::vec3 GetPositionForType(Data::ResourceType type) override;

    int MaxVisibleItems() const { return _expanded ? expandedMaxCount : collapsedCount; }
    bool Expanded() const { return _expanded; }
    size_t RowCount() const { return _items.size(); }
    Row* RowOf(Data::ResourceType type) const;
    // The row's place among the shown rows, top first; -1 without a row.
    int RowIndex(Data::ResourceType type) const;
    float ListHeight() const;

protected:
    void OnDestroy() override;

private:
    void RemoteConfigChanged();
    void UpdateListInternal(const std::vector<Data::ResourceType>& types);
    void UpdateScrollViewHeight();
    int AmountOf(Data::ResourceType type) const;

    // What the last layout of the list was made for. Every coin change reaches the panel with
    // nothing for it to show; while these stay the same the rows stand where they were laid out.
    struct LaidOut {
        size_t Rows = 0;
        bool Expanded = false;
        bool Toggle = false;
        bool Shown = false;
        bool operator==(const LaidOut&) const = default;
    };
    LaidOut CurrentLayoutState() const;

    Data::Providers::TrainStatsDataProvider* _stats = nullptr;
    std::map<Data::ResourceType, Row*> _items;
    std::map<Data::ResourceType, int> _lastAmounts;
    std::vector<Data::ResourceType> _resourcesToUpdate;
    bool _expanded = false;
    std::optional<LaidOut> _laidOut;
    Engine::Subscription _listSubscription;
    Engine::Subscription _resourceSubscription;
    Engine::Subscription _remoteSubscription;
    Engine::Subscription _toggleSubscription;
};

}  // namespace Game::Runtime::UI
