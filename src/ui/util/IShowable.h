#pragma once
// Something in a column that says when it becomes visible, so the column can make room for it.
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::UI::Util {

class IShowable {
public:
    virtual ~IShowable() = default;
    virtual bool IsActive() const = 0;
    Engine::Event<IShowable&> OnShow;
};

}  // namespace Game::Runtime::Gameplay::UI::Util
