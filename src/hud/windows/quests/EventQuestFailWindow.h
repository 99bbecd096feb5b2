/*
 * Declares a window whose clicks run through three stored callbacks, so it knows nothing of
 * payments or ads itself; whoever calls PostInit decides what an answer means.
 */
#pragma once
// Reports an event quest's failure (its time ran out, or the mini-game was lost) and offers to
// go on for gems or an ad; closing declines.
#include "frame/types/EventPlace.h"
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"
#include "hud/windows/quests/EventQuestBannerProvider.h"

#include <functional>
#include <string>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Services::Economy {
class PlayerFeatures;
}

namespace Game::Runtime::UI {

class EventQuestFailWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/EventQuestFailWindow";
    static constexpr int32_t GemsPrice = 10;
    static void BuildTemplate(Engine::GameObject& root);

    using Click = std::function<void()>;
    // Can be called again to reuse the window: it replaces the texts, the banner and all three
    // callbacks. Before the first call a click does nothing.
    void PostInit(const std::string& title, const std::string& description, const Data::Configs::EventPlace& place,
                  Click gemsClick, Click adsClick, Click closeClick);

    UIButton* GemsButton() const { return _gemsButton; }
    UIButton* AdsButton() const { return _adsButton; }
    std::string Description() const;

    void GemsClick() { Run(_gemsClick); }
    void AdsClick() { Run(_adsClick); }
    void CloseClick() { Run(_closeClick); }

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Run(const Click& click) {
        // Calling an empty std::function throws, so a callback that was not set is skipped.
        if (click) click();
    }
    void RefreshAdsButton();

    // These pointers refer to widgets in the object tree and are not owned. They are null until
    // BuildTemplate fills them.
    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Image* _banner = nullptr;
    Engine::Ui::Image* _bannerIcon = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    UIButton* _gemsButton = nullptr;
    UIButton* _adsButton = nullptr;
    Gameplay::UI::Util::EventQuestBannerProvider _eventQuestBannerProvider;
    Services::Economy::PlayerFeatures* _playerFeatures = nullptr;
    Click _gemsClick, _adsClick, _closeClick;
    // Held only while the window is enabled, unlike the presses below, which OnDisable leaves
    // subscribed.
    Engine::Subscription _featuresSubscription;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
