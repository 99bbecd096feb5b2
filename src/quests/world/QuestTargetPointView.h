#pragma once
// A pulsing ring at an order's pickup or delivery station; while shown, the HUD's quest-area
// label hangs over it ("DELIVER HERE" or "PICK UP HERE").
#include "platform/core/Component.h"

namespace Engine::Ui {
class Image;
}

namespace Game::Runtime::Gameplay::Quests {

class IQuestAreaHint;

class QuestTargetPointView final : public Engine::Component {
public:
    static constexpr const char* TemplateName = "quests/QuestPointZone";
    static constexpr const char* DestinationLabel = "<sprite=4> DELIVER HERE";
    static constexpr const char* FromLabel = "<sprite=4> PICK UP HERE";
    static void BuildTemplate(Engine::GameObject& root);

    Engine::GameObject* _root = nullptr;
    Engine::Transform* _bg = nullptr;  // the ring whose glow pulses

    void InjectDependencies(Engine::Di::Container& container) override;
    void Init(bool isDestination) { _isDestination = isDestination; }
    void ActiveView();
    void HideView();
    void Reclaim();
    bool IsDestination() const { return _isDestination; }
    bool IsShown() const;
    // The ring's alpha at a game time: 0.2 .. 0.5 and back every 0.6 s.
    static float PulseAlpha(double time);

protected:
    void Awake() override { HideView(); }
    void Update() override;

private:
    IQuestAreaHint* _questArea = nullptr;  // the HUD's hint over the area, when the scene has one
    bool _isDestination = false;
};

}  // namespace Game::Runtime::Gameplay::Quests
