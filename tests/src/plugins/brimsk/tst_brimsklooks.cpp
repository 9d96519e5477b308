// The "Device Test" page as the mouse meets it, in the shipped theme at 100 % and 150 %:
// the page with its device and results, the test button under the mouse and held down,
// the device box under the mouse and open. Pictures go to <build>/test-output/brimsk/.
#include "brimskpagefixture.h"

#include <controllooks.h>
#include <freshprocess.h>
#include <testoutput.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidget>

using brimsktest::board;
using brimsktest::reading;
using namespace tiventest;

namespace {

class BrimskLooksTest : public brimsktest::BrimskPageFixture
{
protected:
    void drawThePage()
    {
        auto widget = page();
        s_DeviceDiagnostics record;
        record.mainControl = {board(0, {reading(4, "MCU V1.0.3"), reading(9, "BackCard V2.1", 0)})};
        record.ARMControl = {board(0, {reading(18, "ARM V3.2")})};
        record.otherInfo = {board(0, {reading(0, "25C")})};
        widget->resize(900, 600);
        widget->show();
        QCoreApplication::processEvents();
        widget->setRecord(record);
        widget->rebuildTree();
        widget->tree()->expandAll();
        QCoreApplication::processEvents();
        widget->grab().save(testOutputFile("brimsk", scaledName("looks-page")));

        // A row's value, one line or two, stands centred in its row as the row's name does,
        // also when the board's last reading is missing (the ARM board's second one here).
        QTreeWidget* tree = widget->tree();
        for (int top = 0; top < tree->topLevelItemCount(); ++top) {
            QTreeWidgetItem* row = tree->topLevelItem(top);
            QWidget* value = tree->itemWidget(row, 1);
            ASSERT_TRUE(value) << row->text(0).toStdString();
            const QImage picture = drawn(value);
            int first = -1;
            int last = -1;
            for (int y = 0; y < value->height(); ++y) {
                for (int x = 0; x < value->width(); ++x) {
                    if (qGray(colourAt(picture, QPoint(x, y)).rgb()) > 100) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
                }
            }
            ASSERT_GE(first, 0) << row->text(0).toStdString();
            const QRect cell = tree->visualItemRect(row);
            const int inkMiddle = value->mapTo(tree->viewport(), QPoint(0, (first + last) / 2)).y();
            EXPECT_NEAR(inkMiddle, cell.center().y(), 3) << row->text(0).toStdString();
        }

        // Nor does the missing reading take a line of the row.
        QTreeWidgetItem* arm = tree->topLevelItem(1);
        EXPECT_EQ(tree->visualItemRect(arm).height(), tree->visualItemRect(arm->child(0)).height());

        QPushButton* button = widget->testButton();
        QComboBox* combo = widget->deviceCombo();
        // The button's text and the chosen device fit what is drawn.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->contentsRect().width());
        EXPECT_GE(combo->height(), combo->fontMetrics().height());
        ASSERT_GE(combo->count(), 1);

        const QPoint inside(6, button->height() / 2);
        const QColor normal = colourAt(drawn(button), inside);
        hoverOver(button);
        const QColor hovered = colourAt(drawn(button), inside);
        widget->grab().save(testOutputFile("brimsk", scaledName("looks-button-hover")));
        pressOn(button);
        ASSERT_TRUE(button->isDown());
        const QColor pressed = colourAt(drawn(button), inside);
        widget->grab().save(testOutputFile("brimsk", scaledName("looks-button-pressed")));
        // Let go off the button, so no run starts.
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-2, -2));
        EXPECT_FALSE(button->isDown());
        mouseAway(button);
        // The look of the page's general-type buttons, not a plain button's.
        EXPECT_EQ(normal, QColor("#33363c"));
        EXPECT_NE(hovered, normal) << "the button shows the mouse over it";
        EXPECT_NE(pressed, hovered) << "the button shows that it is held down";
        EXPECT_NE(pressed, normal);

        hoverOver(combo);
        widget->grab().save(testOutputFile("brimsk", scaledName("looks-combo-hover")));
        combo->showPopup();
        QCoreApplication::processEvents();
        QWidget* list = combo->view()->window();
        EXPECT_TRUE(list->isVisible());
        list->grab().save(testOutputFile("brimsk", scaledName("looks-combo-open")));
        combo->hidePopup();
    }
};

} // namespace

TEST_F(BrimskLooksTest, thePageAndItsControlsUnderTheMouse)
{
    drawThePage();
}

TEST_F(BrimskLooksTest, thePageAndItsControlsUnderTheMouseAt150)
{
    tiventest::at150Percent([this] { drawThePage(); });
}
