#pragma once
// Builds the client's requests: discovery and program list (84 bytes), and the select,
// take and cut commands (88 bytes). One sequence counter serves every request of the
// process: each request takes the next value, 0xFFFF is skipped, the first is 1.

#include <oskan/dwprotocol.h>

#include <QObject>

#include <atomic>
#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT DwMediaServerEncoder : public QObject,
                                              public std::enable_shared_from_this<DwMediaServerEncoder>
{
    Q_OBJECT
public:
    static std::shared_ptr<DwMediaServerEncoder> instance();

    bool getMediaServerDiscoveryRequest(QByteArray& out);
    bool getMediaServerProgramListRequest(QByteArray& out);
    bool getMediaProgramCmdRequest(QByteArray& out, Constants::eDwMessageTag tag, unsigned int value);

    // The value the last request carried (tests set it to check the wrap).
    quint16 sequenceNumber() const { return m_sequence.load(); }
    void setSequenceNumber(quint16 value) { m_sequence.store(value); }

private:
    DwMediaServerEncoder() = default;
    quint16 nextSequence();

    std::atomic<quint16> m_sequence{0};
};

} // namespace Oskan
