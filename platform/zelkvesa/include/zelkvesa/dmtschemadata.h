#pragma once
// The video timing record carried in parameter maps and QVariants. One 56-byte layout
// serves both spellings that callers use: the flat fields (hTotal, hBackPorch, ...) and
// the nested horizontal/vertical records.

#include <zelkvesa/zelkvesa_global.h>

#include <QMetaType>

#include <type_traits>

namespace Zelk {
namespace VESA {

struct s_FrameTiming
{
    quint32 total;
    quint32 backPorch;
    quint32 syncPolarity; // 0 "+", 1 "-"
    quint32 active;
    quint16 border1;
    quint16 frontPorch;
    quint16 syncWidth;
    quint16 border2;
};

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
struct ZELKVESA_EXPORT s_DMTSchemaData
{
    float pixelClock = 0.0f; // MHz
    union {
        struct
        {
            s_FrameTiming horizontal;
            s_FrameTiming vertical;
        };
        struct
        {
            quint32 hTotal;
            quint32 hBackPorch;
            qint32 hPolarity; // 0 "+", 1 "-"
            quint32 hActive;
            quint16 hRightBorder;
            quint16 hFrontPorch;
            quint16 hSync;
            quint16 hLeftBorder;
            quint32 vTotal;
            quint32 vBackPorch;
            qint32 vPolarity;
            quint32 vActive;
            quint16 vBottomBorder;
            quint16 vFrontPorch;
            quint16 vSync;
            quint16 vTopBorder;
        };
    };
    float refreshRate = 0.0f; // Hz

    s_DMTSchemaData() : horizontal{}, vertical{} {}

    // Every field but the pixel clock; the refresh rate exactly.
    bool operator==(const s_DMTSchemaData& other) const;
    bool operator!=(const s_DMTSchemaData& other) const { return !(*this == other); }
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

static_assert(sizeof(s_DMTSchemaData) == 56, "timing record layout");
static_assert(std::is_trivially_copyable<s_DMTSchemaData>::value, "timing record is copied bit for bit");

} // namespace VESA
} // namespace Zelk

Q_DECLARE_METATYPE(Zelk::VESA::s_DMTSchemaData)
