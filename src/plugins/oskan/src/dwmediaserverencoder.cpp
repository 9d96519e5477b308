/*
 * Builds the request datagrams for media servers; each request takes a fresh number from
 * nextSequence(), and DwWire::buildRequest() lays out the bytes.
 */
#include <oskan/dwmediaserverencoder.h>

#include <QDebug>

#include <mutex>

namespace Oskan {

std::shared_ptr<DwMediaServerEncoder> DwMediaServerEncoder::instance()
{
    static std::once_flag once;
    static std::shared_ptr<DwMediaServerEncoder> encoder;
    std::call_once(once, [] { encoder.reset(new DwMediaServerEncoder); });
    return encoder;
}

// Callers on several threads each get their own number, because a failed exchange reloads current
// and the loop computes next again. The value 0xFFFF is not given out: 0xFFFD leads to 0xFFFE, and
// 0xFFFE to 0.
quint16 DwMediaServerEncoder::nextSequence()
{
    quint16 current = m_sequence.load();
    quint16 next;
    do {
        next = quint16(current + 1);
        if (next == 0xFFFF)
            next = 0;
    } while (!m_sequence.compare_exchange_weak(current, next));
    return next;
}

bool DwMediaServerEncoder::getMediaServerDiscoveryRequest(QByteArray& out)
{
    out = DwWire::buildRequest(nextSequence(), Constants::eDwDiscovery, false, 0);
    return true;
}

bool DwMediaServerEncoder::getMediaServerProgramListRequest(QByteArray& out)
{
    qDebug() << "getMediaServerProgramListRequest";
    out = DwWire::buildRequest(nextSequence(), Constants::eDwProgramList, false, 0);
    return true;
}

bool DwMediaServerEncoder::getMediaProgramCmdRequest(QByteArray& out, Constants::eDwMessageTag tag, unsigned int value)
{
    qDebug() << "getMediaProgramCmdRequest:" << int(tag);
    out = DwWire::buildRequest(nextSequence(), tag, true, value);
    return true;
}

} // namespace Oskan
