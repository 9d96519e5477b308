// Connector option panels: what each kind offers and which container signal reports a
// change of which list.
#include "widgettestsupport.h"

#include <korvowidgets/connectorcontentwidget.h>

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

class ConnectorContent : public widgettest::WidgetFixture
{
};

// The HDMI panel's lists start empty, and each list's change reaches the container under
// the HDMI name of its row only.
TEST_F(ConnectorContent, HdmiListsStartEmptyAndReportUnderTheirOwnSignals)
{
    ConnectorContentWidget c(ConnectorContentWidget::ConnectorHDMI);
    QWidget* hdmi = c.hdmiWidget();
    ASSERT_NE(hdmi, nullptr);
    const QList<QComboBox*> lists = hdmi->findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 3);
    for (QComboBox* list : lists) {
        EXPECT_EQ(list->count(), 0);
        list->addItems({"a", "b", "c"});
    }
    const QList<QSignalSpy*> rows{new QSignalSpy(&c, &ConnectorContentWidget::signal_HDMICurrentBitDepthIndexChanged),
                                  new QSignalSpy(&c, &ConnectorContentWidget::signal_HDMICurrentColorRangeIndexChanged),
                                  new QSignalSpy(&c, &ConnectorContentWidget::signal_HDMICurrentConnCapIndexChanged)};
    QSignalSpy dvi(&c, &ConnectorContentWidget::signal_DVICurrentConnCapIndexChanged);
    QSignalSpy sdi(&c, &ConnectorContentWidget::signal_SDICurrentIndexChanged);
    // Children are listed in creation order: bit depth, colour range, capacity.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        lists.at(row)->setCurrentIndex(2);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(rows.at(other)->count(), other <= row ? 1 : 0) << other;
        EXPECT_EQ(rows.at(row)->at(0).at(0).toInt(), 2);
    }
    EXPECT_EQ(dvi.count(), 0);
    EXPECT_EQ(sdi.count(), 0);
    qDeleteAll(rows);

    // The labels share the width of the widest text plus "qq".
    const QList<QLabel*> labels = hdmi->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    const QFontMetrics fm = hdmi->fontMetrics();
    int widest = 0;
    for (QLabel* l : labels)
        widest = qMax(widest, fm.horizontalAdvance(l->text()));
    for (QLabel* l : labels)
        EXPECT_EQ(l->width(), widest + fm.horizontalAdvance("qq")) << l->text().toStdString();
}

// The DVI setters on a container of another kind change nothing and do not crash.
TEST_F(ConnectorContent, DviSettersOnOtherKindsDoNothing)
{
    for (auto type :
         {ConnectorContentWidget::ConnectorNone, ConnectorContentWidget::ConnectorSDI, ConnectorContentWidget::ConnectorHDMI}) {
        SCOPED_TRACE(int(type));
        ConnectorContentWidget c(type);
        QSignalSpy bit(&c, &ConnectorContentWidget::signal_DVICurrentBitDepthIndexChanged);
        c.setDviCapacityCurIndex(1);
        c.setDviColorRangeCurIndex(1);
        c.setDviColorSpaceCurIndex(1);
        EXPECT_EQ(c.dviWidget(), nullptr);
        EXPECT_EQ(bit.count(), 0);
    }
}

// Each DVI setter moves its own list and the container reports it under the matching name.
TEST_F(ConnectorContent, DviSettersReachTheirOwnList)
{
    ConnectorContentWidget c(ConnectorContentWidget::ConnectorDVI);
    DVIConnectorWidget* dvi = c.dviWidget();
    ASSERT_NE(dvi, nullptr);
    EXPECT_EQ(dvi->bitDepthCombo()->count(), 2);
    EXPECT_EQ(dvi->colorRangeCombo()->count(), 4);
    EXPECT_EQ(dvi->capacityCombo()->count(), 3);
    QSignalSpy bit(&c, &ConnectorContentWidget::signal_DVICurrentBitDepthIndexChanged);
    QSignalSpy range(&c, &ConnectorContentWidget::signal_DVICurrentColorRangeIndexChanged);
    QSignalSpy cap(&c, &ConnectorContentWidget::signal_DVICurrentConnCapIndexChanged);
    c.setDviColorSpaceCurIndex(1);
    EXPECT_EQ(dvi->bitDepthCombo()->currentText(), QStringLiteral("YCbCr/4:2:2/10"));
    c.setDviColorRangeCurIndex(3);
    EXPECT_EQ(dvi->colorRangeCombo()->currentText(), QStringLiteral("SMPTE_Reduced_Range"));
    c.setDviCapacityCurIndex(2);
    EXPECT_EQ(dvi->capacityCombo()->currentText(), QStringLiteral("4K"));
    ASSERT_EQ(bit.count(), 1);
    ASSERT_EQ(range.count(), 1);
    ASSERT_EQ(cap.count(), 1);
    EXPECT_EQ(bit.at(0).at(0).toInt(), 1);
    EXPECT_EQ(range.at(0).at(0).toInt(), 3);
    EXPECT_EQ(cap.at(0).at(0).toInt(), 2);
    // The lists filled at construction carry no user data.
    EXPECT_FALSE(dvi->capacityCombo()->itemData(0).isValid());
}

} // namespace
