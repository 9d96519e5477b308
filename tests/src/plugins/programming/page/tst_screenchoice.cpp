// Choosing screens on the page's strip: several screens at once and back to one, paging
// through more than four chosen screens in both directions, and a device without screens.
#include "pagefixture.h"
#include "screenoperatewidgetform.h"

#include <QLabel>

namespace {

class ScreenChoiceTest : public PageFixture
{
protected:
    std::shared_ptr<Model::Screen> screen(int i) const { return m_device->getScreens().at(size_t(i)); }
    QList<bool> checkedButtons() const
    {
        QList<bool> checked;
        for (QToolButton* b : page()->screenButtons())
            checked << b->isChecked();
        return checked;
    }
    QList<int> shownWidgets() const
    {
        QList<int> shown;
        const auto& widgets = page()->screenWidgets();
        for (size_t i = 0; i < widgets.size(); ++i)
            if (widgets[i]->isVisibleTo(ui()->frameContent))
                shown << int(i);
        return shown;
    }
};

} // namespace

// With "multi" checked a second screen joins the first and both widgets name their
// screens; unchecked again only the active screen, if any, stays chosen.
TEST_F(ScreenChoiceTest, severalScreensAndBackToTheActiveOne)
{
    enterPage();
    auto* hub = Model::object_brige::instance();
    ui()->cboxMulti->button()->click();
    ASSERT_TRUE(ui()->cboxMulti->isChecked());
    EXPECT_TRUE(m_device->isMultiScreens());
    EXPECT_FALSE(page()->screenButtonGroup()->exclusive());
    page()->screenButtons()[1]->click();
    settle();
    EXPECT_EQ(checkedButtons(), QList<bool>({true, true}));
    ASSERT_EQ(hub->selectedScreen().size(), 2u);
    ASSERT_EQ(page()->screenWidgets().size(), 2u);
    EXPECT_EQ(shownWidgets(), QList<int>({0, 1}));
    for (const auto& w : page()->screenWidgets())
        EXPECT_TRUE(w->form()->labelScreen->isVisibleTo(w.get())) << "two screens shown: each names its own";

    hub->setActivedScreen(screen(1));
    ui()->cboxMulti->button()->click();
    settle();
    ASSERT_FALSE(ui()->cboxMulti->isChecked());
    EXPECT_FALSE(m_device->isMultiScreens());
    EXPECT_TRUE(page()->screenButtonGroup()->exclusive());
    EXPECT_EQ(checkedButtons(), QList<bool>({false, true}));
    ASSERT_EQ(hub->selectedScreen().size(), 1u);
    EXPECT_EQ(hub->selectedScreen().front(), screen(1));

    // Without an active screen, leaving "multi" keeps no screen chosen.
    ui()->cboxMulti->button()->click();
    page()->screenButtons()[0]->click();
    settle();
    ASSERT_EQ(checkedButtons(), QList<bool>({true, true}));
    hub->setActivedScreen(std::weak_ptr<Model::Screen>());
    ASSERT_FALSE(hub->activeScreen());
    ui()->cboxMulti->button()->click();
    settle();
    EXPECT_EQ(checkedButtons(), QList<bool>({false, false}));
    EXPECT_TRUE(hub->selectedScreen().empty());
}

// Six chosen screens show four at a time; the arrows page one screen each way and stop
// at either end.
TEST_F(ScreenChoiceTest, theArrowsPageThroughTheChosenScreens)
{
    for (int i = 0; i < 4; ++i)
        m_device->addScreen();
    m_device->setMultiScreens(true);
    enterPage();
    auto* hub = Model::object_brige::instance();
    for (const auto& s : m_device->getScreens())
        hub->appendSelectedScreen(s);
    settle();
    ASSERT_EQ(page()->screenWidgets().size(), 6u);
    EXPECT_EQ(shownWidgets(), QList<int>({0, 1, 2, 3}));
    const struct
    {
        QToolButton* arrow;
        QList<int> shown;
        bool left, right;
    } steps[] = {
        {ui()->toolButton_arrow_right, {1, 2, 3, 4}, true, true},
        {ui()->toolButton_arrow_right, {2, 3, 4, 5}, true, false},
        {ui()->toolButton_arrow_right, {2, 3, 4, 5}, true, false},
        {ui()->toolButton_arrow_left, {1, 2, 3, 4}, true, true},
        {ui()->toolButton_arrow_left, {0, 1, 2, 3}, false, true},
        {ui()->toolButton_arrow_left, {0, 1, 2, 3}, false, true},
    };
    int n = 0;
    for (const auto& s : steps) {
        if (s.arrow == ui()->toolButton_arrow_right)
            page()->on_toolButton_arrow_right_clicked();
        else
            page()->on_toolButton_arrow_left_clicked();
        EXPECT_EQ(shownWidgets(), s.shown) << "step " << n;
        EXPECT_EQ(ui()->toolButton_arrow_left->isEnabled(), s.left) << "step " << n;
        EXPECT_EQ(ui()->toolButton_arrow_right->isEnabled(), s.right) << "step " << n;
        ++n;
    }

    // A page that was left does not page its widgets.
    page()->leaveWindow();
    page()->on_toolButton_arrow_right_clicked();
    EXPECT_EQ(shownWidgets(), QList<int>({0, 1, 2, 3}));
    page()->enterWindow();
    settle();

    // Back to four chosen screens: no paging.
    for (int i = 5; i >= 4; --i)
        page()->screenButtons()[i]->click();
    settle();
    ASSERT_EQ(page()->screenWidgets().size(), 4u);
    EXPECT_TRUE(ui()->frame_left->isHidden());
    EXPECT_TRUE(ui()->frame_right->isHidden());
    EXPECT_EQ(shownWidgets(), QList<int>({0, 1, 2, 3}));
}

