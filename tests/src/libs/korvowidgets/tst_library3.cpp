// Connector panels, IP row, slider rows, tick slider and elided texts.
#include "widgettestsupport.h"

#include <korvowidgets/connectorcontentwidget.h>
#include <korvowidgets/connectorwidget.h>
#include <korvowidgets/elidedtext.h>
#include <korvowidgets/iplineeditwidthlabel.h>
#include <korvowidgets/sliderwithspinwidget.h>
#include <korvowidgets/tickslider.h>

#include <zelkwidgets/iplineedit.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// Adds nothing to the shared fixture. The tests below build their own widgets, so none depends on
// the order in which they run.
class Library3 : public widgettest::WidgetFixture
{
};

// Builds n complete connector entries that differ only in their last number, which counts from 1:
// connectors(2) gives {1, 3, 1} and {1, 3, 2}. Zero gives an empty list. The three numbers appear
// in the tile text as unit, slot and connector.
QVector<QVector<int>> connectors(int n)
{
    QVector<QVector<int>> list;
    for (int i = 0; i < n; ++i)
        list.append({1, 3, i + 1});
    return list;
}

// Names the arrangements a user could pick now, as "rows x columns" read from the buttons' dynamic
// properties and in the order of toolButtons(). It tests isHidden() and not isVisible(), because
// the panel is never shown in these tests and isVisible() would be false for every button.
QStringList offered(const ConnectorWidget& w)
{
    QStringList names;
    for (QToolButton* b : w.toolButtons())
        if (b->isEnabled() && !b->isHidden())
            names << QStringLiteral("%1x%2").arg(b->property("row").toInt()).arg(b->property("column").toInt());
    return names;
}

// Pins the number behind each arrangement. The codes don't follow the enum order: index 3 gives 2
// and index 7 gives 5, so an index must go through enumToInt() before it is compared with a
// reported mix.
TEST_F(Library3, ConnectorMixCodes)
{
    const int expected[] = {0, 1, 4, 2, 6, 3, 7, 5};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ConnectorWidget::enumToInt(ConnectorWidget::enumMixType(i)), expected[i]) << i;
    }
    // One past the last arrangement must map to -1, which can't be mistaken for the valid code 0.
    EXPECT_EQ(ConnectorWidget::enumToInt(ConnectorWidget::enumMixType(8)), -1);
}

// The panel shows itself only when there is something to arrange. With no connectors or just one
// it stays hidden and offers nothing; two connectors bring up the first choices.
TEST_F(Library3, ConnectorPanelOffersMatchingArrangements)
{
    ConnectorWidget w;
    EXPECT_TRUE(w.isHidden());
    EXPECT_TRUE(offered(w).isEmpty());
    w.addConnectorMapWidgetConnectors(connectors(1));
    EXPECT_TRUE(w.isHidden());
    EXPECT_TRUE(offered(w).isEmpty());
    w.addConnectorMapWidgetConnectors(connectors(2));
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(offered(w), (QStringList{"1x2", "2x1"}));
    w.addConnectorMapWidgetConnectors(connectors(4));
    // Only grids whose cells match the count exactly are offered: 1x4, 4x1 and 2x2 for four
    // connectors, but no longer 1x2 or 2x1.
    EXPECT_EQ(offered(w), (QStringList{"1x4", "4x1", "2x2"}));
    EXPECT_EQ(w.map()->count(), 4);
    // The count is not cut to 8 bits: 258 offers nothing.
    w.setToolButtonsEnable(258);
    // Cut to 8 bits, 258 would become 2 (258 - 256) and wrongly offer 1x2 and 2x1.
    EXPECT_TRUE(offered(w).isEmpty());
}

