#pragma once
// The shop as a scene service. Everything it sells belongs to its sections' systems.
namespace Game::Runtime::Services::Economy {

class ShopSystem final {};

}  // namespace Game::Runtime::Services::Economy
