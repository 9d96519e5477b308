// A PNG file whose header claims a size while its picture data is missing: the material
// checks read the size from the header before decoding, so a claim is enough to test them.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace programmingtest {

inline quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put32(QByteArray& out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
}

inline QString claimingPng(const QString& path, quint32 width, quint32 height)
{
    QByteArray ihdr("IHDR");
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0));
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    put32(file, 13);
    file.append(ihdr);
    put32(file, crc32(ihdr));
    for (const char* tag : {"IDAT", "IEND"}) {
        put32(file, 0);
        file.append(tag);
        put32(file, crc32(QByteArray(tag)));
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(file);
    return path;
}

} // namespace programmingtest
