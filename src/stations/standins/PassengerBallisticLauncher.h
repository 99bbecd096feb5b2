#pragma once
// Stand-in for the passengers' jump between platform and seats until the real launcher exists:
// keeps its launch setting and throws nobody.
namespace Game::Runtime::Gameplay::Stations {

class PassengerBallisticLauncher final {
public:
    explicit PassengerBallisticLauncher(float launchSetting) : _launchSetting(launchSetting) {}
    float LaunchSetting() const { return _launchSetting; }

private:
    float _launchSetting;
};

}  // namespace Game::Runtime::Gameplay::Stations
