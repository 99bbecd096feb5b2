#pragma once
// What a gem payment that falls short needs of the HUD: the not-enough-gems window, opened ahead
// of anything queued and not waited for. The HUD's presenter implements it.
namespace Game::Runtime::Services::Economy {

class INotEnoughGemsPresentation {
public:
    virtual ~INotEnoughGemsPresentation() = default;
    virtual void Show() = 0;
};

}  // namespace Game::Runtime::Services::Economy
