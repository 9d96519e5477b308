// lockdigest: reads a panel-lock password from the first line of standard input and
// prints the "<salt>:<digest>" value for "LockScreen/UnlockDigest1" or
// "LockScreen/UnlockDigest2" of the installation's settings. The password never
// appears on the command line.
#include "lockdigest.h"

#include <QTextStream>

#include <cstdio>

int main()
{
    QTextStream in(stdin);
    const QString password = in.readLine().trimmed();
    if (password.isEmpty()) {
        std::fprintf(stderr, "usage: lockdigest < file-holding-the-password\n");
        return 2;
    }
    const QByteArray line = Core::LockDigest::line(password);
    std::printf("%s\n", line.constData());
    return 0;
}
