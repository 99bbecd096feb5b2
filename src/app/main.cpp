// The desktop launcher.
#include "app/Launcher.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The program's own name in argv[0] is skipped.
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = App::ParseLaunchOptions(args);
    if (!parsed.Options) {
        std::fprintf(stderr, "railtrip: %s\n%s", parsed.Error.c_str(), App::Usage().c_str());
        // Bad options print to stderr and exit with 2; requested help goes to stdout and exits
        // with 0.
        return 2;
    }
    if (parsed.Options->Help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    return App::Run(*parsed.Options);
}
