// The page in the programming mode on the demo device: the screen strip, the take
// controls, take and cut, and entering the page during a take.
#include "pagefixture.h"

#include <fenwald/effectbase.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <control/testing/script.h>
#include <korvowidgets/tbar.h>
#include <languagechange.h>
#include <tarvik/screencontrol.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>

using Programming::Internal::FenwaldWidget;

namespace {

class StripTest : public PageFixture
{
protected:
    QStringList buttonTexts() const
    {
        QStringList texts;
        for (QToolButton* b : page()->screenButtons())
            texts << b->toolTip();
        return texts;
    }
    int visibleWidgets() const
    {
        int n = 0;
        for (const auto& w : page()->allScreenWidgets())
            n += w->isVisibleTo(ui()->frameContent);
        return n;
    }
    static QAction* menuAction(const QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    std::shared_ptr<Model::Screen> screen(int i) const { return m_device->getScreens().at(size_t(i)); }
    // The page with the second screen shown: one PVW layer, nothing on PGM.
    std::shared_ptr<Model::Screen> showSecondScreen()
    {
        enterPage();
        page()->screenButtons()[1]->click();
        settle();
        return screen(1);
    }
};

} // namespace

TEST_F(StripTest, enteringShowsOneButtonPerScreenAndTheFirstScreenWithPVWFocused)
{
    enterPage();
    ASSERT_TRUE(page());
    EXPECT_EQ(buttonTexts(), QStringList({"Screen 1", "Screen 2"}));
    ASSERT_EQ(page()->screenButtons().size(), 2);
    EXPECT_TRUE(page()->screenButtons()[0]->isChecked());
    EXPECT_FALSE(page()->screenButtons()[1]->isChecked());
    // The first screen joins the hub's selection once.
    ASSERT_EQ(Model::object_brige::instance()->selectedScreen().size(), 1u);
    EXPECT_EQ(Model::object_brige::instance()->selectedScreen().front(), screen(0));
    ASSERT_EQ(page()->screenWidgets().size(), 1u);
    EXPECT_EQ(page()->screenWidgets().front()->focusWindow(), ScreenOperateWidget::PVW);
    EXPECT_EQ(visibleWidgets(), 1);
    EXPECT_TRUE(ui()->frameHeader->isEnabled());
    EXPECT_TRUE(ui()->frame_toolButton->isEnabled());
    EXPECT_TRUE(ui()->frame_left->isHidden());
    savePicture(QStringLiteral("page-centre.png"));

    // Single selection: a click on the second button swaps the shown screen.
    page()->screenButtons()[1]->click();
    settle();
    EXPECT_FALSE(page()->screenButtons()[0]->isChecked());
    ASSERT_EQ(Model::object_brige::instance()->selectedScreen().size(), 1u);
    EXPECT_EQ(Model::object_brige::instance()->selectedScreen().front(), screen(1));
    EXPECT_EQ(visibleWidgets(), 1);
}

TEST_F(StripTest, fiveSelectedScreensShowFourWidgetsWithArrows)
{
    for (int i = 0; i < 3; ++i)
        m_device->addScreen();
    m_device->setMultiScreens(true);
    enterPage();
    auto* hub = Model::object_brige::instance();
    for (const auto& s : m_device->getScreens())
        hub->appendSelectedScreen(s);
    settle();
    ASSERT_EQ(page()->screenWidgets().size(), 5u);
    EXPECT_EQ(visibleWidgets(), 4);
    EXPECT_FALSE(ui()->frame_right->isHidden());
    EXPECT_FALSE(ui()->toolButton_arrow_left->isEnabled());
    EXPECT_TRUE(ui()->toolButton_arrow_right->isEnabled());
    ui()->toolButton_arrow_right->click();
    EXPECT_TRUE(ui()->toolButton_arrow_left->isEnabled());
    EXPECT_FALSE(ui()->toolButton_arrow_right->isEnabled());
    EXPECT_FALSE(page()->screenWidgets().front()->isVisibleTo(ui()->frameContent));
    EXPECT_TRUE(page()->screenWidgets().back()->isVisibleTo(ui()->frameContent));

    // In multi-selection the last checked button stays checked.
    for (QToolButton* b : page()->screenButtons())
        if (b->isChecked())
            b->click();
    settle();
    const QList<QToolButton*> buttons = page()->screenButtons();
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](QToolButton* b) { return b->isChecked(); }), 1);
    EXPECT_EQ(hub->selectedScreen().size(), 1u);
}

