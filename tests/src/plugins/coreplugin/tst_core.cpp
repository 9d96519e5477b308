// The core frame in process: mode manager order and refusal, the tab bar's announce flag,
// the hit-test table, the clock, themes, core services, sections and the assets the code
// names.
#include <control/testing/deviceread.h>
#include <coreplugin/icore.h>
#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>

#include "coreplugin.h"
#include "fancytabwidget.h"
#include "hittest.h"
#include "loadingmask.h"
#include "mainwindow.h"
#include "themeentry.h"
#include "versiondialog.h"

#include <messagecapture.h>
#include <shippedtheme.h>
#include <testoutput.h>
#include <testtimeout.h>

#include <configuration/configurationmodemanager.h>
#include <custel/custelmodemanager.h>
#include <kestrin/kestrinmodemanager.h>
#include <kestrin/kestrinsectionmode.h>

#include "kestrinbar.h"

#include <control/controlstruct.h>
#include <korvowidgets/icenterwidget.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <korvores/korvores.h>
#include <korvoutils/icon.h>
#include <korvoutils/theme.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelesshelper.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Core;
using namespace Core::Internal;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;
namespace ZW = Zelk::Widgets;

namespace {

// A mode whose consent to being left is set by the test. An empty m_refusal lets the manager leave
// it; a filled one is handed back as the reason and the change is refused. One string serves as
// both id and display name.
class Mode : public IMode
{
public:
    Mode(const char* id, int priority, QString refusal = QString())
        : m_refusal(std::move(refusal))
    {
        setId(id);
        setDisplayName(QString::fromLatin1(id));
        setPriority(priority);
    }
    // The manager asks the current mode here before it leaves it. The reason is overwritten on an
    // agreeing answer as well, then with an empty string, so a caller has to go by the returned
    // bool.
    bool toggleEnable(QString& reason) override
    {
        ++asked;
        reason = m_refusal;
        return m_refusal.isEmpty();
    }
    QString m_refusal;
    // Counts the questions, so that a test can tell which mode was asked and that a repeated
    // activation asked nobody.
    int asked = 0;
};

// A plug-in manager with settings in a temporary folder and a main window.
class CoreFixture : public ::testing::Test
{
protected:
    // The settings are handed to the plug-in manager before the window is made, because the user
    // paths that ICore reports lie beside this ini file. Message boxes are answered with Ok and
    // recorded instead of waiting for a click, and the record is emptied so that a test counts its
    // own boxes from zero.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(m_settings);
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        ZW::testing::clearRecordedBoxes();
        m_window = new MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
    }
    // The modes leave the pool before they are deleted, so the pool holds no pointer to a freed
    // mode. A test that deletes a mode or the window itself must first take the mode out of
    // m_modes, or set m_window to null afterwards, or it would be deleted twice here.
    void TearDown() override
    {
        for (Mode* mode : m_modes)
            PluginManager::removeObject(mode);
        qDeleteAll(m_modes);
        delete m_window;
        ZW::testing::setAutoAnswer(nullptr);
    }
    // Entering the pool is what gives the mode its tab; no call to ModeManager is needed. The
    // fixture keeps ownership through m_modes, and the returned pointer is valid until TearDown
    // unless the test removes the mode itself.
    Mode* add(const char* id, int priority, const QString& refusal = QString())
    {
        m_modes << new Mode(id, priority, refusal);
        PluginManager::addObject(m_modes.last());
        return m_modes.last();
    }
    // Reads the ids from the mode manager by index, so the result is the tab order from left to
    // right.
    QStringList order() const
    {
        QStringList ids;
        for (int i = 0; i < ModeManager::modeCount(); ++i)
            ids << ModeManager::getModeId(i).toString();
        return ids;
    }

    // Declared first, so it exists before the other members and is destroyed after them; the
    // static PluginManager calls of SetUp and TearDown run while it lives.
    PluginManager m_manager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    MainWindow* m_window = nullptr;
    // Owns the modes made by add(); the pool holds plain pointers to them.
    QList<Mode*> m_modes;
};

TEST_F(CoreFixture, modesStandInDescendingPriorityLaterFirstAmongEquals)
{
    add("A300", 300);
    add("B800", 800);
    add("C500", 500);
    EXPECT_EQ(order(), QStringList({"B800", "C500", "A300"}));
    // With 800, 500, 300 in place the new 500 lands at index 1, in front of the older C500 and not
    // behind it.
    add("D500", 500);
    EXPECT_EQ(order(), QStringList({"B800", "D500", "C500", "A300"}));
    // The tab bar keeps ids of its own beside the manager's list. Comparing them index by index
    // over the four tabs shows that an insertion in the middle moved both alike.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_window->body()->tabBar()->tabId(i), ModeManager::getModeId(i));
    EXPECT_FALSE(ModeManager::currentMode().isValid()) << "nothing selects a first mode";
}

// A mode that switches itself off or on takes its own tab along, the first tab too.
TEST_F(CoreFixture, aModesOwnEnabledChangeFollowsOnItsTab)
{
    // Priorities 800 and 300 put the modes at tabs 0 and 1, so the position in this array is also
    // the tab index and 1 - index is the other tab.
    Mode* modes[] = {add("First", 800), add("Second", 300)};
    for (int index = 0; index < 2; ++index) {
        modes[index]->setEnabled(false);
        EXPECT_FALSE(m_window->body()->isTabEnabled(index)) << index;
        // The other tab has to stay enabled, which catches a change that lands on a wrong tab or
        // on the whole row.
        EXPECT_TRUE(m_window->body()->isTabEnabled(1 - index)) << index;
        modes[index]->setEnabled(true);
        EXPECT_TRUE(m_window->body()->isTabEnabled(index)) << index;
    }
}

// Once the window has gone (a plug-in asking while the application ends), no mode is
// current or found, and none can be activated.
TEST_F(CoreFixture, noModeIsCurrentOnceTheWindowHasGone)
{
    add("Only", 100);
    ModeManager::activateMode("Only");
    ASSERT_EQ(ModeManager::currentMode(), Id("Only"));
    delete m_window;
    // TearDown deletes m_window as well; the null makes that second delete do nothing.
    m_window = nullptr;
    EXPECT_FALSE(ModeManager::currentMode().isValid());
    // The mode object still exists and is still in the pool. That it is no longer found shows that
    // the lookup depends on the window and not on the pool.
    EXPECT_EQ(ModeManager::findMode("Only"), nullptr);
    ModeManager::activateMode("Only");
    EXPECT_FALSE(ModeManager::currentMode().isValid()) << "an activation then changes nothing";
}

TEST_F(CoreFixture, refusalKeepsTheTabAndShowsTheReason)
{
    // Priority 800 puts Stay at tab 0 and Other at tab 1, the indexes used further down.
    Mode* stay = add("Stay", 800, "busy here");
    add("Other", 300);
    QSignalSpy changed(ModeManager::instance(), &ModeManager::currentModeChanged);
    // Nothing is current yet, so there is no mode that could refuse. This first activation is
    // accepted and accounts for the one announcement that the next check wants.
    ModeManager::activateMode("Stay");
    ASSERT_EQ(changed.count(), 1);
    ModeManager::activateMode("Other");
    // A refused change announces nothing: the count stays at 1, the current mode stays Stay and
    // the tab bar stands at index 0, so the three views of the state agree.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ModeManager::currentMode(), Id("Stay"));
    EXPECT_EQ(m_window->body()->currentIndex(), 0);
    // One refusal gives exactly one box, and its text is the reason filled in by toggleEnable(). A
    // second box here would mean that putting the tab back had asked the mode again.
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes().first().title, "Tips");
    EXPECT_EQ(ZW::testing::recordedBoxes().first().text, "busy here");
    // After the refusal the next accepted change is announced again.
    stay->m_refusal.clear();
    // This change comes from the tab button and not from activateMode(), so the way from the tab
    // bar to the mode manager is covered too.
    m_window->body()->tabBar()->tabButton(1)->click();
    ASSERT_EQ(changed.count(), 2);
    // The signal carries the new id first and the previous id second.
    EXPECT_EQ(changed.last().at(0).value<Id>(), Id("Other"));
    EXPECT_EQ(changed.last().at(1).value<Id>(), Id("Stay"));
}

// Choosing the mode that is already current is announced once more, with an invalid id as the
// previous one. Receivers can therefore tell a repeat from a real change, and the mode is not
// asked because it is not being left.
TEST_F(CoreFixture, activatingTheCurrentModeAnnouncesANullPreviousWithoutAsking)
{
    Mode* mode = add("Only", 100);
    ModeManager::activateMode("Only");
    QSignalSpy changed(ModeManager::instance(), &ModeManager::currentModeChanged);
    // The count is compared with its value before the repeat, so the check does not depend on
    // whether the first activation asked the mode.
    const int asked = mode->asked;
    ModeManager::activateMode("Only");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.first().at(1).value<Id>().isValid());
    EXPECT_EQ(mode->asked, asked);
}

