/*
 * Takes a stop line from the train's approach to the verdict on its stop. Tick measures the
 * distance to the train's front, and an approach calls ShowStopLine, which shifts the line, shows
 * it and starts the wait. The wait ends when a standstill near the line is judged by
 * CheckStopResult, or when the train has driven past and the line hides. The detected flag holds
 * until the train leaves the radius, so one approach shows the line once.
 */
#include "world/stoplines/BaseStopLineController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/stoplines/StopLineTrigger.h"

namespace Game::Runtime::Gameplay::World {

namespace {
// A line that just became active waits this long before it looks for the train.
constexpr float DetectDelay = 1.0f;

glm::vec3 LinePoint(const StopLineTrigger* trigger, const Engine::Transform& fallback) {
    return trigger ? trigger->transform().Position() : fallback.Position();
}
}  // namespace

Data::Configs::StopLineConfig BaseStopLineController::LoadConfig(
    const Data::Configs::MainConfigLoader::TextReader& read) {
    // The loader says in its one line why a file gave nothing; the lines then judge with the
    // tolerances they were built with.
    auto record = Data::Configs::MainConfigLoader::LoadRecord<Data::Configs::StopLineConfig>(ConfigFile, read);
    return record ? *record : Data::Configs::StopLineConfig{};
}

void BaseStopLineController::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<Train::TrainWorldInteractor>());
}

void BaseStopLineController::Awake() {
    if (!_trigger) _trigger = gameObject().GetComponentInChildren<StopLineTrigger>(true);
}

void BaseStopLineController::Init(const glm::vec4& color) {
    _color = color;
    _initialized = true;
    // Looked up here as well as in Awake, so Init works whichever of the two runs first.
    if (!_trigger) _trigger = gameObject().GetComponentInChildren<StopLineTrigger>(true);
    if (_trigger) _trigger->SetLineColor(color);
}

float StationStopLineController::ShiftOffset() const {
    return _train ? _wagonSize * static_cast<float>(_train->WagonCount()) : 0.0f;
}

void BaseStopLineController::Update() { Tick(Engine::Time::DeltaTime()); }

void BaseStopLineController::Tick(float deltaTime) {
    // The delay runs once per line, as nothing clears the flag again. The tick that reaches the
    // full second goes straight on to detection.
    if (!_isCanDetectTrain) {
        _activeTime += deltaTime;
        if (_activeTime < DetectDelay) return;
        _isCanDetectTrain = true;
    }
    if (!_train || !_train->IsInitialized()) return;
    const glm::vec3 v = _train->FrontPosition() - transform().Position();
    _detectDirToTrain = v;
    const float d2 = glm::dot(v, v);
    if (_isTrainDetected) {
        if (d2 >= _trainDetectDistanceSqr) _isTrainDetected = false;
    } else if (d2 < _trainDetectDistanceSqr && glm::dot(v, _train->FrontForward()) < 0.0f) {
        _isTrainDetected = true;
        ShowStopLine();
    }
    // A line shown just above gets here in the same tick; the first-frame flag uses up that call,
    // so judging starts on the next one.
    if (_waiting) WaitStopTrainProcess();
}

void BaseStopLineController::ShowStopLine() {
    ShiftLine();
    if (_trigger) _trigger->ShowLine(IsTrainRight() ? StopLineTrigger::Orient::Right : StopLineTrigger::Orient::Left);
    // Closes a wait left over from an earlier approach as Skip. It has to precede
    // StartWaitProcess, which clears the flags this decision reads.
    StopWaitProcess();
    StartWaitProcess();
}

void BaseStopLineController::HideStopLine(bool isImmediately) {
    if (_trigger) _trigger->HideLine(isImmediately);
    StopWaitProcess();
}

void BaseStopLineController::ShiftLine() {
    if (!_trigger) return;
    float s = IsTrainRight() ? -1.0f : 1.0f;
    if (_isInvertDirection) s = -s;
    auto& t = _trigger->transform();
    glm::vec3 local = t.LocalPosition();
    // The line moves to the side away from the train: with the train on the right and an offset of
    // 20, x becomes -20, or +20 when the direction is inverted.
    local.x = s * ShiftOffset();
    t.SetLocalPosition(local);
}

bool BaseStopLineController::IsTrainRight() const {
    if (!_train) return false;
    glm::vec3 v = _train->Position() - transform().Position();
    const float length = glm::length(v);
    // A train exactly on the controller gives a zero vector instead of a division by zero, and
    // then counts as left.
    v = length > 0.00001f ? v / length : glm::vec3(0.0f);
    return glm::dot(v, transform().Right()) > 0.0f;
}

void BaseStopLineController::StartWaitProcess() {
    OverrideStopDetection = false;
    _isSetResult = false;
    _isLineTriggeredOnTrain = false;
    _waiting = true;
    _waitFirstFrame = true;
}

void BaseStopLineController::StopWaitProcess() {
    if (!_waiting) return;
    _waiting = false;
    // Skip is only for a wait that ended without a verdict; a judged stop has already set one of
    // these flags.
    if (!_isSetResult && !_isLineTriggeredOnTrain) SendAnalytics(StopLineResult::Skip);
}

bool BaseStopLineController::IsTrainNear() const {
    const glm::vec3 d = _train->FrontPosition() - LinePoint(_trigger, transform());
    return glm::dot(d, d) <= _minTrainDistanceToHide * _minTrainDistanceToHide;
}

bool BaseStopLineController::IsTrainBeforeStopLine() const {
    const glm::vec3 d = _train->FrontPosition() - LinePoint(_trigger, transform());
    // The vector runs from the line to the train's front, so a negative product means the front
    // has yet to reach the line.
    return glm::dot(d, _train->FrontForward()) < 0.0f;
}

// One step per frame; the first frame after a show only waits.
void BaseStopLineController::WaitStopTrainProcess() {
    if (_waitFirstFrame) {
        _waitFirstFrame = false;
        return;
    }
    if (!_train) return;
    // The override also blocks the hiding below, so a train far past the line can still stop and
    // be judged.
    const bool near = IsTrainNear() || OverrideStopDetection;
    if (near && !_train->IsMoving()) {
        CheckStopResult();
        _isLineTriggeredOnTrain = true;
        _waiting = false;
        return;
    }
    const glm::vec3 d = _train->FrontPosition() - LinePoint(_trigger, transform());
    // Passing alone is not enough: at the default distance of 5, a front 3 past the line keeps the
    // wait going, while 6 past hides it.
    if (glm::dot(d, _train->FrontForward()) > 0.0f && !near) HideStopLine(false);
}

bool BaseStopLineController::IsTrainAccuracyStopSuccess() {
    // Kept in a member because CheckStopResult reads it afterwards to tell FailBefore from
    // FailAfter, so this call must come first there.
    _isBeforeStopLine = IsTrainBeforeStopLine();
    const float distance = glm::distance(LinePoint(_trigger, transform()), _train->FrontPosition());
    return distance <= (_isBeforeStopLine ? _config.BeforeLineOffset : _config.BehindLineOffset);
}

void BaseStopLineController::CheckStopResult() {
    const bool success = IsTrainAccuracyStopSuccess();
    if (success) _train->ApplyStopLineMoneyBonus();
    SendAnalytics(success ? StopLineResult::Success
                          : (_isBeforeStopLine ? StopLineResult::FailBefore : StopLineResult::FailAfter));
    // HideStopLine ends the wait; the judged stop is kept.
    _isLineTriggeredOnTrain = true;
    // A successful stop gets the longer fade, a failed one the short one.
    HideStopLine(!success);
}

}  // namespace Game::Runtime::Gameplay::World
