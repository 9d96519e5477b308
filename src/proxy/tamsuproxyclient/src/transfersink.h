#pragma once

#include <tamsuproxyclient/tamsuproxyclienthandler.h>

#include <QDebug>
#include <QSaveFile>

#include <memory>
#include <string>

// A fresh file per read transfer: written to a temporary file beside the target and
// put in the target's place only when the transfer ends well.
struct TamsuProxyClientHandler::TransferSink
{
    std::unique_ptr<QSaveFile> file;
    bool failed = false;

    bool write(const QString &path, const std::string &chunk)
    {
        if (failed)
            return false;
        if (!file) {
            file = std::make_unique<QSaveFile>(path);
            if (!file->open(QIODevice::WriteOnly)) {
                qCritical().noquote() << " [TamsuProxyClientHandler] " << QStringLiteral("filepath:[%1] open failed ...").arg(path);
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
        if (expected > 0 && static_cast<qint64>(lastChunk.size()) == expected && file) {
            file->cancelWriting();
            file.reset();
        }
        if (!write(path, lastChunk) || !file->commit()) {
            discard();
            return false;
        }
        file.reset();
        return true;
    }
    void discard()
    {
        if (file)
            file->cancelWriting();
        file.reset();
    }
};