// Modes that come or go in front of the current one leave it the mode that is asked
// whether it may be left and that is named as the previous one.
TEST_F(CoreFixture, modesComingOrGoingBeforeTheCurrentOneLeaveItTheOneAsked)
{
    // Stay begins at tab 0. Same, of equal priority, and then High go in front of it, so it moves
    // to index 2 while it is current; a remembered index that did not move along would now point
    // at High.
    Mode* stay = add("Stay", 300, "busy here");
    add("Low", 100);
    ModeManager::activateMode("Stay");
    ASSERT_EQ(ModeManager::currentMode(), Id("Stay"));
    add("Same", 300);
    Mode* high = add("High", 800);
    ASSERT_EQ(order(), QStringList({"High", "Same", "Stay", "Low"}));
    ModeManager::activateMode("Low");
    // Exactly one question reached Stay, although the tab at its old index now belongs to another
    // mode.
    EXPECT_EQ(stay->asked, 1);
    EXPECT_EQ(ModeManager::currentMode(), Id("Stay"));

    // The test deletes High itself, so it leaves m_modes first and the pool second. Its going
    // moves Stay from index 2 to 1, the opposite shift to the one before.
    m_modes.removeOne(high);
    PluginManager::removeObject(high);
    delete high;
    ModeManager::activateMode("Low");
    // The second attempt asks Stay again, which brings its count from 1 to 2.
    EXPECT_EQ(stay->asked, 2);
    EXPECT_EQ(ModeManager::currentMode(), Id("Stay"));

    // With the refusal lifted the same activation goes through, and the previous id in the signal
    // must be Stay and not a neighbour that took its place.
    stay->m_refusal.clear();
    QSignalSpy changed(ModeManager::instance(), &ModeManager::currentModeChanged);
    ModeManager::activateMode("Low");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).value<Id>(), Id("Low"));
    EXPECT_EQ(changed.first().at(1).value<Id>(), Id("Stay"));
}

// The button row gives a button the manager's look; a null button, and calls made while
// no window exists (a plug-in too early or too late), change nothing.
TEST_F(CoreFixture, actionButtonsTakeTheRowsLookAndCallsWithoutAWindowAreIgnored)
{
    // The count is taken first because the window may have put corner widgets of its own in the
    // row.
    const int before = m_window->body()->cornerWidgetCount();
    auto* button = new QToolButton;
    ModeManager::addActionButton(button);
    EXPECT_EQ(m_window->body()->cornerWidgetCount(), before + 1);
    // The icon size and the flat look come from the manager; the button was created with neither.
    EXPECT_EQ(button->iconSize(), QSize(27, 24));
    EXPECT_TRUE(button->autoRaise());
    ModeManager::insertActionButton(0, nullptr);
    EXPECT_EQ(m_window->body()->cornerWidgetCount(), before + 1);

    // Leaves a mode in the pool after the window has gone, so that init() has something it could
    // pick up. The count of 0 shows that without a window it registers nothing.
    add("Pooled", 100);
    delete m_window;
    m_window = nullptr;
    ModeManager::init();
    EXPECT_EQ(ModeManager::modeCount(), 0);
    QToolButton loose;
    ModeManager::insertActionButton(0, &loose);
    // A tool button standing alone has autoRaise off by default, so false here means that the
    // manager did not touch the button at all.
    EXPECT_FALSE(loose.autoRaise());
}

// A section is one core mode with its own manager of child modes. The test follows one activation
// through both levels, then the switches that act on the core tabs while a section is among them.
TEST_F(CoreFixture, childIdSelectsTheSectionTabAndExitTestAndModeEnabling)
{
    auto* manager = new Configuration::ConfigurationModeManager;
    auto* section = new Kestrin::KestrinSectionMode(manager);
    section->setId("Configuration");
    section->setPriority(900);
    Kestrin::IKestrinMode children[3];
    const int priorities[3] = {893, 890, 892};
    const char* ids[3] = {"C893", "C890", "C892"};
    for (int i = 0; i < 3; ++i) {
        children[i].setId(ids[i]);
        children[i].setPriority(priorities[i]);
        manager->addMode(&children[i]);
    }
    manager->addMode(nullptr);
    // Children stand in ascending priority, so 893, 890, 892 become C890, C892, C893. This is the
    // reverse of the core tabs, where the highest priority comes first. The null child added
    // before leaves no entry.
    EXPECT_EQ(manager->modes(), QVector<Id>({"C890", "C892", "C893"}));
    // Priority 900 puts the section at tab 0, ahead of Test at 1 and Last at 2; the enabling and
    // visibility checks below rely on these indexes.
    PluginManager::addObject(section);
    add("Test", 100);
    add("Last", 50);

    QSignalSpy childChanged(manager, &Kestrin::KestrinModeManager::currentModeChanged);
    // The id belongs to a child and to no tab. The core finds the section that holds it, selects
    // that tab and makes the child current, so both managers are checked afterwards.
    ModeManager::activateMode("C892");
    EXPECT_EQ(ModeManager::currentMode(), Id("Configuration"));
    EXPECT_EQ(manager->currentMode(), Id("C892"));
    // Repeating the current child is announced with an invalid previous id, the same rule as for
    // core modes.
    manager->activateMode("C892");
    // A lower bound, because one activation through the core may announce the child more than
    // once; only the last announcement is looked at.
    ASSERT_GE(childChanged.count(), 2);
    EXPECT_FALSE(childChanged.last().at(1).value<Id>().isValid());
    Kestrin::IKestrinMode unknown;
    // This mode was never added. Removing it has to leave the three children in place.
    manager->removeMode(&unknown);
    EXPECT_EQ(manager->modes().size(), 3);

    // Last, at tab 2, is current when the modes are disabled. The other two tabs are switched off
    // and the current one stays usable.
    ModeManager::activateMode("Last");
    ModeManager::instance()->setModeEnabled(false);
    EXPECT_FALSE(m_window->body()->isTabEnabled(0));
    EXPECT_FALSE(m_window->body()->isTabEnabled(1));
    EXPECT_TRUE(m_window->body()->isTabEnabled(2));
    ModeManager::instance()->setModeEnabled(true);
    // Leaving the test hides the tab of the given mode and goes to the Configuration section,
    // although Last was the current mode before.
    ModeManager::instance()->exitTest("Test");
    EXPECT_FALSE(m_window->body()->tabBar()->isTabVisible(1));
    EXPECT_EQ(ModeManager::currentMode(), Id("Configuration"));

    // The children live on the stack and the manager holds pointers to them, so they are taken out
    // before either goes. The section follows, out of the pool first, and then the manager it was
    // built on.
    for (auto& child : children)
        manager->removeMode(&child);
    PluginManager::removeObject(section);
    delete section;
    delete manager;
}

// A plug-in that makes its child current before any tab is (the device page at start-up)
// brings the section's tab and bar along; leaving the section and coming back shows the
// current child's page again, with the device tool bar of that child.
TEST_F(CoreFixture, aChildMadeCurrentBeforeAnyTabBringsItsSectionAndShowsAgainOnReturn)
{
    // A child mode that states in its constructor whether the device tool bar is shown while it is
    // current.
    struct Child : Kestrin::IKestrinMode
    {
        Child(const char* id, int priority, bool toolBar)
        {
            setId(id);
            setPriority(priority);
            m_hasDeviceToolBar = toolBar;
        }
    };
    auto* manager = new Configuration::ConfigurationModeManager;
    auto* section = new Kestrin::KestrinSectionMode(manager);
    section->setId("Configuration");
    section->setPriority(900);
    // The section is set to open its first child when entered. With ascending priorities that is
    // First (880), not Device (890), so Device staying current below shows that a child already
    // chosen wins over this setting.
    section->setActivateFirstChild(true);
    Child first("First", 880, true), device("Device", 890, false);
    manager->addMode(&first);
    manager->addMode(&device);
    // Tells the section of the core's mode changes. Without this connection, returning to the tab
    // would not make the section announce its current child again.
    QObject::connect(ModeManager::instance(), &ModeManager::currentModeChanged, section,
            &Kestrin::KestrinSectionMode::coreModeChanged);
    PluginManager::addObject(section);
    add("Other", 100);
    // Precondition of the case: neither the section's tab nor Other has been selected yet.
    ASSERT_FALSE(ModeManager::currentMode().isValid());

    QSignalSpy childChanged(manager, &Kestrin::KestrinModeManager::currentModeChanged);
    // The call goes to the child's own manager, not to the core. The section's tab must be brought
    // along, its navigation bar registered under barId() and its tab button checked.
    manager->activateMode("Device");
    EXPECT_EQ(ModeManager::currentMode(), Id("Configuration"));
    EXPECT_EQ(manager->currentMode(), Id("Device")) << "the first child does not take over";
    EXPECT_TRUE(ModeManager::existNavigationWidget(manager->barId()));
    EXPECT_TRUE(m_window->body()->tabBar()->tabButton(0)->isChecked());
    EXPECT_FALSE(m_window->body()->isDeviceToolBarVisible());

    m_window->body()->tabBar()->tabButton(1)->click();
    ASSERT_EQ(ModeManager::currentMode(), Id("Other"));
    // Other is no section and has no say about the tool bar, so the bar that Device had hidden is
    // back.
    EXPECT_TRUE(m_window->body()->isDeviceToolBarVisible());
    // Drops the announcements made so far, so that what is found after the next click comes from
    // the return to the section.
    childChanged.clear();
    m_window->body()->tabBar()->tabButton(0)->click();
    ASSERT_FALSE(childChanged.isEmpty()) << "the current child is announced again";
    EXPECT_EQ(childChanged.last().at(0).value<Id>(), Id("Device"));
    EXPECT_EQ(manager->currentMode(), Id("Device"));
    EXPECT_FALSE(m_window->body()->isDeviceToolBarVisible()) << "the tool bar follows the child, not the tab";

    // With a tab current, a child made current elsewhere leaves the tab as it is.
    m_window->body()->tabBar()->tabButton(1)->click();
    // The opposite of the earlier activation: a tab is current now, so the child changes inside
    // its section while the user stays on Other.
    manager->activateMode("First");
    EXPECT_EQ(ModeManager::currentMode(), Id("Other"));

    // Cut before the children are taken down, so that no mode change set off by the removals
    // reaches the section.
    QObject::disconnect(ModeManager::instance(), &ModeManager::currentModeChanged, section,
               &Kestrin::KestrinSectionMode::coreModeChanged);
    manager->removeMode(&first);
    manager->removeMode(&device);
    PluginManager::removeObject(section);
    delete section;
    delete manager;
}

