/*
 * Walks every root object of the component's scene depth first and counts the named points that
 * have no navigation mesh within the check radius. One Result is passed by reference through the
 * whole walk, so its counts span all roots.
 */
#include "shared/util/NavMeshPointChecker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"

namespace Game::Runtime::Util {

namespace {
void Visit(const Engine::GameObject& object, const Engine::GameObject& root, float radius,
           NavMeshPointChecker::Result& result) {
    // An inactive object ends the walk here, so points below it are neither checked nor counted,
    // even when they are active themselves.
    if (!object.ActiveSelf()) return;
    if (object.Name() == NavMeshPointChecker::PointName) {
        ++result.Checked;
        if (!Engine::NavMesh::SamplePosition(object.transform().Position(), radius)) {
            Engine::Log::Warning("UnitPointDestination НЕ на NavMesh! Корневой объект: {}", root.Name());
            ++result.Failed;
        }
    }
    for (const Engine::Transform* child : object.transform().Children()) Visit(child->gameObject(), root, radius, result);
}
}  // namespace

NavMeshPointChecker::Result NavMeshPointChecker::CheckAllPoints() const {
    Result result;
    for (const Engine::GameObject* root : gameObject().scene().RootObjects()) Visit(*root, *root, checkRadius, result);
    Engine::Log::Info("Проверено UnitPointDestination: {}, не на NavMesh: {}", result.Checked, result.Failed);
    return result;
}

}  // namespace Game::Runtime::Util
