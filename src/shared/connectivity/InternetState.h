/*
 * Names the two connectivity results; a zero-initialised state is Online.
 */
#pragma once
#include <cstdint>

namespace Game::Runtime::Services::Connectivity {

enum class InternetState : int32_t { Online = 0, Offline = 1 };

}  // namespace Game::Runtime::Services::Connectivity
