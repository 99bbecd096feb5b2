#pragma once
// The progress picture of an incident's mini-game on the quest panel: a title printed letter by
// letter and a picture that fills as the player scores hits, with a short pulse when the
// mini-game is won. One kind per incident.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/util/TextPrinter.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::Quests {

class BaseCutsceneProgressView : public Engine::Component {
public:
    static constexpr float PrintDelay = 0.02f;
    static constexpr float PulseDuration = 0.7f;

    Engine::Ui::Text* _titleText = nullptr;

    void SetTitle(const std::string& text);
    virtual void SetProgress(float value) = 0;
    virtual Engine::Task<void> FinalAnimationAsync();
    virtual void Reclaim();

    Engine::Event<BaseCutsceneProgressView*> OnReclaimEvent;

protected:
    void Awake() override { OnCreated(); }
    virtual void OnCreated() {}
    void OnDestroy() override;
    // Scales a transform to 1.2 and back over the pulse time; a killed pulse leaves scale 1.
    Engine::Task<void> Pulse(Engine::Transform& target);
    Engine::CancellationToken Lifetime() const;

    std::unique_ptr<UI::Util::TextPrinter> _printer = std::make_unique<UI::Util::TextPrinter>();
    std::vector<Engine::TweenPtr> _pulses;
};

// The fire shrinks as hits land; a tick shows when it is out.
class CutsceneFireProgressView final : public BaseCutsceneProgressView {
public:
    Engine::Ui::Image* _fireImage = nullptr;
    Engine::Ui::Image* _completedIcon = nullptr;
    void SetProgress(float value) override;
    Engine::Task<void> FinalAnimationAsync() override;
};

// The lights come on one by one.
class CutsceneElectricProgressView final : public BaseCutsceneProgressView {
public:
    struct LightView {
        Engine::Ui::Image* OnView = nullptr;
        Engine::Ui::Image* OffView = nullptr;
    };
    std::vector<LightView> _lights;
    void SetProgress(float value) override;
    Engine::Task<void> FinalAnimationAsync() override;
    int LitCount() const;

protected:
    void OnCreated() override;
};

// The two halves of the handcuffs close, the left during the first half of the progress.
class CutsceneThiefProgressView final : public BaseCutsceneProgressView {
public:
    struct HandcuffPart {
        Engine::Ui::RectTransform* View = nullptr;
    };
    HandcuffPart _leftHandcuffPart;
    HandcuffPart _rightHandcuffPart;
    Engine::Transform* _handcuffRoot = nullptr;
    void SetProgress(float value) override;
    Engine::Task<void> FinalAnimationAsync() override;
    static float LeftAngle(float value);
    static float RightAngle(float value);

protected:
    void OnCreated() override;
};

// Bandage lines fill one after another.
class CutsceneStationInjuryProgressView final : public BaseCutsceneProgressView {
public:
    struct BandageLine {
        Engine::Ui::Image* View = nullptr;
        float Min = 0.0f;
        float Max = 0.0f;
    };
    std::vector<Engine::Ui::Image*> _bandageLines;
    std::vector<BandageLine> _viewLines;
    void SetProgress(float value) override;
    Engine::Task<void> FinalAnimationAsync() override;
    // The fill a line moves to for a progress.
    static float LineFill(const BandageLine& line, float value);

protected:
    void OnCreated() override;

private:
    std::vector<Engine::TweenPtr> _fills;
};

// A cargo strip slides across.
class CutsceneCraneProgressView final : public BaseCutsceneProgressView {
public:
    Engine::Ui::RectTransform* _bg = nullptr;
    void SetProgress(float value) override;
    Engine::Task<void> FinalAnimationAsync() override;
    static float SlideX(float value);

private:
    Engine::TweenPtr _tween;
};

}  // namespace Game::Runtime::Gameplay::Quests
