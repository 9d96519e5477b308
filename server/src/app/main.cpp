// Entry of the KorvoServer executable.
#include "serverstartup.h"
#include "serverversion.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    // Answered before any other start-up step: a client reads the version of the
    // executable without starting a second server.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", korvoServerVersion());
        return 0;
    }
    return runKorvoServer(argc, argv);
}