TEST_F(CoreFixture, tabBarInsertShiftsReArmsAndKeepsOneEmptyPageAndOneMask)
{
    FancyTabWidget* body = m_window->body();
    add("T0", 30);
    add("T1", 20);
    add("T2", 10);
    // Priority 25 falls between 30 and 20, so New takes index 1 and T1 and T2 move to 2 and 3. The
    // ids stored with the tabs have to move with them.
    add("New", 25);
    EXPECT_EQ(body->tabBar()->tabId(1), Id("New"));
    EXPECT_EQ(body->tabBar()->tabId(2), Id("T1"));
    EXPECT_EQ(body->tabBar()->tabId(3), Id("T2"));
    // The index count() is one past the last tab and -1 lies before the first; both answer with an
    // invalid value instead of reading outside the tabs.
    EXPECT_FALSE(body->tabBar()->tabData(body->tabBar()->count()).isValid());
    EXPECT_FALSE(body->tabBar()->tabId(-1).isValid());

    QSignalSpy announced(body, &FancyTabWidget::currentChanged);
    // A change made with the one-argument call is announced, which sets the count to 1 for the
    // steps that follow.
    body->setCurrentIndex(0);
    ASSERT_EQ(announced.count(), 1);
    body->setCurrentIndex(0, false); // already checked: nothing to swallow
    body->tabBar()->tabButton(2)->click();
    EXPECT_EQ(announced.count(), 2) << "the flag is re-armed after the two-argument call";
    // This call does change the tab, from 2 to 1, but silently. The next one-argument call is
    // announced again, so the silence covers one call and does not stick.
    body->setCurrentIndex(1, false);
    EXPECT_EQ(announced.count(), 2);
    body->setCurrentIndex(3);
    EXPECT_EQ(announced.count(), 3);

    // Neither an invalid id nor an id without a page has anything to show, and both fall back to
    // the same empty page. The count below shows that the second fallback did not create another
    // one.
    body->setActivateCenterWidget(Id());
    body->setActivateCenterWidget("NoSuchPage");
    int empties = 0;
    // The page is recognised by its meta-object class name. The QByteArray on the right makes this
    // a comparison of text and not of two pointers.
    for (QWidget* child : body->findChildren<QWidget*>())
        if (child->metaObject()->className() == QByteArray("Core::Internal::EmptyCenterWidget")) {
            ++empties;
            // The frame alone: no text or other content.
            EXPECT_TRUE(child->findChildren<QWidget*>().isEmpty());
        }
    EXPECT_EQ(empties, 1);

    // Both pages are put into the pool before the body is given their ids, because
    // addCenterWidget() takes an id and looks the page up there.
    Korvo::Widgets::ICenterWidget first("P1.Central"), second("P2.Central");
    PluginManager::addObject(&first);
    PluginManager::addObject(&second);
    body->addCenterWidget("P1.Central");
    body->addCenterWidget("P2.Central");
    // The second page does not bring a second mask: the one mask is shared and moves onto the page
    // added last.
    EXPECT_EQ(body->findChildren<LoadingMask*>().size(), 1);
    ASSERT_TRUE(body->loadingMask());
    EXPECT_EQ(body->loadingMask()->parentWidget(), &second);
    // The pages live on the stack, so the body and the pool have to let go of them before the test
    // ends.
    body->removeCenterWidget("P1.Central");
    body->removeCenterWidget("P2.Central");
    PluginManager::removeObject(&first);
    PluginManager::removeObject(&second);
}

// A tab clicked with the mouse makes its mode current and alone carries the selected
// look (its hover icon and the light label); the tab it left goes back to its normal look.
TEST_F(CoreFixture, aClickedTabBecomesCurrentAndAloneShowsTheSelectedLook)
{
    tiventest::useShippedTheme();
    // Makes an icon of one flat colour. Each call gives an icon with a cache key of its own, which
    // copies of that icon share, so an icon on a button can be traced back to the list it came
    // from.
    const auto filled = [](const QColor& colour) {
        QPixmap pixmap(25, 25);
        pixmap.fill(colour);
        return QIcon(pixmap);
    };
    QList<QIcon> normal, hover;
    for (const char* id : {"First", "Second", "Third"}) {
        // The list size is 0, 1 and 2 in turn, which gives priorities 300, 200 and 100 and keeps
        // the tab order equal to the order of the ids.
        m_modes << new Mode(id, 300 - 100 * m_modes.size());
        normal << filled(Qt::darkGray);
        hover << filled(Qt::white);
        // The icons are set while the mode is still outside the pool, so they are in place when
        // addObject() gives it a tab.
        m_modes.last()->icons() = {{Korvo::Widgets::TextBesideIcon::Normal, normal.last()},
                                   {Korvo::Widgets::TextBesideIcon::Hover, hover.last()}};
        PluginManager::addObject(m_modes.last());
    }
    FancyTabBar* tabs = m_window->body()->tabBar();
    m_window->show();
    QApplication::processEvents();
    // Answers whether the tab's label has the light colour, and checks on the way that the icon
    // agrees with it: the hover icon with a light label, the normal one otherwise. A tab with half
    // of the selected look fails in here.
    const auto selected = [&](int index) {
        Korvo::Widgets::TextBesideIcon* button = tabs->tabButton(index);
        const bool light = button->textLabel()->styleSheet().contains("#f5f5f5");
        const qint64 icon = button->iconToolbutton()->icon().cacheKey();
        EXPECT_EQ(icon, (light ? hover : normal)[index].cacheKey()) << index;
        return light;
    };
    const auto click = [&](int index) {
        // A real mouse click in the middle of the button, sent to the widget itself, so the
        // button's own press and release handling takes part.
        QTest::mouseClick(tabs->tabButton(index), Qt::LeftButton, Qt::NoModifier, tabs->tabButton(index)->rect().center());
    };

    click(1);
    EXPECT_EQ(ModeManager::currentMode(), Id("Second"));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0));
    click(0);
    EXPECT_EQ(ModeManager::currentMode(), Id("First"));
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    m_window->grab().save(tiventest::testOutputFile("coreplugin", "coreplugin-selected-tab.png"));
    // A mode made current by a plug-in, without the mouse, gets the look too.
    ModeManager::activateMode("Second");
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0));
    // Removing a tab other than the current one leaves the current tab's look to be put
    // back when another is chosen.
    click(0);
    // Third leaves m_modes here because the test deletes it. It stands at index 2 behind the
    // current tab 0, so its going must not disturb what is remembered about the current tab.
    Mode* third = m_modes.takeLast();
    PluginManager::removeObject(third);
    delete third;
    // The next click goes to index 1, which has to exist.
    ASSERT_EQ(tabs->count(), 2);
    click(1);
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0)) << "the tab left keeps the selected look";
}

// While the active device loads, the mask over the current page shows the lowest step
// percentage, the step in hand and the number of steps; it hides once the device is ready.
TEST_F(CoreFixture, loadingMaskShowsTheProgressOfTheLoadingDevice)
{
    FancyTabWidget* body = m_window->body();
    Korvo::Widgets::ICenterWidget page("Mask.Central");
    PluginManager::addObject(&page);
    body->addCenterWidget("Mask.Central");
    // Found and not read yet: not ready.
    auto device = std::make_shared<Model::Device>();
    device->setIPAddress(QStringLiteral("10.0.0.9"));
    // The device is online but has not been read, the state in which the mask is to be shown.
    device->setDeviceOnlineFlag(true);
    Model::DeviceList::instance()->append(device);
    // Builds one step of the progress list: key 2 holds the percentage, key 3 the number done and
    // key 4 the number expected.
    auto step = [](int percent, int done, int expected) {
        Model::DeviceProcessDetail detail;
        detail[2] = percent;
        detail[3] = done;
        detail[4] = expected;
        return detail;
    };
    // The percentages are 100, 35, 60, 80 and 90. The lowest, 35, stands second of five, which
    // gives the text "35% (2 / 5)". Neither the average nor the last step counts.
    device->setDeviceProcessDetail({step(100, 3, 3), step(35, 1, 3), step(60, 2, 3), step(80, 0, 1), step(90, 0, 2)});
    Model::object_brige::instance()->setActiveDevice(device);
    body->updateDeviceLoadStatus();
    ASSERT_TRUE(body->loadingMask());
    EXPECT_FALSE(body->loadingMask()->isHidden());
    EXPECT_EQ(body->loadingMask()->text(), "device is load,current process is 35% (2 / 5)");
    // The read comes back: the device is ready.
    ASSERT_EQ(control::testing::finishDeviceRead(device), ControlEnum::EC_Success);
    EXPECT_EQ(device->getDeviceStatus(), 1);
    // The test calls for the update itself after the status has become 1; the mask is then hidden,
    // not destroyed.
    body->updateDeviceLoadStatus();
    EXPECT_TRUE(body->loadingMask()->isHidden());
    // The active device and the device list are shared by the whole process, so both are emptied
    // for the tests that run after this one.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    body->removeCenterWidget("Mask.Central");
    PluginManager::removeObject(&page);
    Model::DeviceList::instance()->clear();
}

// Before any page brought the loading mask, with no active device, with no tool bar
// container given and for a page missing from the pool, the body's updates are harmless; clearing the active device keeps the
// device button as it was.
TEST_F(CoreFixture, aBodyWithoutMaskDeviceOrContainerTakesItsUpdates)
{
    // A body of its own, apart from the one in the fixture's window, so that no earlier page can
    // have brought a mask.
    FancyTabWidget body;
    body.setupNavigationAndCenter();
    ASSERT_FALSE(body.loadingMask());
    body.updateDeviceLoadStatus();
    // A page that no plug-in put into the pool is not added and brings no mask.
    const int pages = body.centerWidgetCount();
    body.addCenterWidget("Not.InThePool");
    EXPECT_EQ(body.centerWidgetCount(), pages);
    EXPECT_FALSE(body.loadingMask());
    body.addToolBarContainer(nullptr);
    body.removeToolBarContainer(nullptr);

    auto device = std::make_shared<Model::Device>();
    device->setIPAddress(QStringLiteral("10.0.0.7"));
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    const QString shown = body.deviceMenuButton()->text();
    // The button shows the device's info followed by six blanks, which are part of the text.
    ASSERT_EQ(shown, device->getDeviceInfo() + "      ");
    // An expired pointer stands for no active device. The button keeps the text of the last one,
    // and the load status can still be updated with neither a device nor a mask.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    EXPECT_EQ(body.deviceMenuButton()->text(), shown);
    body.updateDeviceLoadStatus();
    Model::DeviceList::instance()->clear();
}

