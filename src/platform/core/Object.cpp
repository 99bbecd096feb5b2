#include "platform/core/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int32_t> g_nextInstanceId{1};
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<int>(0)) {}

Object::~Object() = default;

}  // namespace Engine
