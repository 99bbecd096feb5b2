#pragma once
// One rule of the idle autopilot's pass; rules run in ascending Order and act only while engaged.
namespace Game::Runtime::Gameplay::GameMode::Autopilot {
class AutopilotContext;
}

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

class IAutopilotRule {
public:
    virtual ~IAutopilotRule() = default;
    virtual int Order() const = 0;
    virtual bool TickEveryFrame() const { return false; }
    virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;
    virtual void Tick(AutopilotContext& context) = 0;
};

// The engaged flag every rule keeps.
class AutopilotRuleBase : public IAutopilotRule {
public:
    bool IsLocked() const override { return _isLocked; }
    void SetLocked(bool locked) override { _isLocked = locked; }

private:
    bool _isLocked = true;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
