#pragma once
// Where tests put what they drew: <build>/test-output/<library>/, so anyone can look at
// the pictures after a run. CTest passes the folder in TIVEN_TEST_OUTPUT; a binary run by
// hand falls back to the folder of the build it was compiled in.

#include <QDir>
#include <QString>

namespace tiventest {

inline QString testOutputRoot()
{
    const QString root = qEnvironmentVariable("TIVEN_TEST_OUTPUT");
    if (!root.isEmpty())
        return root;
#ifdef TIVEN_TEST_OUTPUT_DIR
    return QStringLiteral(TIVEN_TEST_OUTPUT_DIR);
#else
    return QDir::tempPath() + QStringLiteral("/test-output");
#endif
}

// The library's folder, created when missing.
inline QString testOutputFolder(const QString& library)
{
    const QString dir = testOutputRoot() + QLatin1Char('/') + library;
    QDir().mkpath(dir);
    return dir;
}

} // namespace tiventest
