// The timing diagram, the navigation strip and the crop and colour panels as drawn and
// used: cases the other widget tests leave open.
#include "widgettestsupport.h"

#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/navisliderframe.h>

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// Drawn and measured in the shipped sheet, as the pictures show them.
class EditorPanelGaps : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        widgettest::useShippedSheet();
    }
};

// Adds `count` checkable 100 x 40 buttons to the strip.
QList<NaviSliderContentButton*> addButtons(NaviSliderFrame& strip, int count)
{
    QList<NaviSliderContentButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* b = new NaviSliderContentButton;
        b->setCheckable(true);
        b->setText(QString::number(i));
        b->setFixedSize(100, 40);
        strip.addContentButton(b);
        buttons << b;
    }
    return buttons;
}

// A light pixel of the drawn text on the dark theme.
bool inked(QRgb c)
{
    return qGray(c) > 110;
}

}

// The vertical train's labels are drawn turned: each one's ink runs down its narrow column
// from top to bottom, not across it in a single line of text.
TEST_F(EditorPanelGaps, TheVerticalLabelsAreDrawnTurned)
{
    Zelk::VESA::s_DMTSchemaData record = widgettest::fullHdTiming();
    record.hBackPorch = 148;
    record.vBackPorch = 36;
    EdidDMTSchemaDisplayWidget diagram;
    diagram.resize(450, 330);
    diagram.setCurDMTSchemaData(record);
    const QImage image = QImage(widgettest::savePng(&diagram, "timingdiagram-turnedlabels"))
                             .scaled(diagram.size());
    ASSERT_FALSE(image.isNull());
    const auto places = diagram.labelPlaces();
    ASSERT_EQ(places.size(), 9);
    for (int i = 4; i < 8; ++i) {
        // One pixel in from the left edge, where the leader meets the label.
        const QRect r = places[i].second.toAlignedRect().adjusted(1, 0, 0, 0) & image.rect();
        int first = -1;
        int last = -1;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (inked(image.pixel(x, y))) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
            }
        }
        const std::string text = places[i].first.toStdString();
        ASSERT_GE(first, 0) << text << " is not drawn in its place";
        EXPECT_LT(first - r.top(), r.height() / 4) << text;
        EXPECT_GT(last - r.top(), r.height() * 3 / 4) << text;
    }
}

// A button whose trailing edge stands at the view's end (offset + view) is not taken as cut
// by it: the previous arrow steps back by the distance to the button before it, spacing
// included, not by the button's own extent.
TEST_F(EditorPanelGaps, PreviousFromAButtonEndingAtTheViewsEndStepsOneButtonBack)
{
    NaviSliderFrame strip;
    strip.setOrientation(Qt::Horizontal);
    strip.setContentLayoutContentsMargins(0, 0, 0, 0);
    strip.setContentLayoutSpacing(10);
    strip.resize(300, 100);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const QList<NaviSliderContentButton*> buttons = addButtons(strip, 6);
    QApplication::processEvents();
    widgettest::savePng(&strip, "navislider-endingattheviewsend");
    QScrollBar* bar = strip.alongScrollBar();
    const int view = strip.contentScrollArea()->viewport()->width();
    const NaviSliderContentButton* cut = buttons.at(3);
    const int trailing = cut->x() + cut->width() - 1;
    ASSERT_GT(buttons.at(4)->x(), trailing) << "the next button starts past the view";
    bar->setValue(trailing - view);
    ASSERT_EQ(bar->value(), trailing - view);
    strip.prevButton()->click();
    EXPECT_EQ(bar->value(), trailing - view - (cut->x() - buttons.at(2)->x()));
}

// Squeezed so that its view is narrower than the trailing margin and scrolled to the end,
// the strip has no button reaching into the view from the front; the previous arrow still
// steps one button back, margin included.
TEST_F(EditorPanelGaps, PreviousInAViewPastTheLastButtonStepsOneButtonBack)
{
    NaviSliderFrame strip;
    strip.setOrientation(Qt::Horizontal);
    strip.setNaviButtonVisible(NaviSliderFrame::NaviAdd, false);
    strip.setNaviButtonVisible(NaviSliderFrame::NaviClear, false);
    strip.setNaviButtonFixedSize(QSize(10, 10));
    strip.setMainLayoutContentsMargins(0, 0, 0, 0);
    strip.setMainLayoutSpacing(0);
    const int trailingMargin = 120;
    strip.setContentLayoutContentsMargins(0, 0, trailingMargin, 0);
    strip.setContentLayoutSpacing(10);
    strip.resize(50, 100);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const QList<NaviSliderContentButton*> buttons = addButtons(strip, 4);
    QApplication::processEvents();
    widgettest::savePng(&strip, "navislider-squeezedview");
    QScrollBar* bar = strip.alongScrollBar();
    const QWidget* last = buttons.last();
    bar->setValue(bar->maximum());
    ASSERT_GE(bar->value(), last->x() + last->width() - 1) << "the view lies past the last button";
    const int end = bar->value();
    strip.prevButton()->click();
    EXPECT_EQ(bar->value(), end - (last->x() - buttons.at(2)->x()) - trailingMargin);
}