// Pins the order inside one click: the button's own signal comes first, while the scene is still
// empty, then the tiles are laid out, then the general signal carries the mix code. A slot on the
// general signal may therefore rely on the new layout.
TEST_F(Library3, ConnectorTwoByTwoClickLaysOutTilesThenReportsMix)
{
    ConnectorWidget w;
    w.addConnectorMapWidgetConnectors(connectors(4));
    // Both slots record how many items the scene holds at the moment they run, so one list proves
    // the signal order and the layout state together.
    QStringList order;
    QObject::connect(&w, &ConnectorWidget::signals_toolButton2x2Clicked, [&] {
        order << QStringLiteral("own:%1").arg(w.map()->scene()->items().size());
    });
    QObject::connect(&w, &ConnectorWidget::signals_toolButtonClicked, [&](int mix) {
        order << QStringLiteral("mix:%1:%2").arg(mix).arg(w.map()->scene()->items().size());
    });
    // Position 6 in toolButtons() is the 2x2 button, whose mix code is 5.
    w.toolButtons().at(6)->click();
    EXPECT_EQ(order, (QStringList{"own:0", "mix:5:4"}));
    // Each cell is 90 wide and 100 high, with a margin of 20 on every side: 2 * 90 + 40 = 220 and
    // 2 * 100 + 40 = 240. Tiles fill the grid in reading order, so the second one starts at x = 20
    // + 90 = 110.
    EXPECT_EQ(w.map()->scene()->sceneRect(), QRectF(0, 0, 220, 240));
    const QPointF at[] = {{20, 20}, {110, 20}, {20, 120}, {110, 120}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.map()->items()[i]->pos(), at[i]) << i;
    }
    EXPECT_EQ(w.map()->items()[0]->text(), QStringLiteral("Unit  1\n\nSlot 3\n\nConnector 1"));

    // Button i stands for arrangement i + 1, so these are the codes from ConnectorMixCodes without
    // the leading 0.
    const int mixes[] = {1, 4, 2, 6, 3, 7, 5};
    QSignalSpy spy(&w, &ConnectorWidget::signals_toolButtonClicked);
    for (int i = 0; i < 7; ++i) {
        // click() does nothing on a disabled button, and with four connectors the buttons for
        // other counts are not offered. Enabling each one first lets all seven signals be checked.
        w.toolButtons().at(i)->setEnabled(true);
        w.toolButtons().at(i)->click();
    }
    ASSERT_EQ(spy.count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(spy.at(i).at(0).toInt(), mixes[i]);
    }
}

