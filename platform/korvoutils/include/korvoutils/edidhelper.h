#pragma once
// Reads and writes EDID files: an EDID 1.4 base block (its first detailed timing is the
// timing) plus a CTA-861 extension block without data blocks, each with its checksum.

#include <korvoutils/korvoutils_global.h>

#include <zelkvesa/dmtschemadata.h>

#include <QByteArray>
#include <QString>

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT EDIDHelper
{
public:
    EDIDHelper() = default;

    // Accepts 128 or 256 bytes with the EDID header and valid block checksums.
    bool readEDID(const QString& path, QString& err);
    // The first detailed timing of the EDID last read: per direction total, back porch,
    // polarity, active, front porch and sync (borders 0); pixel clock in MHz; the refresh
    // rate follows from clock and totals (two decimals).
    Zelk::VESA::s_DMTSchemaData detailedTimingInfomation() const;
    // Writes 256 bytes built from the timing.
    bool writeEDID(const QString& path, QString& err, const Zelk::VESA::s_DMTSchemaData& timing);

    static QByteArray build(const Zelk::VESA::s_DMTSchemaData& timing);
    static Zelk::VESA::s_DMTSchemaData parseDetailedTiming(const QByteArray& descriptor);
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
};

} // namespace Utils
} // namespace Korvo
