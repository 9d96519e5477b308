// The project file page as the mouse meets it, in the shipped theme at 100 % and 150 %:
// with no project (the buttons for all projects disabled) and with two projects, each
// button of the page and of a project row under the mouse and held down. Pictures go
// to <build>/test-output/harrowk/.
#include "projectpagefixture.h"

#include <engineerdocoperwidget.h>

#include <controllooks.h>
#include <freshprocess.h>
#include <testoutput.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

using namespace harrowktest;
using namespace tiventest;

namespace {

// Draws the project page first with an empty folder and then with two projects, and compares
// pictures of the same widgets across states. The pictures taken while the list is empty serve as
// the reference for the later comparison, so the order of the steps matters. Each test runs the
// whole sequence on a page of its own, once per scale.
class ProjectPageLooksTest : public ProjectPageFixture
{
protected:
    // An ASSERT that fails here returns from this helper only, which is also why it returns void.
    void drawThePage()
    {
        EngineerDocOperWidget page;
        page.resize(1100, 600);
        page.show();
        waitForScan(page);
        ASSERT_EQ(page.table()->rowCount(), 0);
        QCoreApplication::processEvents();
        page.grab().save(testOutputFile("harrowk", scaledName("looks-empty")));
        // These pointers are kept for the whole run: the pictures in the disabled list are matched
        // to them by index.
        QList<QPushButton*> buttons = page.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(buttons.size(), 5);
        QList<QImage> disabled;
        for (QPushButton* button : buttons)
            disabled << drawn(button);

        const QString folder = page.defaultPath();
        for (const char* name : {"first", "second"}) {
            const QString path = folder + QLatin1String(name) + ".korvopro";
            ASSERT_TRUE(writeZip(path, {{"192.168.0.10.json", "{}"}}));
            ASSERT_TRUE(sealZip(path, QLatin1String(name), QStringLiteral("comment of ") + QLatin1String(name)));
        }
        // Rows are counted only once the scan has seen both files, as the page fills its table
        // from the folder.
        waitForScan(page);
        ASSERT_EQ(page.table()->rowCount(), 2);
        QCoreApplication::processEvents();
        page.grab().save(testOutputFile("harrowk", scaledName("looks-projects")));

        for (int i = 0; i < buttons.size(); ++i) {
            QPushButton* button = buttons.at(i);
            const std::string name = button->text().toStdString();
            // A button that the empty list disabled looks it.
            if (button->isEnabled() && disabled.size() > i && !disabled.at(i).isNull()) {
                const MouseLooks looks = looksUnderMouse(button, "harrowk", QStringLiteral("looks-button-%1").arg(i));
                EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << name << ": the mouse over it shows";
                EXPECT_TRUE(visiblyDiffers(looks.normal, looks.pressed)) << name << ": held down shows";
            }
            // Text wider than the contents rectangle would be cut off.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->contentsRect().width()) << name;
        }
        // All Save As and All Delete were disabled with no project and look it.
        int differing = 0;
        for (int i = 0; i < buttons.size(); ++i) {
            if (visiblyDiffers(drawn(buttons.at(i)), disabled.at(i)))
                ++differing;
        }
        // Exactly two also means that the other three look the same with and without projects, so
        // a hover or press left showing on one of them would fail here.
        EXPECT_EQ(differing, 2) << "the two buttons for all projects look disabled while there is none";

        QWidget* cell = page.table()->cellWidget(0, 2);
        ASSERT_TRUE(cell);
        const QList<QToolButton*> rowButtons = cell->findChildren<QToolButton*>();
        ASSERT_EQ(rowButtons.size(), 4);
        for (QToolButton* button : rowButtons) {
            const std::string name = button->text().toStdString();
            const MouseLooks looks =
                looksUnderMouse(button, "harrowk", QStringLiteral("looks-row-") + button->text().replace(' ', '-'));
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << name << ": the mouse over it shows";
            EXPECT_FALSE(button->isDown()) << name;
            // This compares the images exactly, so even a faint trace of the press or hover fails.
            EXPECT_EQ(drawn(button), looks.normal) << name << ": let go off the button, it looks as before";
            // Icon plus text is the least width needed, with no padding counted: an icon of 16 and
            // a text of 40 need 56.
            const int needed = button->iconSize().width() + button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_LE(needed, button->width()) << name << ": text shows whole";
        }

        // The lines between a row's buttons show at every scale.
        const QImage row = drawn(cell);
        const QList<QFrame*> lines = cell->findChildren<QFrame*>();
        int separators = 0;
        for (QFrame* line : lines) {
            // Labels are QFrames too, so the shape picks out the separators.
            if (line->frameShape() != QFrame::VLine)
                continue;
            ++separators;
            const QPoint on = line->geometry().center();
            const QColor drawnLine = colourAt(row, on);
            // Two pixels left of the line at the same height gives the background. The line's
            // geometry is relative to its parent, so it fits the picture only for lines lying
            // directly in the cell.
            const QColor beside = colourAt(row, QPoint(line->x() - 2, on.y()));
            // The largest difference of the three channels counts: 60,60,60 beside 40,44,50 gives
            // 20, which passes the limit of 16.
            const int contrast = std::max({std::abs(drawnLine.red() - beside.red()), std::abs(drawnLine.green() - beside.green()),
                                           std::abs(drawnLine.blue() - beside.blue())});
            EXPECT_GE(contrast, 16) << "separator at " << line->x() << " drawn " << drawnLine.name().toStdString()
                                    << " beside " << beside.name().toStdString();
        }
        // Three lines part four buttons; without this count, a row with no lines would pass the
        // loop unchecked.
        EXPECT_EQ(separators, 3);

        // Only a picture is taken here, after all comparisons, so the hovered box cannot affect
        // them.
        hoverOver(page.deviceBox());
        page.grab().save(testOutputFile("harrowk", scaledName("looks-device-box-hover")));
    }
};

} // namespace

TEST_F(ProjectPageLooksTest, thePageAndItsControlsUnderTheMouse)
{
    drawThePage();
}

TEST_F(ProjectPageLooksTest, thePageAndItsControlsUnderTheMouseAt150)
{
    // The page is created inside the call, so no widget is carried over from another scale.
    tiventest::at150Percent([this] { drawThePage(); });
}