TEST_F(Library3, ConnectorTypeWithFewerTilesAndRepeatedLists)
{
    ConnectorWidget w;
    w.addConnectorMapWidgetConnectors(connectors(3));
    // A new list replaces the old one instead of adding to it: the count checked below is 2, not
    // 5.
    w.addConnectorMapWidgetConnectors(connectors(2));
    w.setConnectorMapWidgetType(ConnectorMapWidget::Type1x3);
    // The scene is sized by the arrangement and not by the tiles present: three cells give 3 * 90
    // + 40 = 310 although only two tiles exist, and the last cell stays empty.
    EXPECT_EQ(w.map()->scene()->sceneRect(), QRectF(0, 0, 310, 140));
    EXPECT_EQ(w.map()->scene()->items().size(), 2);
    // Redrawing keeps the tiles alive (they are owned by the map, not the scene).
    w.setConnectorMapWidgetType(ConnectorMapWidget::Type(42));
    // An unknown type has no cells, which leaves just the two margins, 20 + 20 each way. The tiles
    // remain in the map and return with the next valid type.
    EXPECT_EQ(w.map()->scene()->sceneRect(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(w.map()->count(), 2);
    w.setConnectorMapWidgetType(ConnectorMapWidget::Type1x2);
    EXPECT_EQ(w.map()->scene()->items().size(), 2);
    // This constructor makes a panel without a map. The calls that normally reach the map must
    // then do nothing, and map() must still be null afterwards.
    ConnectorWidget bare(nullptr, Qt::WindowFlags());
    bare.addConnectorMapWidgetConnectors(connectors(2));
    bare.setConnectorMapWidgetType(ConnectorMapWidget::Type1x2);
    bare.connectorMapWidgetReset();
    bare.setToolButtonsEnable(2);
    EXPECT_EQ(bare.map(), nullptr);
}

// More tiles than cells: only the first rows × columns are placed, in reading order; short
// connector entries add no tile; a panel made with an arrangement starts laid out in it.
TEST_F(Library3, ConnectorGridPlacesOnlyWhatFits)
{
    ConnectorWidget w;
    w.addConnectorMapWidgetConnectors(connectors(4));
    w.setConnectorMapWidgetType(ConnectorMapWidget::Type1x2);
    ASSERT_EQ(w.map()->scene()->items().size(), 2);
    EXPECT_EQ(w.map()->items()[0]->pos(), QPointF(20, 20));
    EXPECT_EQ(w.map()->items()[1]->pos(), QPointF(110, 20));
    // A tile that finds no cell stays in items() but belongs to no scene, so callers must not
    // assume that scene() is set.
    EXPECT_EQ(w.map()->items()[2]->scene(), nullptr);

    QVector<QVector<int>> mixed = connectors(2);
    // Makes the list {1, 3, 1}, {1, 3}, {1, 3, 2}, {}. Only the two complete entries count, and a
    // bad one in the middle must not stop those after it.
    mixed.insert(1, {1, 3});
    mixed.append(QVector<int>());
    w.addConnectorMapWidgetConnectors(mixed);
    EXPECT_EQ(w.map()->count(), 2);

    ConnectorWidget laidOut(ConnectorMapWidget::Type2x1, nullptr);
    EXPECT_EQ(laidOut.map()->rows(), 2);
    EXPECT_EQ(laidOut.map()->columns(), 1);
    EXPECT_EQ(laidOut.map()->scene()->sceneRect(), QRectF(0, 0, 130, 240));
}

// Each arrangement sizes the scene to its grid plus the margins; one by one places a single tile.
TEST_F(Library3, ConnectorSceneFitsEachArrangement)
{
    // Indexed by the arrangement's enum value and worked out as columns * 90 + 40 by rows * 100 +
    // 40. Entry 5, for example, is one row of four: 400 by 140.
    const QSize scenes[] = {{130, 140}, {220, 140}, {130, 240}, {310, 140},
                            {130, 340}, {400, 140}, {130, 440}, {220, 240}};
    ConnectorWidget w;
    w.addConnectorMapWidgetConnectors(connectors(4));
    for (int t = 0; t < 8; ++t) {
        w.setConnectorMapWidgetType(ConnectorMapWidget::Type(t));
        EXPECT_EQ(w.map()->scene()->sceneRect(), QRectF(QPointF(0, 0), scenes[t])) << t;
    }
    w.setConnectorMapWidgetType(ConnectorMapWidget::Type1x1);
    // items() on a scene also returns child items, so this count, like the others, holds only
    // while a tile is a single item without children.
    ASSERT_EQ(w.map()->scene()->items().size(), 1);
    EXPECT_EQ(w.map()->items()[0]->pos(), QPointF(20, 20));
}

// The panel as shown: grey tile frames with white text on the dark scene.
TEST_F(Library3, ConnectorPanelDrawsItsTiles)
{
    ConnectorWidget w;
    w.addConnectorMapWidgetConnectors(connectors(2));
    w.setConnectorMapWidgetType(ConnectorMapWidget::Type1x2);
    widgettest::shootOnHost(&w, "connectorwidget-1x2", QSize(360, 320));
    // The view is made larger than the 220 by 140 scene so that every sampled point is inside the
    // viewport. mapFromScene() gives viewport coordinates, which is why the viewport is grabbed
    // and not the view with its frame. Points match image pixels at a device pixel ratio of 1.
    QGraphicsView* view = w.graphicsView();
    view->resize(300, 200);
    const QImage image = view->viewport()->grab().toImage();
    const auto at = [&](QPointF scenePoint) { return image.pixelColor(view->mapFromScene(scenePoint)); };
    EXPECT_EQ(at({10, 10}), QColor(31, 31, 31)) << "the scene's background";
    EXPECT_EQ(at({20, 60}), QColor(128, 128, 128)) << "the first tile's left edge";
    EXPECT_EQ(at({110, 20}), QColor(128, 128, 128)) << "the second tile's corner";
    // Samples the whole first tile, 90 by 100 points, and counts only pure white, so blended glyph
    // edges don't count. The low threshold proves that text was drawn without depending on the
    // font.
    int white = 0;
    for (int x = 20; x < 110; ++x)
        for (int y = 20; y < 120; ++y)
            white += at({qreal(x), qreal(y)}) == QColor(Qt::white);
    EXPECT_GT(white, 20) << "the tile's texts";
}

// A change in the inner DVI panel must leave the container once, with the same index, whether it
// starts in the combo box or in the container's setter. The second half checks the item appended
// for a type and the common label width.
TEST_F(Library3, DviContainerReemitsAndLabelsShareWidth)
{
    ConnectorContentWidget c(ConnectorContentWidget::ConnectorDVI);
    EXPECT_EQ(c.headingLabel()->text(), QStringLiteral("DVI Connector Settings"));
    DVIConnectorWidget* dvi = c.dviWidget();
    ASSERT_NE(dvi, nullptr);
    QSignalSpy panel(dvi, &DVIConnectorWidget::signal_currentColorRangeIndexChanged);
    QSignalSpy outer(&c, &ConnectorContentWidget::signal_DVICurrentColorRangeIndexChanged);
    dvi->colorRangeCombo()->setCurrentIndex(dvi->colorRangeCombo()->findText("SMPTE_Full_Range"));
    ASSERT_EQ(outer.count(), 1);
    EXPECT_EQ(panel.at(0).at(0).toInt(), 2);
    EXPECT_EQ(outer.at(0).at(0).toInt(), 2);

    QSignalSpy cap(&c, &ConnectorContentWidget::signal_DVICurrentConnCapIndexChanged);
    c.setDviCapacityCurIndex(1);
    EXPECT_EQ(dvi->capacityCombo()->currentText(), QStringLiteral("DL"));
    ASSERT_EQ(cap.count(), 1);
    EXPECT_EQ(cap.at(0).at(0).toInt(), 1);

    dvi->appendConnCapType(DVIConnectorWidget::K4);
    EXPECT_EQ(dvi->capacityCombo()->count(), 4);
    // The new entry goes to the end, at index 3 after the three already there, and carries its
    // type as item data, so code can read the type without parsing the text.
    EXPECT_EQ(dvi->capacityCombo()->itemText(3), QStringLiteral("4K"));
    EXPECT_EQ(dvi->capacityCombo()->itemData(3).toInt(), 3);

    const QFontMetrics fm = dvi->fontMetrics();
    // All captions get the width of the longest one plus the width of "qq" as padding, which lines
    // up the fields beside them. The expected value is measured with the panel's own font, so it
    // holds for any font.
    int widest = 0;
    for (QLabel* l : dvi->labels())
        widest = qMax(widest, fm.horizontalAdvance(l->text()));
    for (QLabel* l : dvi->labels()) {
        EXPECT_EQ(l->width(), widest + fm.horizontalAdvance("qq")) << l->text().toStdString();
    }
}

TEST_F(Library3, BatchAppendSelectsFirstAppendedItem)
{
    DVIConnectorWidget dvi;
    // clear() leaves the combo box with no current item, the case in which a batch must end with
    // its first entry selected.
    dvi.capacityCombo()->clear();
    dvi.appendConnCapType(QList<DVIConnectorWidget::enumDVIType>{DVIConnectorWidget::DL, DVIConnectorWidget::K4});
    EXPECT_EQ(dvi.capacityCombo()->currentIndex(), 0);
    EXPECT_EQ(dvi.capacityCombo()->currentText(), QStringLiteral("DL"));
    // With a current item the batch leaves it alone.
    dvi.capacityCombo()->setCurrentIndex(1);
    dvi.appendConnCapType(QList<DVIConnectorWidget::enumDVIType>{DVIConnectorWidget::SL});
    EXPECT_EQ(dvi.capacityCombo()->currentIndex(), 1);
}

// The kind passed to the constructor decides the heading and which inner panel exists.
// ConnectorNone is a real case with its own heading and an empty panel, while a value outside the
// enum gets a blank heading.
TEST_F(Library3, OtherConnectorKinds)
{
    ConnectorContentWidget sdi(ConnectorContentWidget::ConnectorSDI);
    EXPECT_EQ(sdi.headingLabel()->text(), QStringLiteral("SDI Connector Settings"));
    ASSERT_NE(sdi.sdiWidget(), nullptr);
    EXPECT_EQ(sdi.sdiWidget()->typeCombo()->count(), 0);
    // The setter for a panel that this container doesn't have must be harmless.
    sdi.setDviColorRangeCurIndex(0); // logs only
    ConnectorContentWidget hdmi(ConnectorContentWidget::ConnectorHDMI);
    EXPECT_EQ(hdmi.headingLabel()->text(), QStringLiteral("HDMI Connector Settings"));
    EXPECT_NE(hdmi.hdmiWidget(), nullptr);
    ConnectorContentWidget none(ConnectorContentWidget::ConnectorNone);
    EXPECT_EQ(none.headingLabel()->text(), QStringLiteral("Not implemented connector type"));
    EXPECT_NE(none.emptyWidget(), nullptr);
    ConnectorContentWidget odd(ConnectorContentWidget::enumConnectorType(5));
    EXPECT_TRUE(odd.headingLabel()->text().isEmpty());
    EXPECT_EQ(odd.dviWidget(), nullptr);
}

// Clicking a part of the address selects all of it, so that the next digit replaces the number
// instead of being added to it.
TEST_F(Library3, IpRowSelectsClickedPart)
{
    IPLineEditWidthLabel row;
    row.setText("IP");
    row.setValue("192.168.10.20");
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    EXPECT_EQ(row.getValue(), QStringLiteral("192.168.10.20"));
    QLineEdit* third = row.getIPLineEdit()->fields().at(2);
    QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, QPoint(2, third->height() / 2));
    // The selection is waited for with the event loop running, because it need not be in place
    // when mouseClick() returns. The key press below depends on it: with "10" selected, 7 turns
    // the part into "7".
    EXPECT_TRUE(QTest::qWaitFor([&] { return third->selectedText() == QStringLiteral("10"); }, 5000))
        << third->selectedText().toStdString();
    QTest::keyClick(third, Qt::Key_7);
    EXPECT_EQ(row.getValue(), QStringLiteral("192.168.7.20"));
    const QSize captionBefore = row.label()->size();
    row.setFixedSize(QSize(200, 30));
    // The row passes a fixed size on to its address field only; the caption keeps the size it had.
    EXPECT_EQ(row.getIPLineEdit()->minimumSize(), QSize(200, 30));
    EXPECT_EQ(row.label()->size(), captionBefore);
    EXPECT_EQ(row.getIPLineEdit()->property("Strell_VK").toString(), QStringLiteral("Vk_Number"));
    row.clear();
    // A cleared row must return an empty string, not the bare dots of an address.
    EXPECT_TRUE(row.getValue().isEmpty());
}

// QSlider holds only integers, so the slider works in hundredths while the range setters, the spin
// box and the signal use whole units: 24 becomes 2400 and 5994 is reported as 59.94.
TEST_F(Library3, DoubleSliderRowInHundredths)
{
    SliderWithDoubleSpinWidget w;
    w.setSpinBoxRange(24, 120);
    w.setSliderRange(24, 120);
    EXPECT_EQ(w.getColorSlider()->minimum(), 2400);
    EXPECT_EQ(w.getColorSlider()->maximum(), 12000);
    QSignalSpy spy(&w, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged);
    w.getColorSlider()->setValue(5994);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), 59.94);
    w.setSpinBoxValue(59.999);
    // The two controls treat extra decimals differently. 59.999 * 100 = 5999.9 is cut to 5999 for
    // the slider, while the spin box rounds to 60.00, and the signal carries the spin box's value.
    // The count of 2 shows that the slider following along sends no second report.
    EXPECT_EQ(w.getColorSlider()->value(), 5999);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), 60.0);

    w.show();
    w.getSpinBox()->setFocus();
    // Selecting everything makes the typed text replace the old value.
    w.getSpinBox()->selectAll();
    QTest::keyClicks(w.getSpinBox(), "59.94");
    // Drops whatever was reported while typing, so the count below covers the Return key alone.
    spy.clear();
    QTest::keyClick(w.getSpinBox(), Qt::Key_Return);
    EXPECT_EQ(w.getColorSlider()->value(), 5994);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 59.94);
}

