#pragma once
// The VESA DMT table. Look-ups match width, height and the nominal refresh rate in
// tenths of a hertz (59.94 therefore does not find a 60 Hz mode). Where a mode exists
// with standard and with reduced blanking, the standard one is found.

#include <zelkvesa/dmtschemadata.h>

#include <QPair>
#include <QSize>
#include <QVector>

namespace Zelk {
namespace VESA {

// One DMT entry in the form the timing pages compute with: blanking = total - active,
// hsync/vsync the sync widths, hsyncbp/vsyncbp the sync widths plus the back porches.
struct mode_table_t
{
    quint32 htotal = 0;
    quint32 vtotal = 0;
    quint32 hblank = 0;
    quint32 vblank = 0;
    quint32 hsync = 0;
    quint32 vsync = 0;
    quint32 hsyncbp = 0;
    quint32 vsyncbp = 0;
    int width = 0;
    int height = 0;
    int refreshTenths = 0;
    float pixelClock = 0.0f; // MHz
    int hpol = 0; // 0 "+", 1 "-"
    int vpol = 0;
};

struct s_DMTEntry
{
    int dmtId = 0;
    bool reducedBlanking = false;
    s_DMTSchemaData timing;
};

class ZELKVESA_EXPORT DMTManager
{
public:
    static DMTManager* instance();

    bool GetDMTData(const QSize& size, float rate, s_DMTSchemaData& out) const;
    QPair<bool, s_DMTSchemaData> GetDMTData(const QSize& size, float rate) const;

    // Every entry in DMT list order.
    QVector<s_DMTEntry> entries() const;

private:
    DMTManager() = default;

public:
    // Reads the installation's timing lists: every "*.json" of the folder is an array of
    // {"id", "width", "height", "rate"} records, each of which must name an entry of the
    // DMT table. False, with one line per refused file, when a file or record is refused
    // or the folder holds none; the entries of the sound files are offered either way.
    bool readDMTFromDir(const QString& dir, QString& err);
    // The DMT ids the installation's lists offer, in list order.
    QVector<int> offeredIds() const;

private:
    QVector<int> m_offered;
};

ZELKVESA_EXPORT int rateToTenths(float rate);

ZELKVESA_EXPORT bool GetDmtTiming(int width, int height, int rateTenths, mode_table_t* entry);
ZELKVESA_EXPORT bool GetDmtTiming(int width, int height, int rateTenths, mode_table_t& entry);

} // namespace VESA
} // namespace Zelk
