/*
 * Judges the look of the check-all header by comparing pictures: a table is shown with the header,
 * the header is grabbed, and one section is cut out of the grab. That image is compared with the
 * same section of a plain header, or of a check-all header brought to its state another way. The
 * comparison is exact to the pixel, so the tables must share size, model and theme, which
 * HeaderTable sees to. The tests wait for the window to be exposed before they take a picture.
 */
#include "widgettestsupport.h"

#include <korvowidgets/checkboxheaderview.h>

#include <QCursor>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

using namespace Korvo::Widgets;

// A shown three-column table carrying the given horizontal header, in the shipped theme.
struct HeaderTable
{
    // Takes a header made with new. It becomes a child of the view, which deletes it, so the
    // caller's pointer is valid as long as this table lives. The sheet is applied before the view
    // is shown.
    explicit HeaderTable(QHeaderView *header)
    {
        widgettest::useShippedSheet();
        header->setParent(&view);
        view.setHorizontalHeader(header);
        view.setModel(&model);
        view.resize(360, 160);
        view.show();
    }
    QHeaderView *header() const { return view.horizontalHeader(); }
    // Positions and sizes come from the header itself, so the cut stays right if the widths
    // change.
    QImage section(int logicalIndex) const
    {
        const QImage whole = header()->grab().toImage();
        return whole.copy(header()->sectionViewportPosition(logicalIndex), 0, header()->sectionSize(logicalIndex),
                          header()->height());
    }

    // Declared before the view, so that the view is destroyed first and does not outlast its
    // model.
    QStandardItemModel model{2, 3};
    QTableView view;
};

// The box belongs to the first section only: the others look as they would in a plain header.
TEST(CheckBoxHeaderLook, onlyTheFirstSectionCarriesTheBox)
{
    for (const Qt::CheckState state : {Qt::Unchecked, Qt::Checked}) {
        auto *header = new CheckBoxHeaderView(Qt::Horizontal);
        HeaderTable boxed(header);
        auto *plainHeader = new QHeaderView(Qt::Horizontal);
        // The plain header gets these settings so that the box is the one difference left between
        // the two pictures.
        plainHeader->setHighlightSections(false);
        plainHeader->setMouseTracking(true);
        plainHeader->setSectionsClickable(true);
        HeaderTable plain(plainHeader);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&boxed.view));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain.view));
        header->onStateChanged(state);
        // A selected row does not mark the header sections either.
        boxed.view.selectRow(0);
        // Both tables get the selection, so a header section marked by it would show up as a
        // difference.
        plain.view.selectRow(0);
        widgettest::savePng(&boxed.view, state == Qt::Checked
                                             ? QStringLiteral("checkboxheaderlook-sections-checked")
                                             : QStringLiteral("checkboxheaderlook-sections-unchecked"));
        EXPECT_NE(boxed.section(0), plain.section(0)) << "the first section shows the box, state " << state;
        for (int section = 1; section < 3; ++section) {
            EXPECT_EQ(boxed.section(section), plain.section(section)) << "section " << section << ", state " << state;
        }
    }
}

