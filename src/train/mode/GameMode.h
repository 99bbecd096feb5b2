/*
 * The driving modes and the ways of delivery, as enums with fixed 32-bit values.
 */
#pragma once
#include <cstdint>

namespace Game::Runtime::Gameplay::GameMode {

enum class GameMode : int32_t { Manual = 0, Idle = 1 };
enum class DeliveryType : int32_t { General = 0, Suction = 1 };

}  // namespace Game::Runtime::Gameplay::GameMode
