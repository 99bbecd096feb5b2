#include "platform/host/Host.h"

#include <SDL.h>

#include <chrono>

namespace Engine {

std::string Host::DefaultDataDir() {
    char* path = SDL_GetPrefPath("railtrip", "railtrip");
    if (!path) return {};
    std::string out(path);
    SDL_free(path);
    while (!out.empty() && (out.back() == '/' || out.back() == '\\')) out.pop_back();
    return out;
}

double Host::MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