// Setting the slider from code updates the spin box without a signal. Setting the spin box from
// code leaves the slider behind until editing is finished, and that step moves the slider and
// reports the value once.
TEST_F(Library3, IntegerSliderRowSetsQuietly)
{
    SliderWithSpinWidget w;
    w.setSliderRange(0, 100);
    w.setSpinBoxRange(0, 100);
    QSignalSpy spy(&w, &SliderWithSpinWidget::signal_spinboxValueChanged);
    w.setSliderValue(40);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(w.getSpinBoxValue(), 40);
    w.setSpinBoxValue(70);
    EXPECT_EQ(w.getColorSlider()->value(), 40);
    w.slot_spinboxeditFinished();
    EXPECT_EQ(w.getColorSlider()->value(), 70);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 70);
    w.setLabelName("Width");
    // The padding is part of the stored caption, so getLabelName() doesn't return exactly what
    // setLabelName() was given.
    EXPECT_EQ(w.getLabelName(), QStringLiteral("Widthqq"));
    w.setLabelWidgetMaxLength(5);
    // The argument is not a width in pixels: 5 gives a maximum width of 20.
    EXPECT_EQ(w.getLabel()->maximumWidth(), 20);
}

// Walks through one drag with ticks at 0, 50 and 100. While the handle moves, the slider reports
// the tick it heads for; on release it snaps to that tick, and the dot under the handle is hidden
// while the others show.
TEST_F(Library3, TickSliderDragSnapAndLayout)
{
    TickSlider s;
    s.setOrientation(Qt::Horizontal);
    s.setRange(0, 100);
    s.setTickNumber(3);
    EXPECT_EQ(s.width(), 159);
    ASSERT_EQ(s.tickGroup()->buttons().size(), 3);
    EXPECT_EQ(s.tickGroup()->button(1)->pos(), QPoint(67, 5));
    s.initSliderParam();
    // The handle stands on tick 0 after the initial setup, so that dot is the hidden one.
    EXPECT_TRUE(s.tickGroup()->button(0)->isHidden());
    EXPECT_EQ(s.currentTick(), 0);

    QSignalSpy spy(&s, &TickSlider::signal_sliderValueChanged);
    s.setValue(20);
    ASSERT_EQ(spy.count(), 1);
    // Moving up from 0 to 20 reports 50, the tick ahead, and not the raw value.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 50);
    s.setValue(30);
    EXPECT_EQ(spy.count(), 1);
    // This move sends no signal, yet outValue() takes the raw 30. The next step up, to 40, reports
    // again.
    EXPECT_EQ(s.outValue(), 30);
    s.setValue(40);
    EXPECT_EQ(spy.count(), 2);
    // The release is sent straight to the slider, since snapping hangs on this event and not on
    // setValue(). The value goes from 40 to 50.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&s, &release);
    EXPECT_EQ(s.value(), 50);
    EXPECT_EQ(s.currentTick(), 1);
    EXPECT_TRUE(s.tickGroup()->button(1)->isHidden());
    EXPECT_FALSE(s.tickGroup()->button(0)->isHidden());

    // A second layout replaces the dots.
    s.setTickNumber(3);
    EXPECT_EQ(s.tickGroup()->buttons().size(), 3);
    // Counting child buttons as well as the group catches old dots that left the group but still
    // sit on the slider; they would make six.
    EXPECT_EQ(s.findChildren<QToolButton*>().size(), 3);
    s.setTickPosition(3); // beyond the dots: nothing
}