TEST_F(StripTest, clearToolTipFollowsTheFocusedCanvas)
{
    enterPage();
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    const struct
    {
        ScreenOperateWidget::WindowType focus;
        const char* tip;
    } cases[] = {{ScreenOperateWidget::PGM, "Clear everything in the PGM"},
                 {ScreenOperateWidget::None, ""},
                 {ScreenOperateWidget::PVW, "Clear everything in the PVW"}};
    for (const auto& c : cases) {
        widget->setFocusWindow(c.focus);
        EXPECT_EQ(ui()->buttonClear->toolTip(), QString::fromUtf8(c.tip)) << c.focus;
    }
    // A language change re-applies the form's text, then the run-time one.
    widget->setFocusWindow(ScreenOperateWidget::PGM);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page(), &change);
    EXPECT_EQ(ui()->buttonClear->toolTip(), QStringLiteral("Clear everything in the PGM"));
}

// A canvas of the page that gains the focus takes it; one that loses it moves nothing, and
// a report of a widget the page no longer holds (its screen went) is ignored.
TEST_F(StripTest, aCanvasThatGainsTheFocusTakesIt)
{
    enterPage();
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    ASSERT_EQ(widget->focusWindow(), ScreenOperateWidget::PVW);
    emit widget->signal_focusChanged(widget.get(), ScreenOperateWidget::PGM, true);
    EXPECT_EQ(widget->focusWindow(), ScreenOperateWidget::PGM);
    emit widget->signal_focusChanged(widget.get(), ScreenOperateWidget::PVW, false);
    EXPECT_EQ(widget->focusWindow(), ScreenOperateWidget::PGM) << "a lost focus moves nothing";

    ScreenOperateWidget stale(screen(0), std::weak_ptr<Model::LayerVideoManager>());
    const auto before = stale.focusWindow();
    page()->slot_focusChanged(&stale, before == ScreenOperateWidget::PGM ? ScreenOperateWidget::PVW : ScreenOperateWidget::PGM, true);
    EXPECT_EQ(stale.focusWindow(), before);
    EXPECT_EQ(widget->focusWindow(), ScreenOperateWidget::PGM);
}