TEST_F(CoreFixture, aboutDialogOnceEscapedLinesAndHubBoxes)
{
    // The line is added before the dialog is opened and must appear there as text, with its angle
    // brackets escaped, not as bold type.
    m_window->appendAboutInformation("<b>bold</b>");
    for (int i = 0; i < 2; ++i) {
        // Ctrl+Shift+A opens the about dialog. It is sent twice, and the second press has to find
        // the dialog already open instead of making another.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(m_window, &press);
    }
    int dialogs = 0;
    // Counts the visible version dialogs among the application's top-level widgets; the bool of
    // each widget adds 0 or 1.
    for (QWidget* w : QApplication::topLevelWidgets())
        dialogs += w->isVisible() && qobject_cast<VersionDialog*>(w) != nullptr;
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(m_window->versionDialog());
    EXPECT_TRUE(m_window->versionDialog()->text().contains("&lt;b&gt;bold&lt;/b&gt;"));
    EXPECT_TRUE(m_window->versionDialog()->text().startsWith("<h3>V2.1.1 Tiven </h3>"));
    m_window->versionDialog()->close();

    // Type 7 is one for which no box is shown: the answer is No at once and nothing is recorded.
    // Type 0 shows the box titled "Remind" and returns the fixture's automatic Ok.
    EXPECT_EQ(m_window->showHubMessageBox(7, "x"), int(QMessageBox::No));
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(m_window->showHubMessageBox(0, "sure?"), int(QMessageBox::Ok));
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes().first().title, "Remind");
}

// The status bar's Services and language buttons light their frame while hovered, darken
// it while pressed and clear it on release or leave; a tool button of another frame keeps
// its frame as it was.
// The about text line by line: version heading, compatibility, build, revision, the
// plug-ins' lines (escaped) only when there are some, then the rights line. The dialog
// offers no cancel button.
TEST_F(CoreFixture, aboutTextRunsFromTheVersionToTheRightsLine)
{
    // The fixed parts are escaped, so that dots or brackets in the version text match only
    // themselves. The build time is the one part matched by a pattern; its day may begin with a
    // blank, as in "Mar  7 2024".
    const QString head = QRegularExpression::escape(QStringLiteral("<h3>%1</h3>%2<br/>")
                                                        .arg(ICore::versionString(), ICore::buildCompatibilityString()))
        + QStringLiteral(R"(<br/>Built on [A-Z][a-z]{2} [ \d]\d \d{4} \d\d:\d\d:\d\d<br/>)")
        + QRegularExpression::escape(QStringLiteral("<br/>From revision %1<br/>").arg(ICore::revisionText()));
    const QString rights =
        QRegularExpression::escape(QStringLiteral("<br/>Copyright 2016-2024 Bexwood. All rights reserved.<br/><br/>"));
    // The order of the rows matters: lines appended to the window stay there, so the case without
    // plug-in lines has to come first.
    const struct
    {
        QStringList lines;
        QString between;
    } cases[] = {
        {{}, QString()},
        {{"<b>bold</b>", "second"}, QStringLiteral("<br/>&lt;b&gt;bold&lt;/b&gt;<br/>second<br/>")},
    };
    for (const auto& c : cases) {
        for (const QString& line : c.lines) {
            m_window->appendAboutInformation(line);
        }
        // A fresh dialog for each case, made after the lines were appended, so that it shows them.
        VersionDialog dialog(m_window);
        // The pattern is anchored at both ends, so an extra line before, between or after the
        // parts fails as well as a missing one.
        const QRegularExpression expected(QLatin1Char('^') + head + QRegularExpression::escape(c.between) + rights
                                          + QLatin1Char('$'));
        EXPECT_TRUE(expected.match(dialog.text()).hasMatch()) << dialog.text().toStdString();
        EXPECT_TRUE(dialog.cancelButton()->isHidden());
    }
    tiventest::useShippedTheme();
    VersionDialog shown(m_window);
    shown.show();
    EXPECT_TRUE(shown.grab().save(tiventest::testOutputFile("coreplugin", "versiondialog.png")));
}

TEST_F(CoreFixture, statusButtonFramesFollowHoverPressAndLeave)
{
    tiventest::useShippedTheme();
    m_window->resize(1260, 700);
    m_window->show();
    QApplication::processEvents();
    const QString hovered = QStringLiteral("background-color:rgb(57,57,66);");
    const QString pressed = QStringLiteral("background-color:rgb(22,22,26);");
    const QString cleared = QStringLiteral("background-color:transparent;");
    // Each step starts from the look the one before it left behind. The three runs are enter,
    // press, release; enter, leave; enter, hover leave, so each of the three ways to clear the
    // frame is met with a coloured frame. The looks are references to the strings above, which
    // therefore have to outlive this table.
    const struct
    {
        QEvent::Type type;
        const QString& look;
    } steps[] = {{QEvent::HoverEnter, hovered}, {QEvent::MouseButtonPress, pressed}, {QEvent::MouseButtonRelease, cleared},
                 {QEvent::HoverEnter, hovered}, {QEvent::Leave, cleared},        {QEvent::HoverEnter, hovered},
                 {QEvent::HoverLeave, cleared}};
    // Makes an event object of the class that belongs to the type. A handler casts by the type, so
    // a plain QEvent posing as a mouse or hover event would be read as something it is not.
    const auto send = [](QWidget* target, QEvent::Type type) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            // As in real Qt events, a press lists the left button among those held and a release
            // no longer does.
            QMouseEvent mouse(type, QPointF(2, 2), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &mouse);
        } else if (type == QEvent::HoverEnter || type == QEvent::HoverLeave) {
            QHoverEvent hover(type, QPointF(2, 2), QPointF(-1, -1));
            QApplication::sendEvent(target, &hover);
        } else {
            QEvent plain(type);
            QApplication::sendEvent(target, &plain);
        }
    };
    for (QToolButton* button : {m_window->serverButton(), m_window->languageButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The colour goes to the frame around the button and not to the button, so the parent's
        // style sheet is the one compared.
        QWidget* frame = button->parentWidget();
        ASSERT_TRUE(frame);
        for (const auto& step : steps) {
            send(button, step.type);
            EXPECT_EQ(frame->styleSheet(), step.look) << int(step.type);
        }
    }
    send(m_window->serverButton(), QEvent::HoverEnter);
    QApplication::processEvents();
    QWidget* serverFrame = m_window->serverButton()->parentWidget();
    EXPECT_TRUE(serverFrame->parentWidget()->grab().save(tiventest::testOutputFile("coreplugin", "statusbutton-hovered.png")));
    send(m_window->serverButton(), QEvent::Leave);

    // A frame that is none of the window's two. It lives on the stack with the window as parent
    // and is destroyed at the end of the test, before TearDown deletes the window, so it is not
    // deleted twice.
    QFrame other(m_window);
    other.setStyleSheet(QStringLiteral("background-color:#102030;"));
    auto* foreign = new QToolButton(&other);
    for (const auto& step : steps) {
        send(foreign, step.type);
        // The same seven events that coloured and cleared the window's frames must leave this
        // sheet unchanged at each step, the clearing ones included.
        EXPECT_EQ(other.styleSheet(), QStringLiteral("background-color:#102030;")) << int(step.type);
    }
}

// A drag of the window by its top bar ends with the release: a later press elsewhere in
// the window and a move with the button held leave the window where it is.
TEST_F(CoreFixture, aWindowDragEndsWithTheRelease)
{
    m_window->resize(900, 600);
    m_window->move(100, 100);
    m_window->show();
    QApplication::processEvents();
    ASSERT_FALSE(m_window->isMaximized());
    FancyTabWidget* body = m_window->body();
    // The centre of the top bar, turned from the body's coordinates into those of the window,
    // which gets the events.
    const QPoint grip = body->mapTo(m_window, body->topBarRect().center());
    // Sends the event straight to the window. The global point is worked out at the time of
    // sending, so the same local point means another place on the screen once the window has
    // moved.
    const auto mouse = [this](QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons) {
        const QPoint global = m_window->mapToGlobal(local);
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_window, &event);
    };
    mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    mouse(QEvent::MouseMove, grip + QPoint(30, 20), Qt::LeftButton);
    // The window starts at (100, 100) and is dragged by (30, 20), so it ends at (130, 120). The
    // test waits for this, since a window's move may take effect only after further events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->pos() == QPoint(130, 120); }, tiventest::scaledMs(2000))) << m_window->pos().x();
    // The window has followed the pointer, so the pointer is over the grip again and the release
    // goes to that local point.
    mouse(QEvent::MouseButtonRelease, grip, Qt::NoButton);

    const QPoint inside(m_window->width() / 2, m_window->height() / 2);
    // The middle of the window must lie outside the top bar and the status bar, or the second
    // press could rightly begin a new drag.
    ASSERT_FALSE(body->topBarRect().contains(body->mapFrom(m_window, inside)));
    ASSERT_FALSE(body->statusBarRect().contains(body->mapFrom(m_window, inside)));
    const QPoint before = m_window->pos();
    // A press, a move with the button held and a release, as in the drag above but from a neutral
    // place. A drag state left over from the first release would move the window by (50, 40).
    mouse(QEvent::MouseButtonPress, inside, Qt::LeftButton);
    mouse(QEvent::MouseMove, inside + QPoint(50, 40), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, inside + QPoint(50, 40), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(m_window->pos(), before);
}

