#pragma once
// Celebrates a level-up of the location: the new level, the stations of the rail line that just
// opened (or the next location, when the exit opened), the rewards, and the choice between the
// rewards five times over (for gems, or free for an ad) and the plain rewards. It only shows and
// forwards the two presses; the level-up flow pays.
#include "frame/config/ConfigRecord.h"
#include "frame/types/LocationID.h"
#include "frame/types/ResourceCost.h"
#include "frame/types/ResourceType.h"
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class LevelUpWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/LevelUpWindow";
    static void BuildTemplate(Engine::GameObject& root);

    struct StationData {
        Runtime::Data::ResourceType Produce = Runtime::Data::ResourceType::Coin;
        std::string Name;
    };

    // What one level-up shows; a gem price of 0 or less makes the multiply button free by ad.
    class Data {
    public:
        Data(int32_t level, std::vector<Runtime::Data::Configs::ResourceCost> rewards, int32_t multiplier, int32_t gemsPrice)
            : Level(level), Rewards(std::move(rewards)), Multiplier(multiplier), GemsPrice(gemsPrice) {}
        virtual ~Data() = default;
        int32_t Level;
        std::vector<Runtime::Data::Configs::ResourceCost> Rewards;
        int32_t Multiplier;
        int32_t GemsPrice;
    };
    class StationsData final : public Data {
    public:
        StationsData(int32_t level, std::vector<Runtime::Data::Configs::ResourceCost> rewards,
                     std::vector<StationData> stations, int32_t multiplier, int32_t gemsPrice)
            : Data(level, std::move(rewards), multiplier, gemsPrice), Stations(std::move(stations)) {}
        std::vector<StationData> Stations;
    };
    class LocationData final : public Data {
    public:
        LocationData(int32_t level, std::vector<Runtime::Data::Configs::ResourceCost> rewards,
                     Runtime::Data::Configs::SpriteRef preview, Runtime::Data::LocationID locationId, int32_t multiplier,
                     int32_t gemsPrice)
            : Data(level, std::move(rewards), multiplier, gemsPrice), LocationPreview(std::move(preview)),
              LocationID(locationId) {}
        Runtime::Data::Configs::SpriteRef LocationPreview;
        Runtime::Data::LocationID LocationID;
    };

    void PostInit(const Data& data, std::function<void()> clickMultiply, std::function<void()> noThanks);
    // Where the reward icons take off.
    glm::vec3 RewardPosition() const;

    UIButton* MultiplyButton() const { return _multiplyRewardButton; }
    Engine::Ui::Button* NoThanksButton() const { return _noThanksButton; }
    int32_t RewardItemsCount() const;
    int32_t StationRowsCount() const;

protected:
    void OnCreated() override;
    void OnInit() override {}

private:
    void ClickMultiply();
    void ClickNoThanks();

    Engine::Ui::Text* _levelText = nullptr;
    Engine::Ui::RectTransform* _stationsContainer = nullptr;
    Engine::GameObject* _locationContainer = nullptr;
    Engine::Ui::Image* _locationPreview = nullptr;
    Engine::Ui::Text* _locationNameText = nullptr;
    Engine::Ui::RectTransform* _resourceRewardsContainer = nullptr;
    UIButton* _multiplyRewardButton = nullptr;
    Engine::Ui::Button* _noThanksButton = nullptr;
    Engine::Ui::Text* _levelUpText = nullptr;
    Engine::Ui::Text* _nowAvailableText = nullptr;
    Engine::Ui::Text* _newText = nullptr;
    Engine::Ui::Text* _rewardsText = nullptr;
    Engine::Ui::Text* _rewardXText = nullptr;
    Engine::Ui::Text* _noThanksText = nullptr;

    std::function<void()> _multiplyClick;
    std::function<void()> _noThanksClick;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