TEST_F(StripTest, takeAndCutPutPVWOnPGMThroughTheDevice)
{
    const auto s = showSecondScreen();
    ASSERT_TRUE(s->getPGMLayers().empty());
    ASSERT_EQ(s->getPVWLayers().size(), 1u);
    // The screen holds another effect and speed than the page takes with (the page does
    // not hear of it).
    using Effect = Model::ScreenswitchEffect;
    const auto pageEffect = Effect::Type(page()->switchEffectType());
    {
        const QSignalBlocker quiet(s.get());
        s->setSwitchEffect(Effect(pageEffect == Effect::Fade ? Effect::WipeLeft : Effect::Fade, 9.5));
    }
    const auto settings = [] {
        int count = 0;
        for (const auto& call : control::CallRecorder::instance()->calls())
            count += call.hasKey(Model::Screen::EffectType) || call.hasKey(Model::Screen::SwitchSpeed)
                     || call.hasKey(Model::Screen::TimeLine);
        return count;
    };
    control::CallRecorder::instance()->clear();
    ui()->buttonTake->click();
    int takes = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        takes += call.hasKey(Model::Screen::SwitchEffect);
    EXPECT_EQ(takes, 1);
    // The take carries its effect: nothing goes ahead of it; the screen takes it after.
    EXPECT_EQ(settings(), 0);
    EXPECT_EQ(s->getSwitchEffect().getType(), pageEffect);
    EXPECT_EQ(s->getPGMLayers().size(), 1u);
    // The take runs on the canvas and ends idle again.
    QSignalSpy changed(s.get(), &Model::Screen::signal_stateChanged);
    for (int i = 0; i < 50 && s->getState() != Model::Screen::Idle; ++i)
        changed.wait(100);
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
    savePicture(QStringLiteral("page-after-take.png"));

    // A cut leaves the screen idle at once; a frozen PGM refuses both. Its switch settings
    // go ahead of it in one update.
    Tarvik::ScreenControl(s).clearPGM();
    {
        const QSignalBlocker quiet(s.get());
        s->setSwitchEffect(Effect(Effect::Fade, 9.5));
    }
    control::CallRecorder::instance()->clear();
    ui()->buttonCut->click();
    EXPECT_EQ(settings(), 1);
    EXPECT_EQ(s->getPGMLayers().size(), 1u);
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
    QElapsedTimer wait;
    wait.start();
    while (m_device->isTaking() && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(m_device->isTaking()) << "the cut did not end";
    for (const auto& each : m_device->getScreens())
        each->setPGMFrozen(true);
    page()->initTakeButtonStatus();
    EXPECT_FALSE(ui()->buttonTake->isEnabled());
    control::CallRecorder::instance()->clear();
    page()->on_buttonAllCut_clicked();
    for (const auto& call : control::CallRecorder::instance()->calls())
        for (const auto& v : call.values)
            EXPECT_NE(v.key, int(Model::Screen::SwitchEffect)) << "a frozen screen was switched";
    // With no screen left to switch the device is not held for a take end that never comes.
    EXPECT_FALSE(m_device->isTaking());
}

// All Take takes every screen, with the fade as it takes more than one; All Cut cuts
// every screen.
TEST_F(StripTest, allTakeFadesEveryScreenAndAllCutCutsEveryScreen)
{
    enterPage();
    using Effect = Model::ScreenswitchEffect;
    const struct
    {
        const char* name;
        QAbstractButton* button;
        Effect::Type type;
    } cases[] = {{"All Take", ui()->buttonAllTake, Effect::Fade}, {"All Cut", ui()->buttonAllCut, Effect::Cut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& s : m_device->getScreens()) {
            const QSignalBlocker quiet(s.get());
            s->setSwitchEffect(Effect(Effect::WipeLeft, 2.0));
        }
        control::CallRecorder::instance()->clear();
        c.button->click();
        int switches = 0;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (const auto* sent = call.valueOf(Model::Screen::SwitchEffect)) {
                ++switches;
                EXPECT_EQ(sent->value.cast<Effect>().getType(), c.type);
            }
        EXPECT_EQ(switches, 2);
        QElapsedTimer wait;
        wait.start();
        const auto idle = [&] {
            for (const auto& s : m_device->getScreens())
                if (s->getState() != Model::Screen::Idle)
                    return false;
            return !m_device->isTaking();
        };
        while (!idle() && wait.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(idle()) << "the switch did not end";
    }
}

// A device that went away leaves the take buttons as they were instead of reading the
// screens of no device.
TEST_F(StripTest, withoutADeviceTheTakeButtonsAreLeftAlone)
{
    enterPage();
    Model::object_brige::instance()->setActiveDevice({});
    settle();
    const bool take = ui()->buttonTake->isEnabled();
    page()->initTakeButtonStatus();
    EXPECT_EQ(ui()->buttonTake->isEnabled(), take);
    EXPECT_EQ(ui()->buttonCut->isEnabled(), take);
}

// The swap button follows the swap the device reports while the page is shown, sending
// nothing back; once the page was left and the device went, a reported swap changes nothing.
TEST_F(StripTest, theSwapButtonFollowsTheDeviceUntilThePageIsLeftWithoutADevice)
{
    enterPage();
    control::CallRecorder::instance()->clear();
    for (const bool swap : {true, false}) {
        m_device->setSwapPgmPvw(swap);
        EXPECT_EQ(ui()->buttonSwapPgm->isChecked(), swap);
    }
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());

    page()->leaveWindow();
    Model::object_brige::instance()->setActiveDevice({});
    settle();
    m_device->setSwapPgmPvw(true);
    EXPECT_FALSE(ui()->buttonSwapPgm->isChecked());
}

TEST_F(StripTest, reEnteringDuringATakeLeavesTheTakeRunning)
{
    enterPage();
    const auto s = screen(0);
    page()->leaveWindow();
    s->setState(Model::Screen::Take);
    m_device->startTake();
    page()->enterWindow();
    EXPECT_EQ(s->getState(), int(Model::Screen::Take));
    m_device->endTake();
    // A state no transition owns is reset.
    screen(1)->setState(Model::Screen::Match);
    page()->enterWindow();
    EXPECT_EQ(screen(1)->getState(), int(Model::Screen::Idle));
}

// Entering keeps the state a transition still owns (a T-bar stroke; a cut while the device
// takes) and ends a cut left over from one that no longer runs.
TEST_F(StripTest, enteringKeepsARunningTransitionsStateOnly)
{
    enterPage();
    const auto s = screen(1);
    const struct
    {
        Model::Screen::state state;
        bool taking;
        Model::Screen::state after;
    } cases[] = {
        {Model::Screen::TBar, false, Model::Screen::TBar},
        {Model::Screen::Cut, true, Model::Screen::Cut},
        {Model::Screen::Cut, false, Model::Screen::Idle},
    };
    for (const auto& c : cases) {
        page()->leaveWindow();
        s->setState(c.state);
        if (c.taking)
            m_device->startTake();
        page()->enterWindow();
        EXPECT_EQ(s->getState(), int(c.after)) << c.state << " taking " << c.taking;
        m_device->endTake();
        s->setState(Model::Screen::Idle);
    }
}

TEST_F(StripTest, aDeviceChangeUnderAnOpenBoxOffersTheRefresh)
{
    enterPage();
    const struct
    {
        bool shown;
        bool refreshOffered;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        QDialog modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        Zelk::Widgets::FramelessMessageBox box;
        if (c.shown)
            box.show();
        settle();
        emit Model::object_brige::instance()->signal_deviceChanged();
        EXPECT_EQ(page()->refreshDataButton()->isVisibleTo(page()), c.refreshOffered) << c.shown;
        EXPECT_EQ(page()->screenWidgets().empty(), c.refreshOffered) << c.shown;
        modal.close();
        box.close();
        settle();
        // The refresh rebuilds the strip.
        page()->refreshDataButton()->click();
        settle();
        EXPECT_FALSE(page()->refreshDataButton()->isVisibleTo(page()));
        EXPECT_EQ(page()->screenWidgets().size(), 1u);
    }
}

TEST_F(StripTest, theButtonOffsetStaysWithinTheStrip)
{
    while (m_device->getScreens().size() < 10)
        m_device->addScreen();
    enterPage();
    ASSERT_EQ(page()->screenButtons().size(), 10);
    auto visibleIndexes = [this] {
        QList<int> shown;
        const auto buttons = page()->screenButtons();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isVisibleTo(ui()->frameScreens))
                shown << i + 1;
        return shown;
    };
    const struct
    {
        int width, offset, expectedOffset;
        QList<int> shown;
    } cases[] = {{300, 9, 7, {8, 9, 10}}, {300, -2, 0, {1, 2, 3}}, {1000, 5, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const auto& c : cases) {
        ui()->frameScreens->setFixedWidth(c.width);
        settle();
        while (page()->screenButtonOffset() > 0)
            page()->on_buttonLeft_clicked();
        for (int i = 0; i < c.offset; ++i)
            page()->on_buttonRight_clicked();
        if (c.offset < 0)
            page()->on_buttonLeft_clicked();
        EXPECT_EQ(page()->screenButtonOffset(), c.expectedOffset) << c.width << " " << c.offset;
        EXPECT_EQ(visibleIndexes(), c.shown) << c.width << " " << c.offset;
    }
}

TEST_F(StripTest, aRefreshDuringABlockingOperationWaitsForItsEnd)
{
    enterPage();
    const QPointer<QToolButton> first = page()->screenButtons().front();
    const auto widget = page()->activeScreenWidget();
    page()->beginBusy();
    page()->beginBusy();
    emit Model::object_brige::instance()->signal_deviceChanged();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(page()->activeScreenWidget(), widget);
    page()->endBusy();
    EXPECT_FALSE(first.isNull());
    page()->endBusy();
    // The postponed refresh ran once the last operation ended.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(page()->screenButtons().size(), 2);
    // A later operation without a device change refreshes nothing.
    const QPointer<QToolButton> rebuilt = page()->screenButtons().front();
    page()->beginBusy();
    page()->endBusy();
    EXPECT_FALSE(rebuilt.isNull());
}

TEST_F(StripTest, redrawFlagsRebuildTheirCanvases)
{
    enterPage();
    const auto s = screen(0);
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    ASSERT_FALSE(s->getPVWLayers().empty());
    ASSERT_FALSE(s->getPGMLayers().empty());
    const auto pvw = s->getPVWLayers().back();
    const auto pgm = s->getPGMLayers().front().first;
    ASSERT_NE(pvw, pgm);
    // Which canvas shows a rectangle changed behind its back after the redraw request.
    const struct
    {
        int flags;
        bool pvwRebuilt, pgmRebuilt;
    } cases[] = {{1, true, false}, {2, false, true}, {4, true, false}, {6, true, true}};
    int shift = 0;
    for (const auto& c : cases) {
        shift += 8;
        for (const auto& layer : {pvw, pgm}) {
            const QSignalBlocker quiet(layer.get());
            layer->setWindowRect(layer->getWindowRect().translated(8, 0));
        }
        const QRect pvwBefore = widget->findLayerItem(widget->pvwPanel(), pvw)->windowRect();
        const QRect pgmBefore = widget->findLayerItem(widget->pgmPanel(), pgm)->windowRect();
        emit Model::object_brige::instance()->signal_notifyUpdateLayer({s}, c.flags);
        settle();
        EXPECT_EQ(widget->findLayerItem(widget->pvwPanel(), pvw)->windowRect(),
                  c.pvwRebuilt ? pvw->getWindowRect() : pvwBefore)
            << "flags " << c.flags;
        EXPECT_EQ(widget->findLayerItem(widget->pgmPanel(), pgm)->windowRect(),
                  c.pgmRebuilt ? pgm->getWindowRect() : pgmBefore)
            << "flags " << c.flags;
        // Both canvases show the model again for the next case.
        widget->updatePVW();
        widget->updatePGM();
    }
}

TEST_F(StripTest, whileAPresetLoadsTheStripIgnoresTheHubsSelection)
{
    enterPage();
    auto* hub = Model::object_brige::instance();
    m_device->setMultiScreens(true);
    emit hub->signal_loadPresetSchedule(true);
    EXPECT_TRUE(page()->presetLoading());
    hub->appendSelectedScreen(screen(1));
    settle();
    EXPECT_FALSE(page()->screenButtons()[1]->isChecked());
    EXPECT_EQ(page()->screenWidgets().size(), 1u);
    emit hub->signal_loadPresetSchedule(false);
    EXPECT_FALSE(page()->presetLoading());
    hub->removeSelectedScreen(screen(1));
    hub->appendSelectedScreen(screen(1));
    settle();
    EXPECT_TRUE(page()->screenButtons()[1]->isChecked());
    EXPECT_EQ(page()->screenWidgets().size(), 2u);
}

// The redraw after a preset load (flag 4) brings the strip in line with the hub's
// selection, also when as many screens are selected as the strip shows.
TEST_F(StripTest, thePresetsRedrawShowsASelectionOfTheSameSize)
{
    enterPage();
    auto* hub = Model::object_brige::instance();
    ASSERT_EQ(page()->screenWidgets().size(), 1u);
    ASSERT_EQ(page()->screenWidgets().front()->screen().lock(), screen(0));
    {
        // The page hears of the new selection only through the redraw.
        const QSignalBlocker quiet(hub);
        hub->removeSelectedScreen(screen(0));
        hub->appendSelectedScreen(screen(1));
    }
    settle();
    ASSERT_EQ(page()->screenWidgets().front()->screen().lock(), screen(0));
    emit hub->signal_notifyUpdateLayer({}, 4);
    settle();
    ASSERT_EQ(page()->screenWidgets().size(), 1u);
    EXPECT_EQ(page()->screenWidgets().front()->screen().lock(), screen(1));
    EXPECT_TRUE(page()->screenButtons()[1]->isChecked());
}

TEST_F(StripTest, theEffectMenuOffersEveryEffectAndTheChoiceBecomesTheTakesEffect)
{
    enterPage();
    ui()->buttonEffect->click();
    QMenu* menu = page()->effectMenu();
    ASSERT_TRUE(menu);
    using E = Model::ScreenswitchEffect;
    const std::vector<std::pair<int, const char*>> offered = {
        {E::Fade, "Fade"},
        {E::WipeTopLeft, "Wipe from top - left"},
        {E::WipeLeft, "Wipe from left"},
        {E::WipeBottomLeft, "Wipe from bottom - left"},
        {E::WipeBottom, "Wipe from bottom"},
        {E::WipeBottomRight, "Wipe from bottom - right"},
        {E::WipeRight, "Wipe from right"},
        {E::WipeTopRight, "Wipe from top - right"},
        {E::WipeTop, "Wipe from top"},
        {E::HorizontalOut, "Horizontal out"},
        {E::VerticalOut, "Vertical out"},
        {E::ZoomOut, "Zoom out"},
        {E::CoverTopLeft, "Cover from top-left"},
        {E::CoverLeft, "Cover from left"},
        {E::CoverBottomLeft, "Cover from bottom-left"},
        {E::CoverBottom, "Cover from bottom"},
        {E::CoverBottomRight, "Cover from bottom-right"},
        {E::CoverRight, "Cover from right"},
        {E::CoverTopRight, "Cover from top-Right"},
        {E::CoverTop, "Cover from top"},
        {E::VerticalIn, "Vertical in"},
        {E::HorizontalIn, "Horizontal in"},
        {E::ZoomIn, "Zoom in"},
    };
    std::vector<std::pair<int, std::string>> shown;
    for (QAction* a : menu->actions()) {
        shown.emplace_back(a->data().toInt(), a->text().toStdString());
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    }
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& e : offered)
        expected.emplace_back(e.first, e.second);
    EXPECT_EQ(shown, expected);
    settle();
    menu->grab().save(tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("page-effect-menu.png")));

    QAction* wipe = menuAction(menu, QStringLiteral("Wipe from left"));
    ASSERT_TRUE(wipe);
    wipe->trigger();
    menu->hide();
    EXPECT_EQ(page()->switchEffectType(), int(E::WipeLeft));
    EXPECT_EQ(ui()->buttonEffect->toolTip(), QStringLiteral("Wipe from left"));
    EXPECT_EQ(page()->activeScreenWidget()->switchEffect(), int(E::WipeLeft));
    // The take runs with it.
    ui()->buttonTake->click();
    EXPECT_EQ(screen(0)->getSwitchEffect().getType(), E::WipeLeft);
    QSignalSpy changed(screen(0).get(), &Model::Screen::signal_stateChanged);
    for (int i = 0; i < 50 && screen(0)->getState() != Model::Screen::Idle; ++i)
        changed.wait(100);
}

