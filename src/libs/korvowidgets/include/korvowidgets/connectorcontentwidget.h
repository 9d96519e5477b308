/*
 * Offers connector options as combo boxes inside one panel per connector kind, wrapped by a
 * container frame. Each panel reports changes as list indexes, and the container has a separate
 * set of signals for each kind, so a receiver knows which panel an index belongs to. The
 * container's panel pointers start as null, so test them before use.
 */
#pragma once
// Option panels for one connector, chosen by connector kind (SDI, HDMI, DVI): columns of
// labelled drop-down lists whose index changes the container re-emits by kind.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QStyledItemDelegate;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {

class HDMIConnectorWidget;

class KORVOWIDGETS_EXPORT DVIConnectorWidget : public QWidget
{
    Q_OBJECT
public:
    enum enumBitDepth { RGB_444_8 = 0, YCbCr_422_10 };
    enum enumColorRange { RGB_Full_Range = 0, RGB_Reduced_Range, SMPTE_Full_Range, SMPTE_Reduced_Range };
    // Values run from 0 (SL) to 2 (K4), while the change signals carry a list index. The two agree
    // only if the list holds the entries in enum order: in a list holding just DL, its index is 0
    // although the enum value is 1.
    enum enumDVIType { SL = 0, DL, K4 };

    explicit DVIConnectorWidget(QWidget* parent = nullptr);

    void appendBitdepthType();
    void appendColorRangeType();
    void appendConnCapType();
    // The overloads accept no argument, one type or a list; a braced list of several types selects
    // the QList version.
    void appendConnCapType(enumDVIType type);
    void appendConnCapType(const QList<enumDVIType>& types);
    void appendBitdepthType(const QList<enumBitDepth>& types);
    void appendBitdepthType(enumBitDepth type);
    void appendColorRangeType(const QList<enumDVIType>& types);
    void appendColorRangeType(enumColorRange type);

    void setColorSpaceBitCurIndex(int index);
    void setColorRangeCurIndex(int index);
    void setCapacityCurIndex(int index);

    QComboBox* bitDepthCombo() const { return m_bitDepth; }
    QComboBox* colorRangeCombo() const { return m_colorRange; }
    QComboBox* capacityCombo() const { return m_capacity; }
    // Returns a copy of the list holding the same label pointers: changing the list leaves the
    // widget alone, but changing a label does not.
    QList<QLabel*> labels() const { return m_labels; }

signals:
    void signal_currentBitDepthIndexChanged(int index);
    void signal_currentColorRangeIndexChanged(int index);
    void signal_currentConnCapIndexChanged(int index);

private:
    int getColorSpaceSampingBitdepthLabelWidth() const;

    QList<QLabel*> m_labels;
    QComboBox* m_bitDepth;
    QComboBox* m_colorRange;
    QComboBox* m_capacity;
};

class KORVOWIDGETS_EXPORT SDIConnectorWidget : public QWidget
{
    Q_OBJECT
public:
    enum enumSDIType { HD_1_5G = 0, HD_3G };

    explicit SDIConnectorWidget(QWidget* parent = nullptr);
    QComboBox* typeCombo() const { return m_type; }

signals:
    void signal_currentIndexChanged(int index);

private:
    // Filling the list and choosing its entry are private here, unlike in the DVI panel; outside
    // code can still reach the box through typeCombo().
    void appendType(enumSDIType type);
    void appendType(const QList<enumSDIType>& types);
    void setCurrentIndex(int index);

    QLabel* m_label;
    QComboBox* m_type;
};

class KORVOWIDGETS_EXPORT ConnectorContentWidget : public QFrame
{
    Q_OBJECT
public:
    enum enumConnectorType { ConnectorNone = 0, ConnectorSDI, ConnectorHDMI, ConnectorDVI };

    ConnectorContentWidget(enumConnectorType type, QWidget* parent = nullptr);

    void setDviCapacityCurIndex(int index);
    void setDviColorRangeCurIndex(int index);
    void setDviColorSpaceCurIndex(int index);

    QLabel* headingLabel() const { return m_heading; }
    DVIConnectorWidget* dviWidget() const { return m_pDVIWidget; }
    SDIConnectorWidget* sdiWidget() const { return m_pSDIWidget; }
    // Defined out of line and typed as QWidget because the HDMI class is only declared here:
    // without its definition the compiler cannot convert the pointer to its base.
    QWidget* hdmiWidget() const;
    QWidget* emptyWidget() const { return m_pEmptyWidget; }

signals:
    // An index of -1 is how QComboBox reports that no entry is selected, for example after its
    // list is cleared, so receivers should check for it before using the index as a position.
    void signal_SDICurrentIndexChanged(int index);
    void signal_HDMICurrentBitDepthIndexChanged(int index);
    void signal_HDMICurrentColorRangeIndexChanged(int index);
    void signal_HDMICurrentConnCapIndexChanged(int index);
    void signal_DVICurrentBitDepthIndexChanged(int index);
    void signal_DVICurrentColorRangeIndexChanged(int index);
    void signal_DVICurrentConnCapIndexChanged(int index);

private:
    // Kept as int although the constructor takes enumConnectorType, so converting it back to the
    // enum needs a cast.
    int m_type;
    QVBoxLayout* m_layout;
    QLabel* m_heading;
    QWidget* m_pEmptyWidget = nullptr;
    SDIConnectorWidget* m_pSDIWidget = nullptr;
    HDMIConnectorWidget* m_pHDMIWidget = nullptr;
    DVIConnectorWidget* m_pDVIWidget = nullptr;
};

} // namespace Widgets
} // namespace Korvo