// A device without screens shows the "select a screen" place holder instead of a strip;
// a device with screens takes it away again.
TEST_F(ScreenChoiceTest, aDeviceWithoutScreensOffersToChooseOne)
{
    enterPage();
    const auto screens = m_device->getScreens();
    {
        const QSignalBlocker quiet(m_device.get());
        for (const auto& s : screens)
            m_device->removeScreen(s);
    }
    page()->rebuildScreenButtons();
    settle();
    EXPECT_TRUE(page()->screenButtons().isEmpty());
    EXPECT_TRUE(page()->noScreenWidget()->isVisibleTo(page()));
    EXPECT_TRUE(page()->selectScreenButton()->isVisibleTo(page()));
    // The placeholder is a notice, not a button the user could press.
    EXPECT_FALSE(page()->selectScreenButton()->isEnabled());
    EXPECT_TRUE(page()->screenWidgets().empty());

    m_device->addScreen();
    page()->rebuildScreenButtons();
    settle();
    EXPECT_EQ(page()->screenButtons().size(), 1);
    EXPECT_FALSE(page()->noScreenWidget()->isVisibleTo(page()));
}

// A device reported without screens keeps the operation area and the input page closed and
// offers to choose a screen in the screen area; All Take and All Cut stay open only while an
// AUX screen is chosen.
TEST_F(ScreenChoiceTest, aDeviceWithoutScreensKeepsTheOperationAreaClosed)
{
    for (const auto& s : m_device->getScreens())
        m_device->removeScreen(s);
    ASSERT_TRUE(m_device->getScreens().empty());
    ASSERT_FALSE(m_device->getAuxScreens().empty());
    enterPage();
    auto* hub = Model::object_brige::instance();
    for (const bool aux : {false, true}) {
        SCOPED_TRACE(aux ? "an AUX screen chosen" : "nothing chosen");
        hub->clearScreenList();
        hub->clearAuxScreenList();
        if (aux)
            hub->appendSelectedAuxScreen(m_device->getAuxScreens().front());
        hub->setActiveDevice(m_device);
        settle();
        EXPECT_FALSE(ui()->frameHeader->isEnabled());
        EXPECT_FALSE(ui()->scrollArea_3->isEnabled());
        EXPECT_FALSE(ui()->Input->isEnabled());
        EXPECT_EQ(ui()->frame_toolButton->isEnabled(), aux);
        EXPECT_TRUE(ui()->frameContent->isAncestorOf(page()->selectScreenButton()));
        EXPECT_TRUE(page()->selectScreenButton()->isVisibleTo(page()));
    }
    savePicture(QStringLiteral("page-device-without-screens.png"));
}

// A chosen screen removed while the page shows keeps its place until the device is read
// again; read without screens, the page lays out the screen choice alone, across the area.
TEST_F(ScreenChoiceTest, aRemovedChosenScreenGivesWayToTheScreenChoice)
{
    enterPage();
    ASSERT_FALSE(page()->screenWidgets().empty());
    for (const auto& s : m_device->getScreens())
        m_device->removeScreen(s);
    Model::object_brige::instance()->setActiveDevice(m_device);
    settle();
    EXPECT_TRUE(page()->screenWidgets().empty());
    EXPECT_EQ(ui()->horizontalLayout_4->count(), 1);
    EXPECT_EQ(ui()->horizontalLayout_4->indexOf(page()->noScreenWidget()), 0);
    EXPECT_TRUE(page()->noScreenWidget()->isVisibleTo(page()));
    EXPECT_EQ(page()->noScreenWidget()->width(), ui()->frameContent->contentsRect().width());
    savePicture(QStringLiteral("page-screen-removed-while-shown.png"));
}

// When one chosen screen reports a change of its resources, every other chosen screen checks
// its own again, so a stale "exceeded" banner there goes.
TEST_F(ScreenChoiceTest, aResourceReportMakesTheOtherScreensCheckAgain)
{
    enterPage();
    ui()->cboxMulti->button()->click();
    page()->screenButtons()[1]->click();
    settle();
    const auto& widgets = page()->screenWidgets();
    ASSERT_EQ(widgets.size(), 2u);
    const auto& sender = widgets[0];
    const auto& other = widgets[1];
    other->form()->label_ResourceOutPVW->show();
    other->form()->label_ResourceOutPGM->show();
    emit sender->signal_resourceChanged(sender.get());
    EXPECT_TRUE(other->form()->label_ResourceOutPVW->isHidden());
    EXPECT_TRUE(other->form()->label_ResourceOutPGM->isHidden());
}
