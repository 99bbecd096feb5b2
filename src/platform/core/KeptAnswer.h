#pragma once
// The answer of a pure piece of work for the inputs last asked, kept: asked again with the very
// same bits (see SameBits), it is given back without working it out again. Objects ask with the
// same numbers frame after frame (a turn speed and the step, a config's angles).
#include "platform/core/SameBits.h"

namespace Engine {

template <class Inputs, class Answer>
class KeptAnswer {
public:
    template <class Work>
    const Answer& Get(const Inputs& inputs, Work&& work) {
        if (!_kept || !SameBits(inputs, _inputs)) {
            _answer = work(inputs);
            _inputs = inputs;
            _kept = true;
        }
        return _answer;
    }

private:
    bool _kept = false;
    Inputs _inputs{};
    Answer _answer{};
};

}  // namespace Engine
