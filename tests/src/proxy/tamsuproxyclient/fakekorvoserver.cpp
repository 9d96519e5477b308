// A stand-in server process for client tests: it answers "--version" like KorvoServer
// and otherwise only runs until it is ended, so that the client's process and version
// checks pass while a Thrift server of the test plays the RPC side.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("V4.2.0.21");
        return 0;
    }
    for (;;)
        ::pause();
}
