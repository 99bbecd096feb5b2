#include "platform/core/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int32_t> g_nextInstanceId{1};
std::atomic<uint64_t> g_destroyed{0};
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<int>(0)) {}

Object::~Object() {
    _life.reset();  // expired before the count moves, so a watcher that sees the count sees it gone
    g_destroyed.fetch_add(1, std::memory_order_release);
}

uint64_t Object::DestroyedCount() { return g_destroyed.load(std::memory_order_acquire); }

}  // namespace Engine
