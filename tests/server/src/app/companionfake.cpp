// Stand-in for the companion program: appends "<pid>" to $KORVO_COMPANION_MARKER when
// set, then waits for a signal. With --ignore-term it survives SIGTERM. With
// --ready FILE it writes its pid to FILE once main runs and holds no file open any more:
// a test that reads its descriptors waits for that file, not for the exec (the loader
// still has libraries open then).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char **argv)
{
    const char *ready = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ignore-term") == 0)
            std::signal(SIGTERM, SIG_IGN);
        else if (std::strcmp(argv[i], "--ready") == 0 && i + 1 < argc)
            ready = argv[++i];
    }
    if (const char *marker = std::getenv("KORVO_COMPANION_MARKER")) {
        std::ofstream out(marker, std::ios::app);
        out << ::getpid() << std::endl;
    }
    if (ready) {
        // Written aside and renamed: the file is there only when complete and closed.
        const std::string part = std::string(ready) + ".part";
        {
            std::ofstream out(part, std::ios::trunc);
            out << ::getpid() << std::endl;
        }
        std::rename(part.c_str(), ready);
    }
    for (;;)
        ::pause();
}
