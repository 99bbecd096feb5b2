/*
 * Three static helpers over SDL, the standard clock and the Linux program loader; they share no
 * state and need no call order.
 */
#include "platform/host/Host.h"

#include <SDL.h>

#include <chrono>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Engine {

std::string Host::DefaultDataDir() {
    char* path = SDL_GetPrefPath("railtrip", "railtrip");
    if (!path) return {};
    // SDL allocated the buffer, so it is copied before SDL_free releases it.
    std::string out(path);
    SDL_free(path);
    while (!out.empty() && (out.back() == '/' || out.back() == '\\')) out.pop_back();
    return out;
}

double Host::MonotonicSeconds() {
    using namespace std::chrono;
    // The clock's starting point is arbitrary: only differences between two calls mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Host::MapCodeNow() {
#if defined(__linux__) && defined(MADV_POPULATE_READ)
    // The first object dl_iterate_phdr reports is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const long page = sysconf(_SC_PAGESIZE);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
                // madvise needs a page-aligned start, so it is rounded down: with 4096-byte pages
                // 0x401234 becomes 0x401000.
                const uintptr_t start = (info->dlpi_addr + segment.p_vaddr) & ~static_cast<uintptr_t>(page - 1);
                const uintptr_t end = info->dlpi_addr + segment.p_vaddr + segment.p_memsz;
                // Older kernels refuse the advice; the code then maps itself on first use as before.
                madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ);
            }
            // A nonzero result ends the iteration, so shared libraries are not populated.
            return 1;
        },
        nullptr);
#endif
}

}  // namespace Engine
