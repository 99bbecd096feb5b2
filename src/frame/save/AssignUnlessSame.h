#pragma once
// Providers that keep the record's own collection hand that very object back at save; copying it
// onto itself would be wasted work on the largest maps of the state.
#include <optional>

namespace Game::Runtime::Services::SaveLoad {

template <class T>
void AssignUnlessSame(std::optional<T>& member, const T& fromProvider) {
    if (member && &*member == &fromProvider) return;
    member = fromProvider;
}

}  // namespace Game::Runtime::Services::SaveLoad
