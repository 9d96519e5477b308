// Reads arbitrary bytes as an upgrade package descriptor: the reader must neither crash
// nor hang, and a refused descriptor leaves the package untouched.
#include "descriptorreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

// Writes each input to one file in a temporary folder kept for the whole run, since the reader
// takes a path, and reads it into a new package. The marker in the Version property reveals a
// change made by a refused read, and the file names are checked after either outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    if (size > 1 << 20)
        return 0;
    const QString path = folder.filePath(QStringLiteral("Config.xml"));
    {
        // The block ends before the read so that QFile flushes and closes first. Truncate drops
        // the rest of a longer earlier input.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Zelk::NLoad::DataPackage package;
    package.setProperty("Version", QStringLiteral("untouched"));
    if (!Zelk::NLoad::readDescriptor(path, package) && package.property("Version").toString() != QLatin1String("untouched"))
        std::abort();
    for (const Zelk::NLoad::FileInfo* file : package.files())
        if (!Zelk::NLoad::isPlainFileName(file->m_fileName))
            std::abort();
    return 0;
}
