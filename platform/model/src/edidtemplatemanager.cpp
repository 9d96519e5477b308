#include <model/edidtemplatemanager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Model {

EdidTemplate::EdidTemplate(const QString& filePath) : m_filePath(filePath) {}

QString EdidTemplate::getName() const
{
    return QFileInfo(m_filePath).completeBaseName();
}

QByteArray EdidTemplate::getData() const
{
    QFile f(m_filePath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

EdidTemplateManager* EdidTemplateManager::instance()
{
    static EdidTemplateManager manager;
    return &manager;
}

QList<EdidTemplate> EdidTemplateManager::getEdidTemplates(int connectorType) const
{
    QList<EdidTemplate> list;
    if (m_path.isEmpty())
        return list;
    const QDir dir(QDir(m_path).filePath(QString::number(connectorType)));
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files)
        list.append(EdidTemplate(f.absoluteFilePath()));
    return list;
}

} // namespace Model
