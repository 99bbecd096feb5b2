#pragma once
// The locomotive: follows its spline, turns the accelerate flag into a velocity ramp v in [0, 1],
// sets the follower's speed to v times the final speed every frame, and keeps the ordered chain
// of wagons coupled behind it (the last wagon leads when reversed).
#include "frame/config/TrainConfig.h"
#include "frame/constants/SpecialWagonType.h"
#include "platform/core/Event.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineTypes.h"
#include "train/wagons/BaseWagonController.h"
#include "train/wagons/ITrainWagon.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Game::Runtime::Gameplay::Train {

class TrainController;
class TrainAudioHandler;
class TrainJunctionInteractor;
class WagonController;
class SpecialWagonController;
class TrainWorldInteractor;
namespace Stats {
class TrainStatsService;
}

class HeadWagonController : public BaseWagonController, public ITrainWagon {
public:
    static constexpr float IDLE_SPEED_MULTIPLIER_A = 1.0f;
    static constexpr float IDLE_SPEED_MULTIPLIER_B = 1.2f;
    // The development panel's skin switch cycles the first nine skins; the depot offers them all.
    static constexpr int32_t MAX_SKIN_COUNT = 9;
    static constexpr float TailExtraOffset = 1.7f;

    bool IsSpecialWagon() const override { return false; }

    void Init(TrainId trainID, const Data::Configs::TrainConfig::EngineConfig& config, TrainController* train,
              Stats::TrainStatsService* trainStats);
    // The engine ramp this locomotive drives by; the development panel tunes it live.
    Data::Configs::TrainConfig::EngineConfig& EngineSettings() { return _config; }

    // ---- Driving ----
    void AddAccelerate() { _isAccelerate = true; }
    void ResetAccelerate() { _isAccelerate = false; }
    void FastStop();
    void OnUpdate();

    // ---- Rails ----
    void SetPath(Engine::SplineComputer* spline);
    void SetPathProgress(float percent);
    void SetDirection(Engine::SplineDirection direction);

    // ---- Chain ----
    void AddPassengerWagonToTail(WagonController& wagon, bool isAnimated);
    void AddSpecialWagon(SpecialWagonController& wagon, bool isAnimated);
    void TryRemoveSpecialWagonsByType(Data::SpecialWagonType type);
    void RefreshAllTrain(bool isAnimated);
    void RefreshTailOffsets();
    void RefreshPassengerViewWagons();
    void UpdateFrontWagon();
    void ToggleDirection();
    // Keeps the junction interactor at the leading end of the train, facing the way it runs.
    void PlaceJunctionInteractor();
    TrainJunctionInteractor* JunctionInteractor() const { return _trainJunctionInteractor; }

    // ---- Looks ----
    void ApplySkin(TrainId id);
    void SwitchNextSkin();
    void PumpAllWagonView();
    void SetActiveSpeedVfx(bool active);
    void SetActiveAutopilotSpeedVfx(bool active);
    void SetActiveTapFeverVfx(bool active);
    // A freshly coupled train swells once and settles, car by car.
    void PlayRefreshVfx(BaseWagonController& wagon);
    void SendSpeedEvent(int32_t speed, float progress) { ChangeSpeedValueEvent(progress, speed); }

    // The effects of the train template: the speed booster's trail, the autopilot's trail and the
    // locomotive's own tap-fever sparks.
    Engine::ParticleSystem* _speedParticles = nullptr;
    Engine::ParticleSystem* _autopilotSpeedParticles = nullptr;
    Engine::ParticleSystem* _tapFeverParticles = nullptr;

    // ---- Reads ----
    BaseWagonController* FrontWagon() const { return _frontWagon; }
    BaseWagonController* BackWagon() const;
    glm::vec3 FrontPoint() const;
    glm::vec3 FrontForward() const;
    glm::vec3 BackPoint() const;
    glm::vec3 GetFrontPointInDirection(const glm::vec3& direction) const;
    Engine::SplineFollower* Follower() const { return _follower; }
    const std::vector<BaseWagonController*>& AllWagons() const { return _allWagons; }
    // Counts the changes of every train's wagon list, a train made anew included: a reader that
    // kept a list's wagons still has them while the list and the count are the ones it kept.
    static uint64_t WagonsRevision() { return _wagonsRevision; }
    int32_t AllWagonCount() const { return static_cast<int32_t>(_allWagons.size()); }
    std::vector<BaseWagonController*> PassengerWagons() const;
    // The same, added to `out`.
    void AppendPassengerWagons(std::vector<BaseWagonController*>& out) const;
    bool IsMoving() const override { return _trainVelocity > 0.0f; }
    bool IsAlive() const override { return _isAlive; }
    float CurrentWorldSpeed() const;
    float Speed() const { return CalculateFinalSpeed(); }
    bool Reverse() const { return _reverse; }
    float Velocity() const { return _trainVelocity; }
    bool IsAccelerating() const { return _isAccelerate; }
    float AddictiveSpeedProgress() const { return _addictiveSpeedProgress; }
    TrainId SkinId() const { return _trainID; }
    bool IsSpeedVfxActive() const { return _speedVfx; }
    bool IsAutopilotSpeedVfxActive() const { return _autopilotVfx; }
    bool IsTapFeverVfxActive() const { return _tapFeverActive; }

    Engine::Event<float, int32_t> ChangeSpeedValueEvent;  // progress, speed
    Engine::Event<bool> DirectionToggled;                  // reversed
    Engine::Event<BaseWagonController*> OnChangeFrontWagon;

protected:
    void Awake() override;
    void OnDestroy() override {
        _isAlive = false;
        ++_wagonsRevision;
    }

private:
    void AddWagon(BaseWagonController& wagon);
    float CalculateFinalSpeed() const;
    void CalculateAddictiveSpeedProgress(float deltaTime);
    void SeatTrail(Engine::ParticleSystem* trail, bool active);

    BaseWagonController* _frontWagon = nullptr;
    TrainJunctionInteractor* _trainJunctionInteractor = nullptr;
    bool _isAlive = false;
    Engine::SplineFollower* _follower = nullptr;
    static inline uint64_t _wagonsRevision = 0;
    std::vector<BaseWagonController*> _allWagons;
    std::deque<BaseWagonController*> _passengerWagons;
    Data::Configs::TrainConfig::EngineConfig _config;
    TrainAudioHandler* _trainAudioHandler = nullptr;
    TrainController* _train = nullptr;
    // The train's face to the world, handed to every car at coupling.
    TrainWorldInteractor* _interactor = nullptr;
    Stats::TrainStatsService* _trainStats = nullptr;
    TrainId _trainID = TrainId::L1;
    float _trainVelocity = 0.0f;
    bool _isAccelerate = false;
    float _addictiveSpeedProgress = 0.0f;
    bool _reverse = false;
    bool _tapFeverActive = false;
    bool _speedVfx = false;
    bool _autopilotVfx = false;
};

}  // namespace Game::Runtime::Gameplay::Train
