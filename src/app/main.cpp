// The desktop launcher.
#include "platform/core/Log.h"

int main(int, char**) {
    Engine::Log::Info("railtrip");
    return 0;
}