// A screen the device reports with the cut as its switch effect (as every new screen
// has) leaves the effect button alone: from the start it shows the take's effect, the
// Fade, by its icon and name.
TEST_F(StripTest, theEffectButtonShowsTheTakesEffectFromTheStart)
{
    for (const auto& s : m_device->getScreens())
        s->setSwitchEffect(Model::ScreenswitchEffect(Model::ScreenswitchEffect::Cut, 0.5));
    enterPage();
    EXPECT_EQ(page()->switchEffectType(), int(Model::ScreenswitchEffect::Fade));
    EXPECT_FALSE(ui()->buttonEffect->icon().pixmap(ui()->buttonEffect->iconSize()).isNull());
    EXPECT_EQ(ui()->buttonEffect->toolTip(), QStringLiteral("Fade"));
    settle();
    ui()->frame_3->grab().save(
        tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("page-effect-button.png")));
}

// The effect button names the effect it shows in the language of each change: the chosen
// effect, and the Fade that several screens take with.
TEST_F(StripTest, theEffectButtonNamesItsEffectAnewOnALanguageChange)
{
    enterPage();
    ui()->buttonEffect->click();
    QMenu* menu = page()->effectMenu();
    ASSERT_TRUE(menu);
    QAction* wipe = menuAction(menu, QStringLiteral("Wipe from left"));
    ASSERT_TRUE(wipe);
    wipe->trigger();
    menu->hide();
    const QString dir = QStringLiteral(TIVEN_TRANSLATIONS_DIR);
    ASSERT_TRUE(tiventest::changeLanguage(page(), dir, {"programming_zh_CN"}));
    EXPECT_EQ(ui()->buttonEffect->toolTip(), QString::fromUtf8("左侧擦除"));

    ASSERT_TRUE(ui()->cboxMulti->isEnabled());
    ui()->cboxMulti->button()->click();
    ASSERT_TRUE(ui()->cboxMulti->isChecked());
    EXPECT_EQ(ui()->buttonEffect->toolTip(), QStringLiteral("Fade"));
    ASSERT_TRUE(tiventest::changeLanguage(page(), dir, {"programming_zh_CN"}));
    EXPECT_EQ(ui()->buttonEffect->toolTip(), QString::fromUtf8("淡入淡出"));
    ASSERT_TRUE(tiventest::changeLanguage(page(), dir));
    EXPECT_EQ(ui()->buttonEffect->toolTip(), QStringLiteral("Fade"));
    EXPECT_EQ(page()->switchEffectType(), int(Model::ScreenswitchEffect::WipeLeft)) << "the choice stays";
}

