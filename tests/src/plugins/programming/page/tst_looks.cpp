// The page's property buttons (Layer Details, Preset) and its take buttons (All Cut, All
// Take) as the mouse meets them, in the shipped theme at 100 % and 150 %: their frame and
// field, under the mouse, held down, and disabled on a device without screens. Pictures go
// to <build>/test-output/programming/.
#include "pagefixture.h"

#include <controllooks.h>

#include <QAbstractButton>
#include <QScrollArea>

using namespace tiventest;

namespace {

struct Spot
{
    QPoint at; // from the button's top left; a negative coordinate counts from its far side
    const char* colour;
};

class LooksTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // Wide enough for the whole tool area: the property buttons sit at its right end.
        m_window->resize(1920, 900);
        m_window->show();
        // The mouse starts inside this test's window, whatever an earlier test left.
        QTest::mouseMove(m_window->windowHandle(), QPoint(3, 3));
        QApplication::processEvents();
    }

    QAbstractButton* button(const char* name) const
    {
        return page()->findChild<QAbstractButton*>(QLatin1String(name));
    }

    static void expectColours(QAbstractButton* b, const QImage& picture, std::initializer_list<Spot> spots,
                              const char* look)
    {
        for (const Spot& s : spots) {
            const QPoint at(s.at.x() < 0 ? b->width() + s.at.x() : s.at.x(),
                            s.at.y() < 0 ? b->height() + s.at.y() : s.at.y());
            EXPECT_EQ(colourAt(picture, at).name().toStdString(), s.colour)
                << b->objectName().toStdString() << " " << look << " at " << at.x() << "," << at.y();
        }
    }

    // Where a round property button shows its frame and its field, and a take tile its.
    static Spot roundFrame(QAbstractButton* b, const char* colour) { return {QPoint(b->width() / 2, 0), colour}; }
    static Spot roundField(QAbstractButton* b, const char* colour) { return {QPoint(b->width() / 2, 3), colour}; }
    static Spot tileFrame(QAbstractButton* b, const char* colour) { return {QPoint(b->width() / 2, 0), colour}; }
    static Spot tileField(const char* colour) { return {QPoint(4, -4), colour}; }

    void drawTheButtons()
    {
        enterPage();
        savePicture(scaledName(QStringLiteral("looks-page")));
        for (const char* name : {"buttonLayerDetail", "buttonPreset"}) {
            SCOPED_TRACE(name);
            QAbstractButton* b = button(name);
            ASSERT_TRUE(b);
            ASSERT_TRUE(b->isVisible() && b->isEnabled());
            const QRect seen(b->mapTo(ui()->scrollArea_3->viewport(), QPoint(0, 0)), b->size());
            ASSERT_TRUE(ui()->scrollArea_3->viewport()->rect().contains(seen)) << "the button lies in the tool area's view";
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width());
            const MouseLooks looks = looksUnderMouse(b, "programming", QStringLiteral("looks-") + name);
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << "the mouse over it shows";
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.pressed)) << "held down shows";
            expectColours(b, looks.normal, {roundFrame(b, "#5b5e66"), roundField(b, "#23252a")}, "untouched");
            expectColours(b, looks.hovered, {roundFrame(b, "#999999"), roundField(b, "#23252a")}, "hovered");
            expectColours(b, looks.pressed, {roundFrame(b, "#999999"), roundField(b, "#1f1f1f")}, "held down");
        }
        for (const char* name : {"buttonAllCut", "buttonAllTake"}) {
            SCOPED_TRACE(name);
            QAbstractButton* b = button(name);
            ASSERT_TRUE(b);
            ASSERT_TRUE(b->isVisible() && b->isEnabled());
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width());
            const MouseLooks looks = looksUnderMouse(b, "programming", QStringLiteral("looks-") + name);
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.hovered)) << "the mouse over it shows";
            EXPECT_TRUE(visiblyDiffers(looks.normal, looks.pressed)) << "held down shows";
            expectColours(b, looks.normal, {tileFrame(b, "#6a6f7d"), tileField("#3e4149")}, "untouched");
            expectColours(b, looks.hovered, {tileFrame(b, "#6a6f7d"), tileField("#36383e")}, "hovered");
        }
    }

    // A device without screens, nothing chosen: the tool area and the take buttons are
    // closed and look it.
    void drawTheButtonsDisabled()
    {
        for (const auto& s : m_device->getScreens())
            m_device->removeScreen(s);
        enterPage();
        auto* hub = Model::object_brige::instance();
        hub->clearScreenList();
        hub->clearAuxScreenList();
        hub->setActiveDevice(m_device);
        savePicture(scaledName(QStringLiteral("looks-page-disabled")));
        for (const char* name : {"buttonLayerDetail", "buttonPreset"}) {
            QAbstractButton* b = button(name);
            ASSERT_TRUE(b) << name;
            ASSERT_FALSE(b->isEnabled()) << name;
            expectColours(b, drawn(b), {roundFrame(b, "#000000"), roundField(b, "#23252a")}, "disabled");
        }
        for (const char* name : {"buttonAllCut", "buttonAllTake"}) {
            QAbstractButton* b = button(name);
            ASSERT_TRUE(b) << name;
            ASSERT_FALSE(b->isEnabled()) << name;
            expectColours(b, drawn(b), {tileFrame(b, "#000000"), tileField("#28292c")}, "disabled");
        }
    }
};

} // namespace

TEST_F(LooksTest, propertyAndTakeButtonsUnderTheMouse)
{
    drawTheButtons();
}

TEST_F(LooksTest, propertyAndTakeButtonsUnderTheMouseAt150)
{
    at150Percent([this] { drawTheButtons(); });
}

TEST_F(LooksTest, propertyAndTakeButtonsDisabled)
{
    drawTheButtonsDisabled();
}

TEST_F(LooksTest, propertyAndTakeButtonsDisabledAt150)
{
    at150Percent([this] { drawTheButtonsDisabled(); });
}
