#pragma once
// What a time warp yields: one item per reward, popping in one after the other, and a Collect
// button that fades in once they all stand. Collect names where each item sits, so its icons fly
// from there.
#include "economy/timewarp/RewardPlacement.h"
#include "frame/types/ResourceCost.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/windows/BaseUIWindow.h"

#include <utility>
#include <vector>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class TimeWarpRewardWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/TimeWarpRewardWindow";
    static constexpr float FadeDuration = 0.35f;
    static constexpr float MoveOffset = 100.0f;
    static constexpr float StepDelay = 0.2f;
    static constexpr float ItemStagger = 0.1f;
    static constexpr float ItemDuration = 0.5f;
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit(const std::vector<Data::Configs::ResourceCost>& rewards);
    // When the Collect button comes in, for n items shown.
    static float CollectButtonStart(size_t items) {
        return 2.0f * StepDelay + ItemStagger * static_cast<float>(items) + ItemDuration;
    }
    // Each remembered item with where it stands now.
    std::vector<Services::Economy::RewardPlacement> CurrentPlacements() const;
    size_t ItemCount() const { return _entries.size(); }
    bool IsCollectPressable() const;

    Engine::Event<const std::vector<Services::Economy::RewardPlacement>&> OnCollectEvent;

protected:
    void OnInit() override;
    void OnCreated() override;

private:
    void Clear();
    void PlayShow();
    void OnCollect();
    Engine::Ui::RectTransform& MakeItem(const Data::Configs::ResourceCost& cost);

    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    Engine::Ui::RectTransform* _titleRect = nullptr;
    Engine::Ui::RectTransform* _rewardsContainer = nullptr;
    UIButton* _collectButton = nullptr;
    std::vector<std::pair<Data::Configs::ResourceCost, Engine::Ui::RectTransform*>> _entries;
    std::vector<Engine::Ui::RectTransform*> _itemRects;
    Engine::TweenPtr _showSequence;
    Engine::Subscription _collect;
};

}  // namespace Game::Runtime::UI