// A dot's value is its number times the spacing, not a share of the range: dot 2 at spacing 40
// gives 80, although the range ends at 100.
TEST_F(Library3, TickSliderDotClickUsesItsSpacing)
{
    TickSlider s;
    s.setRange(0, 100);
    s.setSpcing(40);
    s.setTickNumber(3);
    QSignalSpy spy(&s, &TickSlider::signal_sliderValueChanged);
    s.tickGroup()->button(2)->click();
    EXPECT_EQ(s.value(), 80);
    // A click may report more than once on its way; only the last report has to be the final
    // value.
    ASSERT_GE(spy.count(), 1);
    EXPECT_EQ(spy.last().at(0).toInt(), 80);
    EXPECT_EQ(s.currentTick(), 2);
    EXPECT_TRUE(s.tickGroup()->button(2)->isHidden());
}

// Landing exactly on a tick reports nothing, while stopping between ticks reports the next one in
// the direction of travel. From 100, a move to 80 reports 50, and going on to 40 reports 0.
// outValue() ends on the tick landed on or last reported.
TEST_F(Library3, TickSliderDragReportsOnlyTheTickItHeadsFor)
{
    // Three ticks 50 apart; each case starts with the handle on a tick and moves it
    // through the given values.
    const struct
    {
        const char* name;
        int start;
        QVector<int> moves;
        QList<int> reported;
        int outValue;
    } cases[] = {
        {"up onto a tick", 0, {50}, {}, 50},
        {"down onto a tick", 100, {50}, {}, 50},
        {"down between ticks", 100, {80}, {50}, 50},
        {"down past a tick", 100, {80, 40}, {50, 0}, 0},
        {"up past a tick", 0, {20, 70}, {50, 100}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TickSlider s;
        s.setOrientation(Qt::Horizontal);
        s.setRange(0, 100);
        s.setTickNumber(3);
        s.setValue(c.start);
        ASSERT_EQ(s.outValue(), c.start);
        // The spy is created after the handle is placed, so the move to the starting tick isn't
        // counted.
        QSignalSpy spy(&s, &TickSlider::signal_sliderValueChanged);
        for (int v : c.moves)
            s.setValue(v);
        QList<int> reported;
        for (const QList<QVariant>& args : spy)
            reported << args.at(0).toInt();
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(s.outValue(), c.outValue);
    }
}

// With a spacing of 0 all ticks fall on value 0, so no tick number can be worked out from a value.
// Setup, a click on dot 2 (2 * 0 = 0) and a release at 30 must all settle on tick 0.
TEST_F(Library3, TickSliderWithoutSpacingStaysOnTheFirstTick)
{
    TickSlider s;
    s.setRange(0, 100);
    s.setSpcing(0);
    s.setTickNumber(3);
    s.initSliderParam();
    EXPECT_EQ(s.currentTick(), 0);
    s.tickGroup()->button(2)->click();
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(s.currentTick(), 0);
    s.setValue(30);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&s, &release);
    EXPECT_EQ(s.currentTick(), 0);
    EXPECT_TRUE(s.tickGroup()->button(0)->isHidden());
}

