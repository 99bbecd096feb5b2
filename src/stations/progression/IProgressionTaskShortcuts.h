#pragma once
// The paid shortcuts of a build task as the game flow offers them: the window that skips a
// running countdown and the one that fetches missing resources. The build task asks; the game
// flow's payment system answers (and calls back SkipTimer, ApplyGetResources or
// InstantUpgradeApply when paid).
namespace Game::Runtime::Gameplay::Stations {

class ProgressionTask;

class IProgressionTaskShortcuts {
public:
    virtual ~IProgressionTaskShortcuts() = default;
    virtual void OpenSkipTimer(ProgressionTask& task) = 0;
    virtual void OpenGetResources(ProgressionTask& task) = 0;
    // The instant upgrade by rewarded ad: allowed now (not for owners of the no-ads pass, and not
    // again within the cooldown), and its ad, which completes the task once it has paid.
    virtual bool CanShowInstantUpgradeReward() const { return false; }
    virtual void ShowInstantUpgrade(ProgressionTask& task) { (void)task; }
    // The player owns the no-ads pass.
    virtual bool SkipRewardedAds() const { return false; }
};

}  // namespace Game::Runtime::Gameplay::Stations
