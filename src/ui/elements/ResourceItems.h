#pragma once
// Resource lines of the windows and the station menu: a station's produce in the level-up
// window, an amount in a reward window, and the collected-against-needed line of build costs
// with its tick once enough is collected.
#include "frame/types/ResourceCost.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string>

namespace Engine {
struct Sprite;
class GameObject;
}  // namespace Engine
namespace Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

// The sprite of a resource type (the resource sheet of the atlas; coins and gems have their own).
const Engine::Sprite* ResourceSprite(int32_t resourceType);

class LevelUpStationResource final : public Engine::Component {
public:
    void SetParts(Engine::Ui::Image* icon, Engine::Ui::Text* text);
    void SetStation(int32_t produce, const std::string& stationName);

private:
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Text* _text = nullptr;
};

class ResourceRewardItem final : public Engine::Component {
public:
    void SetParts(Engine::Ui::Image* icon, Engine::Ui::Text* countText);
    void SetResource(const Data::Configs::ResourceCost& cost);

private:
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Text* _countText = nullptr;
};

class UIResourceItem final : public Engine::Component {
public:
    struct Parts {
        Engine::Ui::Image* Icon = nullptr;
        Engine::Ui::Text* Text = nullptr;
        Engine::GameObject* CompletedIcon = nullptr;
        Engine::Ui::Text* CompletedText = nullptr;  // the amount beside the tick
        Engine::GameObject* TextContainer = nullptr;
        std::array<glm::vec4, 2> TextColors{glm::vec4(0.9f, 0.25f, 0.2f, 1.0f), glm::vec4(0.2f, 0.6f, 0.15f, 1.0f)};
        Engine::Ui::Button* Search = nullptr;
        Engine::GameObject* SearchIcon = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetIcon(int32_t resourceType);
    void SetText(int64_t available, int64_t required, bool shortText, int32_t resourceType);
    void SetText(const Data::Configs::ResourceCost& cost, bool enough);
    // What the search button reveals; the quests' info provider shows it once it exists.
    void SetInfoProviderObject(std::function<void()> reveal) { _reveal = std::move(reveal); }
    int IconChanges() const { return _iconChanges; }

protected:
    void Awake() override;

private:
    void OnItemClick();

    Parts _parts;
    int32_t _index = -1;
    std::function<void()> _reveal;
    Engine::Subscription _click;
    int _iconChanges = 0;
};

}  // namespace Game::Runtime::UI
