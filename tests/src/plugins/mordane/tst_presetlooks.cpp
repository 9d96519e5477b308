// The preset grid as the mouse meets it, in the shipped theme at 100 % and 150 %: the
// keys (empty, held, selected), a held key's cover button, the bottom buttons and the
// scroll buttons under the mouse and held down. Pictures go to
// <build>/test-output/mordane/.
#include "mordanefixture.h"

#include "mainwindow.h"
#include "presetsupplementwidget.h"

#include <mordane/presetmainwidget.h>
#include <mordane/presetwidgetitem.h>

#include <controllooks.h>
#include <testoutput.h>

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tiventest;

namespace {

class PresetLooksTest : public MordaneFixture
{
protected:
    void SetUp() override
    {
        MordaneFixture::SetUp();
        // The mouse starts inside this test's window: a window of an earlier test in this
        // process may have left the mouse where this one's first moves would change nothing.
        m_window->show();
        QTest::mouseMove(m_window->windowHandle(), QPoint(3, 3));
        QApplication::processEvents();
    }

    void drawThePage()
    {
        m_window->show();
        enterPresetMode();
        ASSERT_TRUE(page());
        settle();
        m_window->grab().save(testOutputFile("mordane", scaledName("looks-grid")));
        page()->slot_ItemPresetSelect(1);
        page()->slot_ItemPresetSelect(3);
        settle();
        m_window->grab().save(testOutputFile("mordane", scaledName("looks-grid-held")));

        // The keys that are not selected light up under the mouse: a held and an empty one.
        for (int n : {2, 4}) {
            const MouseLooks looks = looksUnderMouse(key(n), "mordane", QStringLiteral("looks-key-%1").arg(n));
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << n << ": the mouse over it shows";
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.pressed)) << n << ": held down shows";
        }
        // The pane's All Cut and All Take tiles and the Swap button wear the take buttons'
        // look: disabled until a screen is picked.
        for (QToolButton* tile : {pane()->cutButton(), pane()->takeButton()}) {
            SCOPED_TRACE(tile->text().toStdString());
            const bool enabled = tile->isEnabled();
            const QImage look = drawn(tile);
            EXPECT_EQ(colourAt(look, QPoint(4, tile->height() - 4)).name(), QLatin1String(enabled ? "#3e4149" : "#28292c"));
            EXPECT_EQ(colourAt(look, QPoint(tile->width() / 2, 0)).name(), QLatin1String(enabled ? "#6a6f7d" : "#000000"));
        }
        QToolButton* swap = pane()->swapButton();
        EXPECT_EQ(colourAt(drawn(swap), QPoint(swap->width() / 2, 0)).name(),
                  QLatin1String(swap->isEnabled() ? "#5b5e66" : "#000000"));
        QToolButton* cover = key(1)->coverButton();
        ASSERT_TRUE(cover->isVisible());
        const MouseLooks looks = looksUnderMouse(cover, "mordane", "looks-cover");
        EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << "cover: the mouse over it shows";
        // Clear is disabled while the selected key holds nothing, scroll up at the top.
        const QImage clearDisabled = drawn(page()->clearButton());
        const QImage upDisabled = drawn(page()->scrollUpButton());
        EXPECT_FALSE(page()->clearButton()->isEnabled());
        EXPECT_FALSE(page()->scrollUpButton()->isEnabled());
        EXPECT_EQ(colourAt(clearDisabled, QPoint(clearDisabled.width() / 2 / clearDisabled.devicePixelRatio(), 0)).name(),
                  QColor(Qt::black).name())
            << "disabled Clear has a black border";
        page()->slot_ItemPresetSelect(1);
        page()->scrollDownButton()->click();
        settle();
        ASSERT_TRUE(page()->clearButton()->isEnabled());
        ASSERT_TRUE(page()->scrollUpButton()->isEnabled());
        EXPECT_TRUE(visiblyDiffers(clearDisabled, drawn(page()->clearButton()))) << "disabled Clear looks it";
        EXPECT_TRUE(visiblyDiffers(upDisabled, drawn(page()->scrollUpButton()))) << "disabled scroll up looks it";
        m_window->grab().save(testOutputFile("mordane", scaledName("looks-grid-scrolled")));

        struct Case
        {
            QAbstractButton* button;
            const char* name;
            const char* normal;  // background at the button's middle left, or null
            const char* hovered;
            const char* pressed;
        };
        for (const Case& c : {Case{page()->savePGMButton(), "save-pgm", "#c02425", "#a02425", nullptr},
                              Case{page()->savePVWButton(), "save-pvw", "#128602", "#14a102", nullptr},
                              Case{page()->clearButton(), "clear", "#23252a", nullptr, "#1f1f1f"},
                              Case{page()->clearAllButton(), "clear-all", "#23252a", nullptr, "#1f1f1f"},
                              Case{page()->scrollUpButton(), "scroll-up", nullptr, nullptr, nullptr},
                              Case{page()->scrollDownButton(), "scroll-down", nullptr, nullptr, nullptr}}) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(c.button->isVisible());
            const MouseLooks looks = looksUnderMouse(c.button, "mordane", QStringLiteral("looks-button-") + c.name);
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << "the mouse over it shows";
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.pressed)) << "held down shows";
            EXPECT_LE(c.button->fontMetrics().horizontalAdvance(c.button->text()), c.button->contentsRect().width());
            const QPoint inside(5, c.button->height() / 2);
            const std::pair<const char*, const QImage*> expected[] = {
                {c.normal, &looks.normal}, {c.hovered, &looks.hovered}, {c.pressed, &looks.pressed}};
            for (const auto& e : expected) {
                if (e.first) {
                    EXPECT_EQ(colourAt(*e.second, inside).name(), QLatin1String(e.first));
                }
            }
        }
    }
};

} // namespace

TEST_F(PresetLooksTest, theGridAndItsButtonsUnderTheMouse)
{
    drawThePage();
}

TEST_F(PresetLooksTest, theGridAndItsButtonsUnderTheMouseAt150)
{
    at150Percent([this] { drawThePage(); });
}
