#pragma once

// A private install of the server executable for process tests: <root>/<folder>/KorvoServer
// with its settings file, and private XDG, runtime and temporary folders, so that runs
// in parallel never see each other's instances, logs or dumps.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace testhelpers {

// The shipped settings file with edits: "-[Section]" drops a section, "-Section/Key" a
// key, "Section/Key=value" sets a key.
inline QString editedSettings(const QStringList &edits)
{
    QFile file(QStringLiteral(KORVOSERVER_INI));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QStringList out;
    QString section;
    bool dropSection = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
            dropSection = edits.contains(QStringLiteral("-[%1]").arg(section));
        }
        if (dropSection)
            continue;
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QString path = section + QLatin1Char('/') + key;
        if (edits.contains(QLatin1Char('-') + path))
            continue;
        QString replaced = line;
        for (const QString &edit : edits) {
            if (edit.startsWith(path + QLatin1Char('=')))
                replaced = key + edit.mid(path.size());
        }
        out << replaced;
    }
    return out.join(QLatin1Char('\n'));
}

inline QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ServerInstall
{
public:
    // folder: the executable's folder below the root.
    ServerInstall(const QString &sourceExecutable, const QString &folder) : m_folder(m_root.filePath(folder))
    {
        QDir root(m_root.path());
        for (const char *sub : {"data", "config", "run", "tmp", "home"})
            root.mkpath(QString::fromLatin1(sub));
        ::chmod(QFile::encodeName(root.filePath(QStringLiteral("run"))).constData(), 0700);
        root.mkpath(m_folder);
        m_ready = m_root.isValid() && QFile::copy(sourceExecutable, executable()) &&
                  QFile::setPermissions(executable(), QFile::permissions(sourceExecutable));
        writeSettings({});
    }

    bool isReady() const { return m_ready; }
    QString root() const { return m_root.path(); }
    QString folder() const { return m_folder; }
    QString executable() const { return m_folder + QStringLiteral("/KorvoServer"); }
    QString settingsFile() const { return m_folder + QStringLiteral("/korvoserver.ini"); }
    QString logFile() const { return m_root.filePath(QStringLiteral("data/Bexwood/KorvoServer/log/KorvoServer.log")); }
    QString dumpFolder() const { return m_root.filePath(QStringLiteral("data/Bexwood/KorvoServer/dump")); }
    QString path(const QString &name) const { return m_root.filePath(name); }

    bool writeSettings(const QStringList &edits) const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(editedSettings(edits).toUtf8()) >= 0;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("TMPDIR"), m_root.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
        return env;
    }

private:
    QTemporaryDir m_root;
    QString m_folder;
    bool m_ready = false;
};

} // namespace testhelpers
