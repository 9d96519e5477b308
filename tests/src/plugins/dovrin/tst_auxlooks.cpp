// The AUX page as the mouse meets it, in the shipped theme at 100 % and 150 %: with no
// AUX screen, with one and with three (the arrows of the screen list), each button of
// the page and a panel's header buttons under the mouse and held down, and a layer on
// the canvas with its close button. Pictures go to <build>/test-output/dovrin/.
#include "dovrinfixture.h"

#include <controllooks.h>
#include <fenwald/circleitem.h>
#include <testoutput.h>

#include <QAbstractButton>
#include <QToolButton>

using namespace dovrintest;
using namespace tiventest;

namespace {

class AuxLooksTest : public DovrinFixture
{
protected:
    void SetUp() override
    {
        DovrinFixture::SetUp();
        // The mouse starts inside this test's window: a window of an earlier test in this
        // process may have left the mouse where this one's first moves would change nothing.
        m_window->show();
        QTest::mouseMove(m_window->windowHandle(), QPoint(3, 3));
        QApplication::processEvents();
    }

    void drawThePage()
    {
        auto* page = showAuxScreens(3);
        ASSERT_TRUE(page);
        settle();
        m_window->grab().save(testOutputFile("dovrin", scaledName("looks-aux")));
        const QStringList names = {"buttonClear", "buttonCut", "buttonPreset", "buttonAllCut", "buttonAllTake",
                                   "toolButton_pgmExpand", "toolButton_pvwExpand"};
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            auto* button = page->findChild<QAbstractButton*>(name);
            ASSERT_TRUE(button);
            if (!button->isVisible() || !button->isEnabled()) {
                ADD_FAILURE() << "hidden or disabled";
                continue;
            }
            const MouseLooks looks = looksUnderMouse(button, "dovrin", QStringLiteral("looks-") + name);
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << "the mouse over it shows";
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.pressed)) << "held down shows";
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
        // The drawn look: Preset a round button with a grey border, Cut, All Cut and All
        // Take grey tiles with a lighter frame.
        struct Look
        {
            const char* name;
            QPoint at; // from the button's top left; negative from its bottom right
            const char* colour;
        };
        for (const Look& l : {Look{"buttonPreset", QPoint(-55, 0), "#5b5e66"}, Look{"buttonPreset", QPoint(-55, 8), "#23252a"},
                              Look{"buttonCut", QPoint(-35, 0), "#6a6f7d"}, Look{"buttonCut", QPoint(4, -4), "#3e4149"},
                              Look{"buttonAllCut", QPoint(4, -4), "#3e4149"}, Look{"buttonAllTake", QPoint(4, -4), "#3e4149"}}) {
            auto* button = page->findChild<QAbstractButton*>(QLatin1String(l.name));
            ASSERT_TRUE(button);
            const QPoint at(l.at.x() < 0 ? button->width() + l.at.x() : l.at.x(),
                            l.at.y() < 0 ? button->height() + l.at.y() : l.at.y());
            EXPECT_EQ(colourAt(drawn(button), at).name(), QLatin1String(l.colour)) << l.name << " at " << at.x() << "," << at.y();
        }
        // A layer picked on the PVW canvas shows its close button, which lights up under
        // the mouse.
        ASSERT_FALSE(page->shownPages().empty());
        const auto& panel = page->shownPages().front();
        ASSERT_FALSE(panel->pvwScene()->auxItems().empty());
        Dovrin::Internal::AuxItemGraphicsItem* item = panel->pvwScene()->auxItems().front();
        item->setSelected(true);
        settle();
        ASSERT_TRUE(item->closeHandle());
        ASSERT_TRUE(item->closeHandle()->isVisible());
        QWidget* viewport = panel->pvwView()->viewport();
        const QPoint handleAt = panel->pvwView()->mapFromScene(item->closeHandle()->sceneBoundingRect().center());
        EXPECT_TRUE(viewport->rect().contains(handleAt)) << "the close button lies on the canvas";
        mouseAway(viewport);
        const QImage unhovered = drawn(viewport);
        m_window->grab().save(testOutputFile("dovrin", scaledName("looks-layer-picked")));
        hoverOver(viewport, handleAt);
        EXPECT_TRUE(visiblyDiffers(unhovered, drawn(viewport))) << "the close button under the mouse shows";
        m_window->grab().save(testOutputFile("dovrin", scaledName("looks-layer-close-hover")));
        mouseAway(viewport);

    }

    // Five AUX screens outgrow the panel area: the arrows show, the left one disabled at
    // the start and lit under the mouse once the panels moved on.
    void drawFiveScreens()
    {
        auto* page = showAuxScreens(5);
        ASSERT_TRUE(page);
        settle();
        m_window->grab().save(testOutputFile("dovrin", scaledName("looks-aux-five")));
        ASSERT_TRUE(page->leftArrow()->isVisible());
        ASSERT_TRUE(page->rightArrow()->isVisible());
        EXPECT_FALSE(page->leftArrow()->isEnabled());
        ASSERT_TRUE(page->rightArrow()->isEnabled());
        const QImage disabledLeft = drawn(page->leftArrow());
        EXPECT_TRUE(visiblyDiffers(disabledLeft, drawn(page->rightArrow()))) << "the arrows are drawn";
        page->rightArrow()->click();
        settle();
        ASSERT_TRUE(page->leftArrow()->isEnabled());
        EXPECT_TRUE(visiblyDiffers(disabledLeft, drawn(page->leftArrow()))) << "the disabled arrow looks it";
        const MouseLooks looks = looksUnderMouse(page->leftArrow(), "dovrin", "looks-arrow-left");
        EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << "the mouse over it shows";
        m_window->grab().save(testOutputFile("dovrin", scaledName("looks-aux-five-scrolled")));
    }

    // A device without AUX screens: Cut and Preset are disabled and look it.
    void drawThePageWithoutAuxScreens()
    {
        for (const auto& aux : m_device->getAuxScreens()) {
            ASSERT_TRUE(m_device->removeAuxScreen(aux));
        }
        auto* page = enterAux();
        ASSERT_TRUE(page);
        m_window->grab().save(testOutputFile("dovrin", scaledName("looks-aux-none")));
        auto* cut = page->findChild<QAbstractButton*>(QStringLiteral("buttonCut"));
        auto* preset = page->presetButton();
        ASSERT_TRUE(cut);
        EXPECT_FALSE(cut->isEnabled());
        EXPECT_FALSE(preset->isEnabled());
        const QImage cutLook = drawn(cut);
        EXPECT_EQ(colourAt(cutLook, QPoint(4, cut->height() - 4)).name(), QLatin1String("#28292c"));
        EXPECT_EQ(colourAt(cutLook, QPoint(cut->width() / 2, 0)).name(), QLatin1String("#000000"));
        EXPECT_EQ(colourAt(drawn(preset), QPoint(preset->width() - 55, 0)).name(), QLatin1String("#000000"));
        // The empty page shows its "no screen" picture above its text.
        const QList<QToolButton*> empty = page->emptyPage()->findChildren<QToolButton*>();
        ASSERT_EQ(empty.size(), 1);
        EXPECT_TRUE(empty.front()->isVisible());
        EXPECT_FALSE(empty.front()->icon().pixmap(empty.front()->iconSize(), QIcon::Disabled).isNull())
            << "the empty page's picture is missing";
    }
};

} // namespace

TEST_F(AuxLooksTest, thePageAndItsButtonsUnderTheMouse)
{
    drawThePage();
}

TEST_F(AuxLooksTest, thePageAndItsButtonsUnderTheMouseAt150)
{
    at150Percent([this] { drawThePage(); });
}

TEST_F(AuxLooksTest, thePageWithoutAuxScreens)
{
    drawThePageWithoutAuxScreens();
}

TEST_F(AuxLooksTest, thePageWithoutAuxScreensAt150)
{
    at150Percent([this] { drawThePageWithoutAuxScreens(); });
}

TEST_F(AuxLooksTest, fiveScreensAndTheirArrows)
{
    drawFiveScreens();
}

TEST_F(AuxLooksTest, fiveScreensAndTheirArrowsAt150)
{
    at150Percent([this] { drawFiveScreens(); });
}
