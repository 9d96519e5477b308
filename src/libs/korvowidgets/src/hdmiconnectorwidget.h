#pragma once
// The HDMI option panel: the DVI panel's three rows, untranslated labels, lists that
// start empty. Created only by ConnectorContentWidget.

#include <korvowidgets/connectorcontentwidget.h>

namespace Korvo {
namespace Widgets {

class HDMIConnectorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HDMIConnectorWidget(QWidget* parent = nullptr);

    void appendConnCapType(DVIConnectorWidget::enumDVIType type);
    void appendConnCapType(const QList<DVIConnectorWidget::enumDVIType>& types);
    void appendBitdepthType(const QList<DVIConnectorWidget::enumBitDepth>&) {}
    void appendBitdepthType(DVIConnectorWidget::enumBitDepth) {}
    void appendColorRangeType(const QList<DVIConnectorWidget::enumColorRange>&) {}
    void appendColorRangeType(DVIConnectorWidget::enumColorRange) {}

    QComboBox* capacityCombo() const { return m_capacity; }

signals:
    void signal_currentBitDepthIndexChanged(int index);
    void signal_currentColorRangeIndexChanged(int index);
    void signal_currentConnCapIndexChanged(int index);

private:
    QComboBox* m_bitDepth;
    QComboBox* m_colorRange;
    QComboBox* m_capacity;
};

} // namespace Widgets
} // namespace Korvo
