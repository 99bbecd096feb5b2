/*
 * Walks the lights in the order found and stops at the first active one.
 */
#include "platform/render/Light.h"

#include "platform/core/Scene.h"

namespace Engine {

Light* Light::Sun() {
    for (auto* light : SceneManager::FindObjectsOfType<Light>())
        if (light->IsActiveAndEnabled()) return light;
    return nullptr;
}

}  // namespace Engine