TEST_F(Library3, TickSliderDrawsEachDotWhole)
{
    // In a layout the slider takes its own height: every dot must fit in it.
    for (int ticks : {1, 3, 5}) {
        SCOPED_TRACE(ticks);
        auto* s = new TickSlider;
        s->setOrientation(Qt::Horizontal);
        // The range follows the number of ticks, 50 apart: five ticks give 0 to 200, and a single
        // tick gives the empty range 0 to 0.
        s->setRange(0, (ticks - 1) * 50);
        s->setTickNumber(ticks);
        s->initSliderParam();
        QWidget row;
        auto* layout = new QVBoxLayout(&row);
        layout->addWidget(s);
        layout->addStretch();
        widgettest::shootOnHost(&row, QStringLiteral("tickslider_%1").arg(ticks), QSize(360, 60));
        // The dots are children of the slider, so their geometry uses the same coordinates as its
        // rect() and the two can be compared directly.
        for (QAbstractButton* dot : s->tickGroup()->buttons()) {
            EXPECT_TRUE(s->rect().contains(dot->geometry()))
                << s->tickGroup()->id(dot) << " at " << dot->geometry().y() << "+" << dot->geometry().height()
                << " in a slider " << s->height() << " high";
        }
        // The layout made the slider a child of row. Deleting it here, while row still exists,
        // removes it from its parent, so it isn't deleted twice.
        delete s;
    }
}

