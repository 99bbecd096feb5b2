/*
 * Switches components on and off and hands out type numbers, keeping OnEnable and OnDisable calls
 * in pairs.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Engine {

Component::~Component() = default;

uint32_t Component::NextTypeId() {
    static uint32_t next = 0;
    return next++;
}


bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The scene and watcher hear of the change even when the checks below hold back the callbacks.
    if (_phases && _gameObject) _gameObject->scene().NotePhaseEdit(*_gameObject, false);
    if (_gameObject) _gameObject->transform().NotifyWatcher(true);
    if (!_gameObject || !_awoken || !_gameObject->ActiveInHierarchy() || _gameObject->IsUnderConstruction()) return;
    if (enabled && !_enabledCalled) {
        // Set before the call, so a SetEnabled(false) inside OnEnable still gets its OnDisable.
        _enabledCalled = true;
        OnEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

}  // namespace Engine