// Once the box leaves the partial state, by the model or by a click, it looks exactly like a box
// that never was partial.
TEST(CheckBoxHeaderLook, aBoxLeavingThePartialStateDropsThePartialMark)
{
    // Builds a new table for each call, applies the states in order, adds a click on the box if
    // asked, and returns the first section's picture. The exposure check is an EXPECT because a
    // fatal ASSERT returns without a value, which a lambda returning an image cannot do.
    const auto boxAfter = [](std::initializer_list<Qt::CheckState> states, bool click, const QString &name) {
        auto *header = new CheckBoxHeaderView(Qt::Horizontal);
        auto table = std::make_unique<HeaderTable>(header);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&table->view));
        for (const Qt::CheckState state : states) {
            header->onStateChanged(state);
        }
        if (click) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
        }
        widgettest::savePng(&table->view, name);
        return table->section(0);
    };
    const QImage checked = boxAfter({Qt::Checked}, false, QStringLiteral("checkboxheaderlook-checked"));
    const QImage unchecked = boxAfter({Qt::Unchecked}, false, QStringLiteral("checkboxheaderlook-unchecked"));
    const QImage partial = boxAfter({Qt::PartiallyChecked}, false, QStringLiteral("checkboxheaderlook-partial"));
    // The three looks must differ from each other, or the equalities below would hold without
    // proving anything.
    ASSERT_NE(partial, checked);
    ASSERT_NE(partial, unchecked);
    ASSERT_NE(checked, unchecked);

    EXPECT_EQ(
        boxAfter({Qt::PartiallyChecked, Qt::Checked}, false, QStringLiteral("checkboxheaderlook-partial-checked")),
        checked);
    EXPECT_EQ(
        boxAfter({Qt::PartiallyChecked, Qt::Unchecked}, false, QStringLiteral("checkboxheaderlook-partial-unchecked")),
        unchecked);
    // The click turns the partial state into Checked, so the result is compared with the checked
    // picture.
    EXPECT_EQ(boxAfter({Qt::PartiallyChecked}, true, QStringLiteral("checkboxheaderlook-partial-clicked")), checked);
    EXPECT_EQ(boxAfter({Qt::PartiallyChecked, Qt::Checked, Qt::PartiallyChecked}, false,
                       QStringLiteral("checkboxheaderlook-partial-again")),
              partial);
}

// The box lights up while the mouse is over its section, however the mouse came into the header,
// and goes back once the mouse has left it, also sideways over the row numbers.
TEST(CheckBoxHeaderLook, theBoxLightsUpOnlyWhileTheMouseIsOverIt)
{
    auto *header = new CheckBoxHeaderView(Qt::Horizontal);
    HeaderTable table(header);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table.view));
    const QImage resting = table.section(0);
    // Sets the real cursor and sends a move event as well, so that code asking for either one
    // finds the mouse in the same place.
    const auto moveTo = [](QWidget *widget, const QPoint &pos) {
        QCursor::setPos(widget->mapToGlobal(pos));
        QTest::mouseMove(widget, pos);
    };
    const auto overSection = [&](int section) {
        moveTo(header->viewport(), QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                          header->height() / 2));
    };
    QHeaderView *rowNumbers = table.view.verticalHeader();
    const auto overRowNumbers = [&] {
        moveTo(rowNumbers->viewport(), QPoint(rowNumbers->width() / 2, rowNumbers->sectionViewportPosition(0) + 2));
    };

    const auto overCell = [&] {
        moveTo(table.view.viewport(), table.view.visualRect(table.model.index(1, 1)).center());
    };

    // The mouse enters the header over section 1 and then slides to the box. No enter event
    // happens at the box itself, so the light must come from the move.
    overCell();
    overSection(1);
    overSection(0);
    ASSERT_TRUE(header->underMouse());
    widgettest::savePng(&table.view, QStringLiteral("checkboxheaderlook-hovered-from-aside"));
    const QImage fromAside = table.section(0);
    EXPECT_NE(fromAside, resting);

    // Leaving over the row numbers goes past the header's side edge. The check of underMouse()
    // makes sure that the mouse did leave before the pictures are compared.
    overRowNumbers();
    ASSERT_FALSE(header->underMouse());
    widgettest::savePng(&table.view, QStringLiteral("checkboxheaderlook-left"));
    EXPECT_EQ(table.section(0), resting);

    // This time the mouse comes from a cell directly onto the box, and the picture must equal the
    // one reached from aside.
    overCell();
    overSection(0);
    widgettest::savePng(&table.view, QStringLiteral("checkboxheaderlook-hovered"));
    EXPECT_EQ(table.section(0), fromAside) << "entered the header straight over the box";
}

} // namespace