// The take state starts the effect before the model's PGM becomes PVW: on a device that
// swaps the buses, PVW afterwards holds the former PGM, and what the effect brings in is
// the prepared PVW.
TEST_F(StripTest, theTakeEffectBringsInThePreparedPVWAlsoWhenTheDeviceSwapsTheBuses)
{
    const auto s = showSecondScreen();
    ASSERT_TRUE(s->getPGMLayers().empty());
    ASSERT_EQ(s->getPVWLayers().size(), 1u);
    const auto prepared = s->getPVWLayers().front();
    m_device->setSwapPgmPvw(true);
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    // What the PGM canvas holds under the effect when the take starts.
    bool started = false;
    QList<std::shared_ptr<Model::Layer>> drawn;
    QObject::connect(s.get(), &Model::Screen::signal_stateChanged, widget.get(), [&] {
        if (s->getState() != Model::Screen::Take || started)
            return;
        started = true;
        EXPECT_TRUE(widget->pgmPanel()->getEffect());
        for (Fenwald::LayerItemWidget* item : widget->pgmPanel()->getItems())
            drawn << item->property("DataPtr").value<std::shared_ptr<Model::Layer>>();
    });
    ui()->buttonTake->click();
    ASSERT_TRUE(started);
    EXPECT_EQ(drawn, QList<std::shared_ptr<Model::Layer>>{prepared});
    EXPECT_TRUE(s->getPVWLayers().empty()) << "the buses were swapped in the model";
    QSignalSpy changed(s.get(), &Model::Screen::signal_stateChanged);
    for (int i = 0; i < 50 && s->getState() != Model::Screen::Idle; ++i)
        changed.wait(100);
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
}