TEST_F(CoreFixture, servicesTextsSettingsAndStatusBar)
{
    // The trailing blank belongs to the version text; the about dialog's heading carries it too.
    EXPECT_EQ(ICore::versionString(), "V2.1.1 Tiven ");
    const QString app = QCoreApplication::applicationDirPath();
    // The resource paths are relative to the folder of the running program, while the user paths
    // below follow the folder of the settings file, here the temporary one.
    EXPECT_EQ(ICore::resourcePath(), QDir::cleanPath(app + "/../share"));
    EXPECT_EQ(ICore::trPath(), QDir::cleanPath(app + "/../share/translations"));
    EXPECT_EQ(ICore::userResourcePath(), m_dir.path() + "/Tiven");
    EXPECT_EQ(ICore::deviceConfigFilePath(), m_dir.path() + "/Tiven/Devices");

    ICore::setOverrideLanguage("de");
    EXPECT_EQ(ICore::overrideLanguage(), "de");
    // An empty language removes the key instead of storing an empty value, and reading it then
    // gives an empty string.
    ICore::setOverrideLanguage(QString());
    EXPECT_FALSE(m_settings->contains("General/OverrideLanguage"));
    EXPECT_TRUE(ICore::overrideLanguage().isEmpty());

    QStatusBar* bar = ICore::statusBar();
    // Installed before the message is shown, so the spy holds both the message's appearance and
    // its removal.
    QSignalSpy cleared(bar, &QStatusBar::messageChanged);
    ICore::showErrorStatusBarMsg("broken", 3000);
    EXPECT_EQ(bar->currentMessage(), "broken");
    EXPECT_EQ(bar->palette().color(QPalette::WindowText), QColor(Qt::red));
    ASSERT_TRUE(cleared.wait(5000) || !cleared.isEmpty());
    // Showing the message already counted as one change, so the loop waits on until the text is
    // empty. The 5000 ms allowed for a wait exceed the 3000 ms of the message, and a wait that
    // runs out ends the loop and leaves the failure to the next check.
    while (!bar->currentMessage().isEmpty() && cleared.wait(5000)) {
    }
    EXPECT_TRUE(bar->currentMessage().isEmpty());
}

TEST_F(CoreFixture, pictureProgressPatternsFollowTheOperatorType)
{
    auto device = std::make_shared<Model::Device>();
    Model::object_brige::instance()->setActiveDevice(device);
    QSignalSpy texts(ICore::instance(), &ICore::updateOperatorProcess);
    ControlStruct::ST_OperationRes silent;
    silent.m_nOperType = 301;
    // The device does not allow progress texts yet, so a result whose type would otherwise give
    // one is dropped.
    ICore::instance()->slot_transferProgress(silent);
    EXPECT_EQ(texts.count(), 0) << "a device that does not allow progress texts shows none";
    device->deviceConfig().progressTextsAllowed = true;
    ControlStruct::ST_OperationRes result;
    result.m_nOperType = 301;
    result.m_nPercent = 40;
    // No operation and no file name have been set, which gives the general text "Picture
    // loading,Progress: 40%". After the import operation and a name are set, the same result gives
    // the text with the name in brackets.
    ICore::instance()->slot_transferProgress(result);
    ICore::instance()->setOperatorDeviceType(ICore::ImportOperation);
    ICore::instance()->setOperatContent("project.zip");
    ICore::instance()->slot_transferProgress(result);
    // Type 1 is not among the types that give a picture text, so the third result adds nothing and
    // the count stays at 2.
    result.m_nOperType = 1;
    ICore::instance()->slot_transferProgress(result);
    ASSERT_EQ(texts.count(), 2);
    EXPECT_EQ(texts.at(0).at(0).toString(), "Picture loading,Progress: 40%");
    EXPECT_EQ(texts.at(1).at(0).toString(), "Picture loading[project.zip]: 40%");
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
}

