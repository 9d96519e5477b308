// A stand-in server process for client tests: it answers "--version" like KorvoServer
// and otherwise only runs until it is ended, so that the client's process and version
// checks pass while a Thrift server of the test plays the RPC side. With "--hold FD" it
// receives sockets over the local socket FD (one per message) and keeps them open,
// answering each with one byte: a callback connection the test makes on such a socket
// is held by this process, as the real server holds its own.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("V4.2.0.21");
        return 0;
    }
    if (argc > 2 && std::strcmp(argv[1], "--hold") == 0) {
        const int channel = std::atoi(argv[2]);
        for (;;) {
            char byte = 0;
            iovec data{&byte, 1};
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
            msghdr message{};
            message.msg_iov = &data;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            if (::recvmsg(channel, &message, 0) <= 0)
                break;
            // The received descriptor stays open for the life of this process.
            ::send(channel, &byte, 1, MSG_NOSIGNAL);
        }
    }
    for (;;)
        ::pause();
}