namespace {

// The T-bar positions sent to the device, one entry per call.
std::vector<double> tbarPositions()
{
    std::vector<double> positions;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (const auto* value = call.valueOf(Model::Screen::TBarPosition))
            positions.push_back(value->value.cast<double>());
    return positions;
}

} // namespace

TEST_F(StripTest, theTBarDrivesTheDeviceOncePerMoveAndTheEndPutsPVWOnPGM)
{
    const auto s = showSecondScreen();
    ASSERT_TRUE(s->getPGMLayers().empty());
    ASSERT_EQ(s->getPVWLayers().size(), 1u);
    ui()->tbar->click();
    ASSERT_TRUE(page()->tbarDialog());
    QSlider* lever = page()->tbarDialog()->slider();
    control::CallRecorder::instance()->clear();

    lever->setValue(16);
    EXPECT_EQ(tbarPositions(), std::vector<double>({0.25}));
    EXPECT_EQ(s->getState(), int(Model::Screen::TBar));
    lever->setValue(32);
    EXPECT_EQ(tbarPositions(), std::vector<double>({0.25, 0.5}));
    EXPECT_TRUE(s->getPGMLayers().empty()) << "half-way the model's PGM is unchanged";

    // The end: the device switched, the model's PGM holds the former PVW and the
    // canvases rebuild from it; nothing holds the next take.
    lever->setValue(64);
    EXPECT_EQ(tbarPositions(), std::vector<double>({0.25, 0.5, 1.0}));
    EXPECT_EQ(s->getPGMLayers().size(), 1u);
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
    EXPECT_FALSE(m_device->isTaking());
    ASSERT_TRUE(page()->activeScreenWidget());
    EXPECT_EQ(page()->activeScreenWidget()->pgmPanel()->getItems().size(), 1);
    savePicture(QStringLiteral("page-after-tbar.png"));

    // The way back down is the next transition.
    control::CallRecorder::instance()->clear();
    lever->setValue(48);
    EXPECT_EQ(tbarPositions(), std::vector<double>({0.25}));
    EXPECT_EQ(s->getState(), int(Model::Screen::TBar));
    lever->setValue(0);
    EXPECT_EQ(tbarPositions(), std::vector<double>({0.25, 1.0}));
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));

    // While the device takes or is upgraded, the lever moves nothing.
    struct Refusal
    {
        void (*set)(Model::Device&, bool);
    };
    const Refusal refusals[] = {
        {[](Model::Device& d, bool on) { on ? d.startTake() : d.endTake(); }},
        {[](Model::Device& d, bool on) { d.setIsDeviceUpgrading(on); }},
    };
    for (const Refusal& r : refusals) {
        r.set(*m_device, true);
        control::CallRecorder::instance()->clear();
        lever->setValue(lever->value() == 0 ? 20 : 0);
        EXPECT_TRUE(tbarPositions().empty());
        EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
        r.set(*m_device, false);
        lever->setValue(0);
    }
}