// The button answers the press itself: a full left click gives one sig_PressEvent and no
// clicked(), so code connected to clicked() would not hear the mouse. A right click gives neither.
TEST_F(Library3, PressButtonReportsLeftPressOnly)
{
    PushButtoneEX b;
    QSignalSpy press(&b, &PushButtoneEX::sig_PressEvent);
    QSignalSpy clicked(&b, &QPushButton::clicked);
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::RightButton);
    EXPECT_EQ(press.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
}

// Eliding changes only what is displayed; the full text is kept and can be measured, extended or
// restored later.
TEST_F(Library3, ElidedTextKeepsFullText)
{
    QWidget host;
    auto* label = new QLabel("Front Proch", &host);
    auto* radio = new QRadioButton("A long radio caption", &host);
    label->setFixedWidth(40);
    radio->setFixedWidth(30);
    elideChildrenText(&host);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), QStringLiteral("Front Proch"));
    // elideChildrenText() leaves radio buttons alone, even when their caption doesn't fit.
    EXPECT_EQ(radio->text(), QStringLiteral("A long radio caption"));
    label->setFixedWidth(400);
    // Once a label has been elided, the kept text wins over a plain setText(): eliding again
    // brings back "Front Proch" and drops "changed". As it now fits into 400 pixels, the tooltip
    // goes too.
    label->setText("changed");
    elideText(label);
    EXPECT_EQ(label->text(), QStringLiteral("Front Proch"));
    EXPECT_TRUE(label->toolTip().isEmpty());

    prependElidedText(label, "Horizontal ");
    EXPECT_EQ(fullText(label), QStringLiteral("Horizontal Front Proch"));
    // Adding the same prefix twice must not double it, so callers may repeat the call.
    prependElidedText(label, "Horizontal ");
    EXPECT_EQ(fullText(label), QStringLiteral("Horizontal Front Proch"));

    QLabel never("Total");
    prependElidedText(&never, "Horizontal ");
    // A label that was never elided has no kept text to extend, so the prefix is ignored and
    // fullText() falls back to the displayed text.
    EXPECT_EQ(fullText(&never), QStringLiteral("Total"));
    // Buttons that were never elided still measure by their text.
    QPushButton button("Apply");
    EXPECT_EQ(fullText(&button), QStringLiteral("Apply"));
    EXPECT_TRUE(fullText(nullptr).isNull());
}

