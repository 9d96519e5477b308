/*
 * Loads an XML descriptor into a temporary tree of records and rebuilds it as the DataPackage
 * handed to the caller. The loaded groups are child objects found by object name, and the
 * CommandConfig objects under each are appended to the matching command list of the result. The
 * caller's package is assigned in the last step, so an early return cannot leave it half filled.
 */
#include "descriptorreader.h"

#include <zelkserializer/serializetoxml.h>

#include <QDebug>

namespace Zelk {
namespace NLoad {

namespace {

// The child search is recursive, so from must be one group or file record; starting at the root
// would mix the commands of different groups.
void appendCommands(const QObject *from, CommandList &to, const QStringList &dropped = {})
{
    for (const CommandConfig *command : from->findChildren<CommandConfig *>(QStringLiteral("CommandConfig"))) {
        if (dropped.contains(command->m_cmdName))
            continue;
        to.append(*command);
    }
}

} // namespace

// The name is later joined to folder paths, so "fw.bin" passes while "a/fw.bin" and "a..b" are
// refused.
bool isPlainFileName(const QString &fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
        && !fileName.contains(QLatin1String("..")) && fileName != QLatin1String(".")
        && !fileName.contains(QChar(0));
}

bool readDescriptor(const QString &path, DataPackage &package)
{
    DataPackage root;
    const Serializer::ObjectFactory factory = {
        {QStringLiteral("DataPackage"), [] { return new DataPackage; }},
        {QStringLiteral("EndSendCmd"), [] { return new EndSendCmd; }},
        {QStringLiteral("BeforeStartCmd"), [] { return new BeforeStartCmd; }},
        {QStringLiteral("FileInfo"), [] { return new FileInfo; }},
        {QStringLiteral("CommandConfig"), [] { return new CommandConfig; }},
    };
    QString error;
    if (!SerializeToXML::loadXml(&root, path, factory, &error)) {
        qWarning().noquote() << "The upgrade package descriptor cannot be read:" << error;
        return false;
    }
    DataPackage result;
    result = root;
    if (const auto *end = root.findChild<EndSendCmd *>(QStringLiteral("EndSendCmd"))) {
        appendCommands(end, result.endSendCmd(), {QStringLiteral("SendSubCarIndex"), QStringLiteral("SendDeviceID")});
        for (const CommandConfig *command : result.endSendCmd().commands())
            qDebug().noquote() << command->m_cmdName;
    }
    if (const auto *before = root.findChild<BeforeStartCmd *>(QStringLiteral("BeforeStartCmd")))
        appendCommands(before, result.beforeStartCmd());
    for (const FileInfo *file : root.findChildren<FileInfo *>(QStringLiteral("FileInfo"))) {
        // Skipped before the name check, so a dropped record cannot fail the whole descriptor.
        if (file->m_fileName.endsWith(QLatin1String("_Golden.dat")))
            continue;
        if (!isPlainFileName(file->m_fileName)) {
            qWarning().noquote() << "The upgrade package descriptor names an unsafe program file (not a plain name in the package folder):"
                                 << file->m_fileName;
            return false;
        }
        // The loaded record is destroyed together with root, so the result needs its own object.
        auto *copy = new FileInfo(*file);
        copy->clear();
        appendCommands(file, *copy);
        result.files().append(copy);
    }
    package = result;
    return true;
}

} // namespace NLoad
} // namespace Zelk