TEST(CoreClock, twelveAndTwentyFourHourTexts)
{
    struct Case
    {
        int type;
        QTime time;
        const char* expected;
    };
    const QDate date(2024, 3, 7);
    // Type 0 is the 24-hour clock, type 1 the 12-hour one, where hour 0 becomes 12 AM, 12 stays 12
    // PM and 15 becomes 03 PM. The leading blank is part of the text and differs from row to row:
    // 09:04:05 AM has it, midnight, noon and 03:04:05 PM do not. The date is written day first.
    const Case cases[] = {
        {0, QTime(0, 0, 0), " 00:00:00\n07/03/2024"},   {0, QTime(9, 4, 5), " 09:04:05\n07/03/2024"},
        {0, QTime(12, 0, 0), " 12:00:00\n07/03/2024"},  {0, QTime(15, 4, 5), " 15:04:05\n07/03/2024"},
        {1, QTime(0, 0, 0), "12:00:00 AM\n07/03/2024"}, {1, QTime(9, 4, 5), " 09:04:05 AM\n07/03/2024"},
        {1, QTime(12, 0, 0), "12:00:00 PM\n07/03/2024"}, {1, QTime(15, 4, 5), "03:04:05 PM\n07/03/2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindow::clockText(c.time, date, c.type), QString::fromLatin1(c.expected))
            << c.type << " " << c.time.toString().toStdString();
}

TEST(CoreHitTest, edgeZonesCaptionAndMaximised)
{
    struct Case
    {
        const char* name;
        QPoint point;
        bool widthFixed, maximized, onTitle, onTitleChild;
        int border;
        HitArea expected;
    };
    const QRect window(100, 100, 400, 300);
    // The window covers x from 100 to 499 and y from 100 to 399. With a border of 5 the left zone
    // is x 100 to 104, so 104 is an edge and 105 is not. A fixed width takes away the sides and
    // turns a corner into plain Top. Edges win over the caption, a child on the title bar makes it
    // client area, and a maximised window has no zones.
    const Case cases[] = {
        {"4 px inside left", {104, 250}, false, false, false, false, 5, HitArea::Left},
        {"5 px inside left", {105, 250}, false, false, false, false, 5, HitArea::Client},
        {"right edge", {499, 250}, false, false, false, false, 5, HitArea::Right},
        {"top-left corner", {101, 101}, false, false, true, false, 5, HitArea::TopLeft},
        {"bottom-right corner", {498, 398}, false, false, false, false, 5, HitArea::BottomRight},
        {"fixed width: no side", {101, 250}, true, false, false, false, 5, HitArea::Client},
        {"fixed width: no corner, top stays", {101, 101}, true, false, false, false, 5, HitArea::Top},
        {"caption", {300, 120}, false, false, true, false, 5, HitArea::Caption},
        {"caption button", {300, 120}, false, false, true, true, 5, HitArea::Client},
        {"maximised", {101, 101}, false, true, true, false, 5, HitArea::Client},
        {"width 0 gives 1", {100, 250}, false, false, false, false, 1, HitArea::Left},
        {"width 0 gives 1, next pixel", {101, 250}, false, false, false, false, 1, HitArea::Client},
    };
    for (const Case& c : cases) {
        HitTestInput in;
        in.window = window;
        in.point = c.point;
        in.borderWidth = c.border;
        in.widthFixed = c.widthFixed;
        in.maximized = c.maximized;
        in.onTitleBar = c.onTitle;
        in.onTitleChild = c.onTitleChild;
        EXPECT_EQ(hitTest(in), c.expected) << c.name;
    }
    FramelessWindow frameless;
    // A width of 0 is raised to 1, so a strip of one pixel stays for resizing. The last two rows
    // of the table show what that width means: x 100 is still the edge, 101 is not.
    frameless.setResizeableAreaWidth(0);
    EXPECT_EQ(frameless.resizeableAreaWidth(), 1);
}

TEST(CoreFramelessHelper, stripEdgesRubberBandAndMinimumWidth)
{
    const QRect frame(0, 0, 200, 100);
    // Uses a border of 5 and a title height of 30 on a frame that covers x 0 to 199 and y 0 to 99.
    auto at = [&](int x, int y) { return ZW::EdgeHitState::compute({x, y}, frame, 5, 30); };
    EXPECT_TRUE(at(5, 50).onLeftEdge) << "both end pixels count: 6 px wide";
    EXPECT_FALSE(at(6, 50).onLeftEdge);
    EXPECT_TRUE(at(195, 50).onRightEdge);
    // Row 30 still counts as title and 31 does not, so here too both ends of the range belong to
    // it.
    EXPECT_TRUE(at(100, 30).onTitle);
    EXPECT_FALSE(at(100, 31).onTitle);

    ZW::EdgeHitState left = at(0, 50);
    // Moving the left edge to 150 would leave 50 pixels up to the right edge at 199, less than the
    // minimum of 100, so the edge does not move at all. Moving it to 50 leaves 150, which is
    // accepted.
    const QRect narrower = ZW::resizedFrame(QRect(0, 0, 200, 100), left, {150, 50}, QSize(100, 10));
    EXPECT_EQ(narrower, QRect(QPoint(0, 0), QPoint(199, 99))) << "below the minimum width the edge stays";
    const QRect ok = ZW::resizedFrame(QRect(0, 0, 200, 100), left, {50, 50}, QSize(100, 10));
    EXPECT_EQ(ok.left(), 50);

    QWidget widget;
    widget.setGeometry(100, 100, 300, 200);
    widget.show();
    ZW::FramelessHelper helper;
    helper.activateOn(&widget);
    // Zero is not taken as a size: the border goes to 5 and the title to 30.
    helper.setBorderWidth(0);
    helper.setTitleHeight(0);
    EXPECT_EQ(helper.borderWidth(), 5u);
    EXPECT_EQ(helper.titleHeight(), 30u);
    helper.setRubberBandOnMove(true);
    // The real position is read instead of assuming (100, 100), since the checks below are about
    // the distance moved.
    const QPoint start = widget.frameGeometry().topLeft();
    // Row 10 lies inside the title height of 30 and clear of the 5-pixel border, so this press
    // begins a move and not a resize.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(150, 10), widget.mapToGlobal(QPoint(150, 10)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent move(QEvent::MouseMove, QPoint(170, 30), widget.mapToGlobal(QPoint(170, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    EXPECT_EQ(widget.frameGeometry().topLeft(), start) << "only the band moves";
    // The release carries the move out: from (150, 10) to (170, 30) is (20, 20). The window had
    // not moved until then, so the local and global points still belong together.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(170, 30), widget.mapToGlobal(QPoint(170, 30)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
    EXPECT_EQ(widget.frameGeometry().topLeft(), start + QPoint(20, 20));
}

// A shown frameless window of 400 x 300 at (100, 100), at least 200 x 150, with a body
// under its title bar. The offscreen platform takes no system move or resize, so a press
// in a resize zone is carried out by the window itself.
class FramelessWindowTest : public ::testing::Test
{
protected:
    // The title bar is placed above the body, and the test waits until the window is exposed, so
    // that the layout is done and looking up a child at a point gives what a user would see there.
    void SetUp() override
    {
        tiventest::useShippedTheme();
        m_body = new QWidget;
        m_window.setCentralWidget(m_body, true);
        m_window.setMinimumSize(200, 150);
        m_window.setGeometry(100, 100, 400, 300);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    // Sends a mouse event at a global point to the widget under the press, which keeps
    // the moves and the release as the pointer grab does.
    void mouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
    {
        // A press picks the receiver, and so does an event with no press before it, such as a move
        // after the release. Where no child lies under the point, also outside the window, the
        // window itself gets the event.
        if (type == QEvent::MouseButtonPress || !m_grabber) {
            m_grabber = m_window.childAt(m_window.mapFromGlobal(global));
            if (!m_grabber)
                m_grabber = &m_window;
        }
        // The receiver is kept in a local pointer because the release clears m_grabber before the
        // event is sent.
        QWidget* target = m_grabber;
        if (type == QEvent::MouseButtonRelease)
            m_grabber = nullptr;
        // A move reports no button of its own but lists the held one, and a release lists none, as
        // Qt does. The code under test can tell a drag from plain movement by this.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, target->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Press, move and release; answers the geometry while the button was still held.
    QRect drag(const QPoint& from, const QPoint& delta, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, from, button);
        mouse(QEvent::MouseMove, from + delta, button);
        // Read before the release, so that a test can tell a window that follows the pointer from
        // one that jumps when the button is let go.
        const QRect held = m_window.geometry();
        mouse(QEvent::MouseButtonRelease, from + delta, button);
        return held;
    }
    // A point of the title bar's left margin, where no child of it lies.
    QPoint titleGap() const
    {
        QWidget* bar = m_window.titleBar();
        // Six pixels in, so that the point is clear of the resize edge as well as of the title and
        // the buttons.
        return bar->mapToGlobal(QPoint(6, bar->height() / 2));
    }

    FramelessWindow m_window;
    QWidget* m_body = nullptr;
    // Becomes null by itself if the widget is destroyed between two events, and the next event
    // then looks up a new receiver.
    QPointer<QWidget> m_grabber;
};

// Each resize zone moves its own edges by the drag; a drag past the minimum size stops
// the moving edge at exactly the minimum while the opposite edge stays.
TEST_F(FramelessWindowTest, aDragInAResizeZoneMovesItsEdgesDownToTheMinimumSize)
{
    struct Case
    {
        const char* name;
        QPoint press, delta;
        QRect expected;
    };
    // The window spans x 100 to 500 and y 100 to 400 at the start. Dragging the left edge by -30
    // gives x 70 and width 430, and the 7 down is ignored. Dragging it by +300 would leave a width
    // of 100, so it stops at 300, the right end 500 less the minimum of 200. The top edge stops
    // likewise at 400 - 150 = 250.
    const Case cases[] = {
        {"left", {102, 250}, {-30, 7}, QRect(70, 100, 430, 300)},
        {"right", {497, 250}, {20, -9}, QRect(100, 100, 420, 300)},
        {"top", {300, 102}, {11, -10}, QRect(100, 90, 400, 310)},
        {"bottom", {300, 397}, {-6, 25}, QRect(100, 100, 400, 325)},
        {"top-left", {101, 101}, {10, 10}, QRect(110, 110, 390, 290)},
        {"top-right", {498, 101}, {10, -10}, QRect(100, 90, 410, 310)},
        {"bottom-left", {101, 398}, {-5, 5}, QRect(95, 100, 405, 305)},
        {"bottom-right", {498, 398}, {-20, -30}, QRect(100, 100, 380, 270)},
        {"left past the minimum", {102, 250}, {300, 0}, QRect(300, 100, 200, 300)},
        {"right past the minimum", {497, 250}, {-300, 0}, QRect(100, 100, 200, 300)},
        {"top past the minimum", {300, 102}, {0, 400}, QRect(100, 250, 400, 150)},
        {"bottom past the minimum", {300, 397}, {0, -400}, QRect(100, 100, 400, 150)},
    };
    for (const Case& c : cases) {
        // The geometry is set back for each row, since the press points are given for the starting
        // position.
        m_window.setGeometry(100, 100, 400, 300);
        EXPECT_EQ(drag(c.press, c.delta), c.expected) << c.name << ", while held";
        EXPECT_EQ(m_window.geometry(), c.expected) << c.name;
    }
    m_window.setGeometry(100, 100, 400, 300);
    drag({498, 398}, {40, 30});
    ASSERT_EQ(m_window.geometry(), QRect(100, 100, 440, 330));
    EXPECT_TRUE(m_window.grab().save(tiventest::testOutputFile("coreplugin", "framelesswindow-resized.png")));
}

// The title bar goes above the body only when asked for; without it the frame holds the
// body alone and the bar stays where its owner put it.
TEST_F(FramelessWindowTest, theCentralFrameHoldsTheTitleBarOnlyWhenAskedFor)
{
    QWidget* bar = m_window.titleBar();
    // Asking for the title bar moved it out of the window and into the central frame, above the
    // body.
    ASSERT_EQ(bar->parentWidget(), m_window.centralWidget());
    EXPECT_TRUE(m_window.centralWidget()->property("isFramelessCentralWidget").toBool());
    EXPECT_LT(bar->geometry().bottom(), m_body->geometry().top());

    FramelessWindow bare;
    auto* content = new QWidget;
    bare.setCentralWidget(content, false);
    // Without the request the bar is still a child of the window, and the frame's layout has a
    // single item, the content.
    EXPECT_EQ(bare.titleBar()->parentWidget(), &bare);
    EXPECT_EQ(content->parentWidget(), bare.centralWidget());
    EXPECT_EQ(bare.centralWidget()->layout()->count(), 1);
}

// Only a held left button resizes: a right-button drag, a press in the body, a press on
// the caption and moves after the release leave the window where it is.
TEST_F(FramelessWindowTest, onlyALeftPressInAZoneResizesAndTheReleaseEndsIt)
{
    const QRect start(100, 100, 400, 300);
    // The press lies in the left zone and would resize with the left button, so the button alone
    // makes the difference.
    drag({102, 250}, {-30, 0}, Qt::RightButton);
    EXPECT_EQ(m_window.geometry(), start) << "right button";
    drag({300, 250}, {-30, 0});
    EXPECT_EQ(m_window.geometry(), start) << "body";
    drag(titleGap(), {-30, 20});
    EXPECT_EQ(m_window.geometry(), start) << "caption";

    // A window of its own lying over the left zone takes its presses itself.
    QWidget over;
    // Covers x 95 to 134 and y 200 to 239, so the point (102, 220) is inside it and in the left
    // resize zone of the window below at the same time.
    over.setGeometry(95, 200, 40, 40);
    over.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
    QMouseEvent press(QEvent::MouseButtonPress, over.mapFromGlobal(QPoint(102, 220)), QPoint(102, 220), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&over, &press);
    QMouseEvent move(QEvent::MouseMove, over.mapFromGlobal(QPoint(72, 220)), QPoint(72, 220), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&over, &move);
    EXPECT_EQ(m_window.geometry(), start) << "another window";

    // The body under the mouse sees nothing of a resize.
    struct Counter : QObject
    {
        int mouseEvents = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            const QEvent::Type t = event->type();
            if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)
                ++mouseEvents;
            return false;
        }
    } counter;
    m_body->installEventFilter(&counter);
    // The right zone of a window that covers x 100 to 499. The drag by 20 widens it to 420, while
    // the body's counter has to stay at 0.
    mouse(QEvent::MouseButtonPress, {497, 250});
    mouse(QEvent::MouseMove, {517, 250});
    mouse(QEvent::MouseButtonRelease, {517, 250});
    const QRect resized(100, 100, 420, 300);
    ASSERT_EQ(m_window.geometry(), resized);
    EXPECT_EQ(counter.mouseEvents, 0);
    // This move still reports the left button as held, so it is the release before it, and not the
    // state of the button, that has ended the resize.
    mouse(QEvent::MouseMove, {560, 250});
    EXPECT_EQ(m_window.geometry(), resized) << "after the release";
}

// The title bar is caption where no child of it lies under the point, or a caption
// widget; its title and buttons, a hidden or destroyed title bar and a maximised window
// give client area.
TEST_F(FramelessWindowTest, theTitleBarIsCaptionWhereNoChildOrACaptionWidgetLies)
{
    auto* bar = m_window.titleBar();
    ASSERT_TRUE(bar);
    QToolButton* close = bar->button(ZW::TitleBar::CloseButton);
    auto* title = bar->findChild<QLabel*>(QStringLiteral("TitleBarTitle"));
    ASSERT_TRUE(title);
    const QPoint onClose = close->mapToGlobal(close->rect().center());
    const QPoint onTitle = title->mapToGlobal(title->rect().center());
    EXPECT_EQ(m_window.hitTestAt(titleGap()), HitArea::Caption);
    EXPECT_EQ(m_window.hitTestAt(onClose), HitArea::Client);
    EXPECT_EQ(m_window.hitTestAt(onTitle), HitArea::Client);
    EXPECT_EQ(m_window.hitTestAt({300, 250}), HitArea::Client);
    // One pixel below the top edge the point belongs to the title bar and to the resize zone; the
    // zone wins.
    EXPECT_EQ(m_window.hitTestAt({300, 101}), HitArea::Top) << "the edge comes before the caption";
    m_window.addCaptionWidget(title);
    // Adding the same widget twice is accepted and changes nothing in the result.
    m_window.addCaptionWidget(title);
    EXPECT_EQ(m_window.hitTestAt(onTitle), HitArea::Caption);
    EXPECT_EQ(m_window.hitTestAt(onClose), HitArea::Client);

    // Kept from here on, because titleGap() asks the title bar for its place and the bar is
    // deleted further down.
    const QPoint centre = titleGap();
    bar->hide();
    EXPECT_EQ(m_window.hitTestAt(centre), HitArea::Client) << "hidden title bar";
    bar->show();

    m_window.swithMaxNormal();
    EXPECT_TRUE(m_window.isMaximized());
    // One pixel in from the corner would be the top-left resize zone in the normal state.
    EXPECT_EQ(m_window.hitTestAt(m_window.frameGeometry().topLeft() + QPoint(1, 1)), HitArea::Client);
    m_window.swithMaxNormal();
    EXPECT_FALSE(m_window.isMaximized());

    // The window must notice that its title bar was deleted from outside: it answers null
    // afterwards, and the hit test goes on without the bar.
    delete bar;
    EXPECT_EQ(m_window.titleBar(), nullptr);
    EXPECT_EQ(m_window.hitTestAt(centre), HitArea::Client) << "destroyed title bar";
}

// Themes: listing order, the start-up choice chain and the stored choice.
class ThemeFolders : public ::testing::Test
{
protected:
    // Writes a small theme file with a name and one colour, and creates its folder first. The
    // sync() puts the values on disk before the themes are listed.
    static void write(const QString& path, const QString& name)
    {
        QDir().mkpath(QFileInfo(path).path());
        QSettings file(path, QSettings::IniFormat);
        file.setValue("ThemeName", name);
        file.setValue("Colors/DialogBackground", "#102030");
        file.sync();
    }
};

TEST_F(ThemeFolders, listOrderChoiceChainAndPlaceholders)
{
    // The folders are fixed on first use: the installation folder of the test binary
    // (<tests/bin>/../share/themes) and the user folder of the settings.
    QTemporaryDir dir;
    PluginManager manager;
    QSettings user(dir.filePath("user.ini"), QSettings::IniFormat);
    PluginManager::setSettings(&user);
    const QString install = ThemeEntry::installationThemesPath();
    const QString mine = ThemeEntry::userThemesPath();
    // The installation folder lies beside the test program and not in the temporary folder, so
    // files of an interrupted run could still be there and spoil the order checked below.
    QDir(install).removeRecursively();
    QDir(mine).removeRecursively();

    EXPECT_TRUE(ThemeEntry::availableThemes().isEmpty());
    // A chooser with no theme to offer selects nothing, and applying it stores nothing and
    // asks for no restart.
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    ZW::testing::clearRecordedBoxes();
    {
        ThemeChooser empty;
        EXPECT_EQ(empty.comboBox()->currentIndex(), -1);
        empty.apply();
        EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
        EXPECT_FALSE(user.contains("Core/TivenTheme"));
    }
    ZW::testing::setAutoAnswer(nullptr);
    CorePlugin plugin;
    QString error;
    // Without a theme the start fails with a message and before a main window exists. The same
    // plug-in object is initialised again at the end, once there are themes.
    EXPECT_FALSE(plugin.initialize({}, &error));
    EXPECT_EQ(error, "No themes found in installation.");
    EXPECT_FALSE(plugin.mainWindow());

    write(install + "/blue.tiventheme", "Blue");
    write(install + "/light.tiventheme", "Light");
    auto ids = [] {
        QStringList list;
        for (const ThemeEntry& e : ThemeEntry::availableThemes())
            list << e.id().toString();
        return list;
    };
    EXPECT_EQ(ids(), QStringList({"blue", "light"})) << "without dark the folder order holds";
    write(install + "/dark.tiventheme", "Dark");
    write(mine + "/mine.tiventheme", "Mine");
    // Dark comes first wherever it stands in the folder, then the other installed themes, then
    // those of the user.
    EXPECT_EQ(ids(), QStringList({"dark", "blue", "light", "mine"}));

    struct Case
    {
        QStringList args;
        QVariant stored;
        const char* expected;
    };
    // The requested theme is tried first, then the stored one, then dark. An unknown id falls
    // through to the next: "nosuch" with "blue" stored gives blue, and with nothing stored dark.
    // The last row shows that an option before -theme does not hide it.
    const Case cases[] = {
        {{"-theme", "light"}, "blue", "light"},
        {{"-theme", "nosuch"}, "blue", "blue"},
        {{"-theme", "nosuch"}, QVariant(), "dark"},
        {{}, "gone", "dark"},
        {{"-color", "red", "-theme", "blue"}, QVariant(), "blue"},
    };
    for (const Case& c : cases) {
        // An invalid value means that nothing is stored. The key is then removed, or the value of
        // the row before would still count.
        if (c.stored.isValid())
            user.setValue("Core/TivenTheme", c.stored);
        else
            user.remove("Core/TivenTheme");
        std::unique_ptr<Korvo::Utils::Theme> theme(
            ThemeEntry::createStartupTheme(CorePlugin::parseArguments(c.args).themeId));
        ASSERT_TRUE(theme) << c.args.join(' ').toStdString();
        EXPECT_EQ(theme->id(), QString::fromLatin1(c.expected)) << c.args.join(' ').toStdString();
    }
    // Without dark, and nothing stored or requested that exists: the first installed theme.
    QFile::remove(install + "/dark.tiventheme");
    user.setValue("Core/TivenTheme", "gone");
    // With dark gone and "gone" unknown, the chain ends at the first theme of the list, blue.
    std::unique_ptr<Korvo::Utils::Theme> first(ThemeEntry::createStartupTheme(Id()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), "blue");

    // Applying the stored theme writes nothing and shows nothing.
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    ZW::testing::clearRecordedBoxes();
    user.setValue("Core/TivenTheme", "light");
    // A user theme with the id of an installed one: the chooser selects the installed entry,
    // the one the theme builder takes.
    write(mine + "/light.tiventheme", "My Light");
    tiventest::useShippedTheme();
    ThemeChooser chooser;
    // Installed themes come first, so blue is 0 and the installed light is 1. The user's file with
    // the same id has the name "My Light", so the text tells which of the two was chosen.
    EXPECT_EQ(chooser.comboBox()->currentIndex(), 1);
    EXPECT_EQ(chooser.comboBox()->currentText(), "Light");
    chooser.show();
    EXPECT_TRUE(chooser.grab().save(tiventest::testOutputFile("coreplugin", "themechooser.png")));
    chooser.apply();
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(user.value("Core/TivenTheme").toString(), "light");
    chooser.comboBox()->setCurrentIndex(0);
    // Only now does the choice differ from the stored theme, so the new id is stored and one box
    // is shown.
    chooser.apply();
    EXPECT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(user.value("Core/TivenTheme").toString(), "blue");
    ZW::testing::setAutoAnswer(nullptr);

    // The sheet in effect after initialize holds no placeholder.
    write(install + "/dark.tiventheme", "Dark");
    {
        // The small file written above holds a single colour. The shipped dark theme takes its
        // place, so that the sheet's placeholders have values. The inner block closes both files,
        // which puts the copy on disk before initialize() reads it.
        QFile shipped(QStringLiteral(TIVEN_SOURCE_ROOT "/platform/korvoutils/themes/dark.tiventheme"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QFile copy(install + "/dark.tiventheme");
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write(shipped.readAll());
    }
    user.remove("Core/TivenTheme");
    ASSERT_TRUE(plugin.initialize({}, &error)) << error.toStdString();
    const QString sheet = qApp->styleSheet();
    EXPECT_FALSE(sheet.isEmpty());
    EXPECT_FALSE(sheet.contains("tivenTheme.color."));
    EXPECT_FALSE(sheet.contains("url(tivenTheme.image."));
    EXPECT_EQ(Korvo::Utils::Theme::instance()->id(), "dark");
    // The style sheet belongs to the whole application and would change the look and sizes in
    // later tests.
    qApp->setStyleSheet(QString());
    QDir(install).removeRecursively();
    QDir(mine).removeRecursively();
}

// The chooser's list shows each theme's "ThemeName" ("unnamed" when the file has none)
// for the display role alone, and nothing for a row it does not hold.
TEST_F(ThemeFolders, listModelNamesItsOwnRowsOnly)
{
    QTemporaryDir dir;
    write(dir.filePath("blue.tiventheme"), "Blue");
    {
        // The block ends the life of the QSettings object, which writes the file before the model
        // reads it.
        QSettings bare(dir.filePath("bare.tiventheme"), QSettings::IniFormat);
        bare.setValue("Colors/DialogBackground", "#000000");
    }
    // Makes the protected createIndex() reachable. index() gives an invalid index for a row that
    // does not exist, so row 3 could not be passed to data() otherwise.
    struct Probe : ThemeListModel
    {
        using ThemeListModel::createIndex;
    } model;
    model.setThemes({ThemeEntry(Id("blue"), dir.filePath("blue.tiventheme")),
                     ThemeEntry(Id("bare"), dir.filePath("bare.tiventheme")), ThemeEntry()});
    EXPECT_EQ(model.rowCount(), 3);
    // The list is flat: an item has no rows beneath it.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);

    // Row 2 is an entry without a file and shows an empty name, unlike row 1, whose file lacks the
    // name and gives "unnamed". Row 3 lies just past the three entries and -1 before them; both
    // give no value.
    const struct
    {
        int row;
        int role;
        QVariant expected;
    } cases[] = {
        {0, Qt::DisplayRole, "Blue"},   {1, Qt::DisplayRole, "unnamed"}, {2, Qt::DisplayRole, ""},
        {0, Qt::EditRole, QVariant()},  {0, Qt::ToolTipRole, QVariant()}, {3, Qt::DisplayRole, QVariant()},
        {-1, Qt::DisplayRole, QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant shown = model.data(model.createIndex(c.row, 0), c.role);
        EXPECT_EQ(shown, c.expected) << c.row << " " << c.role;
    }
}

// The core's language also reaches the libraries that no plug-in loads: each library's
// catalogue of the language is loaded on its own, a language without their catalogues keeps
// the texts they show and names each library it missed, and no language loads nothing.
// An option with nothing after it is ignored, whatever came before it.
TEST(CoreOptions, anOptionWithNothingAfterItIsIgnored)
{
    const struct
    {
        QStringList args;
        const char* theme;
        bool coloured;
    } cases[] = {
        {{"-color"}, "", false},
        {{"-theme"}, "", false},
        {{"-theme", "blue", "-color"}, "blue", false},
        {{"-color", "red", "-theme"}, "", true},
        {{"-color", "-theme"}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CorePlugin::Options options = CorePlugin::parseArguments(c.args);
        // The first character of the expected text tells whether a theme is expected; an empty
        // text stands for an invalid id.
        EXPECT_EQ(options.themeId, *c.theme ? Id::fromString(QString::fromLatin1(c.theme)) : Id());
        EXPECT_EQ(options.color.isValid(), c.coloured);
    }
}

TEST(CoreTranslators, librariesFollowTheCoresLanguageAndKeepTheirTexts)
{
    // A language of the widget library alone ("xq", the built Chinese catalogue), so that no
    // language menu of a test beside this one offers it.
    const QString folder = ICore::trPath();
    const QString catalogue = folder + "/korvowidgets_xq.qm";
    ASSERT_TRUE(QDir().mkpath(folder));
    // QFile::copy() does not overwrite, so an old file would make the copy below fail.
    QFile::remove(catalogue); // left by a run that crashed
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../../share/translations/korvowidgets_zh_CN.qm",
                            catalogue));
    // Runs when a failed ASSERT leaves the test early, too. rmdir() removes only an empty folder,
    // so one that holds other catalogues stays.
    const auto removeCatalogue = qScopeGuard([&] {
        QFile::remove(catalogue);
        QDir().rmdir(folder);
    });
    // Translates at the time of the call, so the same lambda shows the text before and after a
    // language is installed.
    const auto selectAll = [] { return QCoreApplication::translate("Korvo::Widgets::CheckedOutputs", "Select All"); };
    const QString chinese = QString::fromUtf8("\xe5\x85\xa8\xe9\x80\x89");
    // The text must not be translated yet, or the checks in the loop would pass without any
    // catalogue being loaded.
    ASSERT_NE(selectAll(), chinese);
    const int libraries = int(CorePlugin::libraryCatalogues().size());
    struct Case
    {
        const char* language;
        int missed; // libraries named as not loaded
    };
    // The order matters. "xq" has a catalogue for one library, so the others are named as missed.
    // "xx" has none, so all are named, and the text must still be the one that "xq" brought. The
    // empty language names none and changes nothing.
    const Case cases[] = {{"xq", libraries - 1}, {"xx", libraries}, {"", 0}};
    CorePlugin plugin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A new capture for each case, so that the warnings are counted from zero.
        Model::testing::MessageCapture log;
        EXPECT_FALSE(plugin.installTranslator(QString::fromLatin1(c.language))) << "the core has no such catalogue";
        EXPECT_EQ(log.countContaining(QtWarningMsg, QStringLiteral(" Language failed!")), c.missed);
        EXPECT_EQ(selectAll(), chinese);
    }
}

TEST(CoreResources, treesRegisterOnceAndShapesNeedNoCall)
{
    EXPECT_TRUE(QFile::exists(":/shape/star.svg"));
    EXPECT_TRUE(QFile::exists(":/languageicon/en.png"));
    const QStringList before = QDir(":/darkstyle").entryList();
    // Called twice on purpose: the folder must list the same entries as before, and comparing the
    // size of the set with that of the list shows that no entry appears twice.
    initKorvoResource();
    initKorvoResource();
    const QStringList after = QDir(":/darkstyle").entryList();
    EXPECT_EQ(before, after);
    EXPECT_EQ(QSet<QString>(after.begin(), after.end()).size(), after.size());
    QFile sheet(":/darkstyle/configurationtoolbar.css");
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheet.readAll(), QByteArray("\xef\xbb\xbf"));
}

// Every resource path and theme icon name that the desktop's frame code names must exist.
TEST(CoreAssets, everyNamedAssetExists)
{
    const QString root = QStringLiteral(TIVEN_SOURCE_ROOT);
    // Matches quoted resource paths that end in a picture or style extension. The percent sign is
    // allowed because some paths hold "%1" to be filled in at run time.
    const QRegularExpression path(R"re("(:?:/[A-Za-z0-9_./%-]+\.(?:png|svg|css|ico|gif))")re");
    // The two ways of writing the name fill different groups: QStringLiteral the first,
    // QLatin1String the second.
    const QRegularExpression icon(R"re(fromTheme\(QStringLiteral\("([A-Za-z0-9_]+)"\)|fromTheme\(QLatin1String\("([A-Za-z0-9_]+)"\))re");
    const QRegularExpression iconTable(R"re(make\([^,]+, "Korvo\.[A-Za-z]+", "([A-Za-z0-9_]+)")re");
    // Loads the section libraries, whose pictures the scanned code names.
    (void)Custel::CustelModeManager::instance();
    (void)Configuration::ConfigurationModeManager::instance();
    QStringList missing;
    int checked = 0;
    for (const char* folder : {"src/plugins/coreplugin/src", "src/plugins/kestrin/src", "src/plugins/custel/src",
                               "platform/configuration/src"}) {
        // Without a flag for subfolders the iterator stays in the named folder itself.
        QDirIterator it(root + "/" + folder, {"*.cpp", "*.h"}, QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = path.globalMatch(text); m.hasNext();) {
                // A path with "%1" does not exist as written, so it is checked with "tiven" filled
                // in.
                QString name = m.next().captured(1).replace("%1", "tiven");
                ++checked;
                if (!QFile::exists(name))
                    missing << name;
            }
            for (const QRegularExpression* rx : {&icon, &iconTable}) {
                for (auto m = rx->globalMatch(text); m.hasNext();) {
                    const auto match = m.next();
                    // Takes whichever group was filled. The table pattern has one group, so its
                    // name comes from the first.
                    const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
                    ++checked;
                    // An icon name is unknown when no image file belongs to it.
                    if (Korvo::Utils::Icon::imageFileName(name).isEmpty())
                        missing << name;
                }
            }
        }
    }
    // A lower bound on what was looked at: if the patterns or folders stopped matching, nothing
    // would be missing and the test would pass without having checked anything.
    EXPECT_GT(checked, 8);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

} // namespace

