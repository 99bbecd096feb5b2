#pragma once
// One reward as the event's windows, rows and milestone bar show it: an icon with its amount on
// a small inset tile; a resource pack also lists its resources in a tooltip.
#include "frame/config/EventReward.h"
#include "frame/types/ResourceCost.h"
#include "platform/core/Component.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::UI::Util {
class UIResourcesTooltip;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardItem final : public Engine::Component {
public:
    // A tile under `parent`; the short form has no pack tooltip.
    static EventRewardItem& Create(Engine::Ui::RectTransform& parent, bool shortForm);

    const Data::Configs::EventReward& BoundReward() const { return _boundReward; }
    void Bind(const Data::Configs::EventReward& reward) { _boundReward = reward; }

    // Icons are sprite names of the atlas; a rich-text sprite index stands in for a missing one.
    void SetSkin(const std::string& icon);
    void SetResource(const std::string& icon, const std::string& text, int fallbackIndex = -1);
    void SetTimed(const std::string& icon, const std::string& label) { SetResource(icon, label); }
    void SetPack(const std::string& icon, int32_t count);
    void FillPack(const std::vector<Data::Configs::ResourceCost>& costs, float height);
    void ShowPackTooltip();
    void CollectResourceIconPositions(std::vector<glm::vec3>& positions) const;

    const std::string& IconName() const { return _iconName; }
    const std::string& CountText() const;
    bool HasPack() const { return _hasPack; }
    size_t PackLines() const { return _resourceIcons.size(); }

private:
    void SetIcon(const std::string& icon, int fallbackIndex);

    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Text* _countText = nullptr;
    UI::Util::UIResourcesTooltip* _packTooltip = nullptr;
    std::vector<Engine::Ui::RectTransform*> _resourceIcons;
    bool _hasPack = false;
    Data::Configs::EventReward _boundReward;
    std::string _iconName;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
