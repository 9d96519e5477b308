// lockedfile_helper <path> read|write
// Takes the lock (waiting for it), prints "locked", keeps it until a line or the end of
// standard input arrives, then releases it and prints "unlocked".
#include <qtlockedfile/qtlockedfile.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    SharedTools::QtLockedFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadWrite))
        return 3;
    const auto mode = std::strcmp(argv[2], "read") == 0 ? SharedTools::QtLockedFile::ReadLock
                                                        : SharedTools::QtLockedFile::WriteLock;
    if (!file.lock(mode, true))
        return 4;
    std::printf("locked\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    if (!file.unlock())
        return 5;
    std::printf("unlocked\n");
    std::fflush(stdout);
    return 0;
}