namespace {

// The label beside the icon has room for its whole text.
bool showsWhole(Korvo::Widgets::TextBesideIcon* button)
{
    // Compares the label's width with the width its text needs in the label's font. isVisible() is
    // false until the window is shown, so callers show it and process events first.
    const QLabel* label = button->textLabel();
    return label->isVisible() && label->width() >= label->fontMetrics().horizontalAdvance(label->text());
}

// A long tab name widens its tab (renamed ones too); a section's navigation buttons
// span the bar.
TEST_F(CoreFixture, tabAndNavigationLabelsShowTheirWholeText)
{
    add("Configuration", 900);
    add("Ok", 800);
    FancyTabBar* tabs = m_window->body()->tabBar();
    m_window->show();
    QApplication::processEvents();
    // 155 is the width a tab has when its name fits, so only longer names make a tab wider.
    EXPECT_EQ(tabs->tabButton(1)->width(), 155) << "a short name keeps the tab width";
    EXPECT_TRUE(showsWhole(tabs->tabButton(0)));
    // Renamed after the window was laid out, so the tab has to grow afterwards and not just when
    // it is created.
    tabs->setTabText(1, QStringLiteral("A much longer tab name"));
    QApplication::processEvents();
    EXPECT_TRUE(showsWhole(tabs->tabButton(1)));

    Kestrin::KestrinModeManager manager("TestNavigationBar");
    Kestrin::IKestrinMode children[2];
    const char* names[2] = {"Project File", "Device Test"};
    for (int i = 0; i < 2; ++i) {
        children[i].setId(names[i]);
        children[i].setDisplayName(QString::fromLatin1(names[i]));
        manager.addMode(&children[i]);
    }
    QWidget frame;
    // The frame is 190 wide and its layout has no margins, so buttons that span the bar measure
    // exactly 190.
    frame.setFixedWidth(190);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(manager.bar());
    frame.show();
    QApplication::processEvents();
    for (int i = 0; i < manager.bar()->count(); ++i) {
        EXPECT_EQ(manager.bar()->button(i)->width(), 190) << i;
        EXPECT_TRUE(showsWhole(manager.bar()->button(i))) << i;
    }
    // The layout made the bar a child of the frame, and the frame is destroyed before the manager.
    // Taking the bar out and clearing its parent keeps the frame from deleting a bar that the
    // manager still uses when the children are removed.
    layout->removeWidget(manager.bar());
    manager.bar()->setParent(nullptr);
    for (auto& child : children)
        manager.removeMode(&child);
}

} // namespace