// Fills the panels with typical content and hands them to shootOnHost(); it has no expectations of
// its own.
TEST_F(Library3, GalleryOfPanels)
{
    ConnectorWidget connectors;
    // The local variable hides the helper of the same name, so the leading :: is needed to reach
    // the function.
    connectors.addConnectorMapWidgetConnectors(::connectors(4));
    connectors.setConnectorMapWidgetType(ConnectorMapWidget::Type2x2);
    widgettest::shootOnHost(&connectors, "connectorwidget", QSize(420, 480));
    ConnectorContentWidget dvi(ConnectorContentWidget::ConnectorDVI);
    widgettest::shootOnHost(&dvi, "connectorcontent_dvi", QSize(320, 320));
    IPLineEditWidthLabel ip;
    ip.setText("IP Address");
    ip.setValue("192.168.0.10");
    widgettest::shootOnHost(&ip, "iplineeditwidthlabel", QSize(360, 50));

    QWidget rows;
    auto* layout = new QVBoxLayout(&rows);
    auto* ints = new SliderWithSpinWidget;
    ints->setLabelName("Width");
    ints->setSliderRange(0, 1920);
    ints->setSpinBoxRange(0, 1920);
    // Values come after the ranges, because Qt's sliders and spin boxes clamp a value to the range
    // they have at that moment.
    ints->setSliderValue(1280);
    auto* rate = new SliderWithDoubleSpinWidget;
    rate->setLabelName("Refresh");
    rate->setSpinBoxRange(24, 120);
    rate->setSliderRange(24, 120);
    rate->setSpinBoxValue(59.94);
    auto* ticks = new TickSlider;
    ticks->setOrientation(Qt::Horizontal);
    ticks->setRange(0, 100);
    ticks->setTickNumber(3);
    ticks->initSliderParam();
    layout->addWidget(ints);
    layout->addWidget(rate);
    layout->addWidget(ticks);
    widgettest::shootOnHost(&rows, "sliderrows", QSize(420, 160));
}

} // namespace
