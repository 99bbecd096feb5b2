#pragma once
// The nitro fuel of idle driving, kept in the saved state; a change reaches the save with the
// periodic and forced saves.
#include "platform/core/Event.h"

namespace Game::Runtime::Data {
struct GameStateData;
}

namespace Game::Runtime::Services::Currency {

class NitroService {
public:
    explicit NitroService(Data::GameStateData& data) : _data(data) {}

    float Nitro() const;
    bool HasNitro() const { return Nitro() > 0.001f; }
    void AddNitro(float amount);
    // Pays `amount` when the tank holds it (a shortfall of at most 0.001 still pays and empties
    // it); otherwise nothing changes and false comes back.
    bool TryRemoveNitro(float amount);

    Engine::Event<float> OnNitroChanged;

private:
    Data::GameStateData& _data;
};

}  // namespace Game::Runtime::Services::Currency
