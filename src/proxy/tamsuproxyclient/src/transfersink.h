#pragma once

#include <tamsuproxyclient/tamsuproxyclienthandler.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

// A fresh file per read transfer: written to a temporary file beside the target and
// put in the target's place (one rename) only when the transfer ends well. The file is
// not forced to the disk: the device still holds what was read, and a forced write
// waits for everything else the system has to write, which held up each device read.
struct TamsuProxyClientHandler::TransferSink
{
    std::unique_ptr<QFile> file;
    bool failed = false;

    bool write(const QString &path, const std::string &chunk)
    {
        if (failed)
            return false;
        if (!file) {
            file = std::make_unique<QFile>(temporaryBeside(path));
            if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                qCritical().noquote() << " [TamsuProxyClientHandler] " << QStringLiteral("filepath:[%1] open failed ...").arg(path);
                file.reset();
                failed = true;
                return false;
            }
        }
        if (!chunk.empty() && file->write(chunk.data(), static_cast<qint64>(chunk.size())) != static_cast<qint64>(chunk.size())) {
            failed = true;
            return false;
        }
        if (!chunk.empty())
            qInfo().noquote() << " [TamsuProxyClientHandler] " << "write file size : " << chunk.size();
        return true;
    }
    bool commit(const QString &path, const std::string &lastChunk, qint64 expected)
    {
        // A final answer that carries the whole content replaces what the progress
        // answers brought; otherwise it is the last chunk.
        if (expected > 0 && static_cast<qint64>(lastChunk.size()) == expected && file)
            discard();
        if (!write(path, lastChunk) || !file->flush()) {
            discard();
            return false;
        }
        file->close();
        if (file->error() != QFileDevice::NoError
            || std::rename(QFile::encodeName(file->fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
            discard();
            return false;
        }
        file.reset();
        return true;
    }
    void discard()
    {
        if (file) {
            file->close();
            file->remove();
        }
        file.reset();
    }

private:
    static QString temporaryBeside(const QString &path)
    {
        static std::atomic<quint64> counter{0};
        return QStringLiteral("%1.%2-%3.part").arg(path).arg(QCoreApplication::applicationPid()).arg(++counter);
    }
};
