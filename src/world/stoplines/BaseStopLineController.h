#pragma once
// A stop line before a station, a fuel station or a level crossing. Hidden until the player's
// train comes close heading toward it; then it shows on the side the train comes from, and a
// standstill with the train's front close enough to the line pays the accuracy bonus. Either way
// it fades out again.
#include "frame/config/MainConfigLoader.h"
#include "frame/config/StopLineConfig.h"
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace Game::Runtime::Gameplay::Train {
class TrainWorldInteractor;
}

namespace Game::Runtime::Gameplay::World {

class StopLineTrigger;

enum class StopLineType : int32_t { Station = 0, FuelStation = 1, RailwayCrossing = 2 };
enum class StopLineResult : int32_t { Success = 0, FailBefore = 1, FailAfter = 2, Skip = 3 };

class BaseStopLineController : public Engine::Component {
public:
    // The line belongs to an opened station or an active crossing (quest navigation reads it).
    bool IsOpened = false;
    // A stop anywhere counts as a stop at the line; cleared at every approach.
    bool OverrideStopDetection = false;

    float _trainDetectDistanceSqr = 100.0f;
    float _minTrainDistanceToHide = 5.0f;
    Data::Configs::StopLineConfig _config;
    std::string _stopLineID = "StopLineID";
    StopLineType _stopLineType = StopLineType::Station;
    bool _isInvertDirection = false;
    StopLineTrigger* _trigger = nullptr;

    // The stop tolerances every line of the world uses (config/scene/stop_line.json); a file that
    // is missing or broken gives one error line and the built-in tolerances.
    static constexpr const char* ConfigFile = "config/scene/stop_line.json";
    static Data::Configs::StopLineConfig LoadConfig(const Data::Configs::MainConfigLoader::TextReader& read);

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(Train::TrainWorldInteractor* train) { _train = train; }
    void Init(const glm::vec4& color);
    glm::vec4 Color() const { return _color; }
    bool IsInitialized() const { return _initialized; }

    void ShowStopLine();
    void HideStopLine(bool isImmediately);
    StopLineType Type() const { return _stopLineType; }
    virtual float ShiftOffset() const = 0;
    void SendAnalytics(StopLineResult) { _isSetResult = true; }

    bool IsTrainDetected() const { return _isTrainDetected; }
    bool IsWaiting() const { return _waiting; }
    bool CanDetectTrain() const { return _isCanDetectTrain; }
    StopLineTrigger* Trigger() const { return _trigger; }

    // One frame of detection and of the wait for a stop (the frame update runs it).
    void Tick(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

    Train::TrainWorldInteractor* _train = nullptr;

private:
    void ShiftLine();
    bool IsTrainRight() const;
    void StartWaitProcess();
    void StopWaitProcess();
    void WaitStopTrainProcess();
    bool IsTrainNear() const;
    bool IsTrainBeforeStopLine() const;
    void CheckStopResult();
    bool IsTrainAccuracyStopSuccess();

    glm::vec4 _color{1.0f};
    bool _initialized = false;
    glm::vec3 _detectDirToTrain{0.0f};
    bool _waiting = false;
    bool _waitFirstFrame = false;
    bool _isBeforeStopLine = false;
    bool _isCanDetectTrain = false;
    float _activeTime = 0.0f;
    bool _isTrainDetected = false;
    bool _isSetResult = false;
    bool _isLineTriggeredOnTrain = false;
};

// A free-standing stop line (fuel stations, crossings): its line sits a fixed distance aside.
class SimpleStopLineController final : public BaseStopLineController {
public:
    float _centerOffset = 0.0f;
    float ShiftOffset() const override { return _centerOffset; }
};

// A station's stop line: the longer the train, the further out its line.
class StationStopLineController final : public BaseStopLineController {
public:
    float _wagonSize = 5.0f;
    float ShiftOffset() const override;
};

}  // namespace Game::Runtime::Gameplay::World
