// Entry of the KorvoServer executable.
#include "serverstartup.h"

int main(int argc, char **argv)
{
    return runKorvoServer(argc, argv);
}
