// Stand-in for the companion program: appends "<pid>" to $KORVO_COMPANION_MARKER when
// set, then waits for a signal. With --ignore-term it survives SIGTERM.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--ignore-term") == 0)
        std::signal(SIGTERM, SIG_IGN);
    if (const char *marker = std::getenv("KORVO_COMPANION_MARKER")) {
        std::ofstream out(marker, std::ios::app);
        out << ::getpid() << std::endl;
    }
    for (;;)
        ::pause();
}