TEST_F(StripTest, aTBarTheDeviceRefusesLeavesPGMAndALeverLeftHalfWayReturnsToTheStart)
{
    const auto s = showSecondScreen();
    ui()->tbar->click();
    QSlider* lever = page()->tbarDialog()->slider();
    {
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Model::Screen::TBarPosition)).refuse("refused");
        lever->setValue(32);
        lever->setValue(64);
    }
    EXPECT_TRUE(s->getPGMLayers().empty());
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));

    // The lever is at the top: half-way down and the dialog closed.
    control::CallRecorder::instance()->clear();
    lever->setValue(32);
    page()->tbarDialog()->reject();
    EXPECT_EQ(tbarPositions(), std::vector<double>({0.5, 0.0}));
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
    EXPECT_TRUE(s->getPGMLayers().empty());
}

TEST_F(StripTest, aTakeHoldsTheDeviceUntilItReportsTheEndAndARefusedTakeDoesNot)
{
    showSecondScreen();
    {
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Model::Screen::SwitchEffect)).refuse("refused");
        ui()->buttonTake->click();
    }
    EXPECT_FALSE(m_device->isTaking());
    EXPECT_TRUE(screen(1)->getPGMLayers().empty());

    ui()->buttonTake->click();
    EXPECT_TRUE(m_device->isTaking());
    EXPECT_EQ(screen(1)->getPGMLayers().size(), 1u);
    // Held: a second take sends nothing.
    control::CallRecorder::instance()->clear();
    page()->on_buttonAllTake_clicked();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    QElapsedTimer wait;
    wait.start();
    while (m_device->isTaking() && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(m_device->isTaking()) << "the device's take-end report releases it";
}

// Only a lever that left its end while the device followed has a device to send back:
// closing the T-bar at rest sends nothing, a refusal half-way returns the device to the
// start.
TEST_F(StripTest, theDeviceIsSentBackOnlyFromAStrokeItFollowed)
{
    const auto s = showSecondScreen();
    ui()->tbar->click();
    ASSERT_TRUE(page()->tbarDialog());
    control::CallRecorder::instance()->clear();
    page()->tbarDialog()->reject();
    EXPECT_TRUE(tbarPositions().empty()) << "closed at rest";

    ui()->tbar->click();
    QSlider* lever = page()->tbarDialog()->slider();
    control::CallRecorder::instance()->clear();
    lever->setValue(16);
    {
        control::testing::Script script;
        script.when(control::testing::Match().hasKey(Model::Screen::TBarPosition)).refuse("refused").times(1);
        lever->setValue(32);
    }
    EXPECT_EQ(tbarPositions(), std::vector<double>({0.25, 0.5, 0.0}));
    EXPECT_EQ(s->getState(), int(Model::Screen::Idle));
    EXPECT_TRUE(s->getPGMLayers().empty());
    lever->setValue(0);
}
