/*
 * Clicks the check-all box in section 0 of a shown header and then the middle of section 1, and
 * expects one report in total, with the state Checked.
 */
#include "widgettestsupport.h"

#include <korvowidgets/checkboxheaderview.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Korvo::Widgets;

// A click on the check-all box ends its press: a later click on another section does not
// toggle every row again.
TEST(CheckBoxHeader, aClickOnAnotherSectionAfterTheBoxLeavesItAlone)
{
    widgettest::useShippedSheet();
    QStandardItemModel model(2, 3);
    QTableView view;
    auto* header = new CheckBoxHeaderView(Qt::Horizontal, &view);
    view.setHorizontalHeader(header);
    view.setModel(&model);
    view.resize(360, 160);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    qRegisterMetaType<Qt::CheckState>();
    QSignalSpy state(header, &CheckBoxHeaderView::stateChanged);
    const auto sectionCentre = [&](int section) {
        return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    };
    // Were the first press still remembered, the second click would toggle the box back and the
    // spy would hold two reports, Checked and then Unchecked.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sectionCentre(0));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sectionCentre(1));
    widgettest::savePng(&view, QStringLiteral("checkboxheader-checked"));
    ASSERT_EQ(state.count(), 1);
    EXPECT_EQ(state.at(0).at(0).value<Qt::CheckState>(), Qt::Checked);
}

} // namespace
