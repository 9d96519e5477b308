// The property pop-up frame: the holders a page lends it and their way back, the modal
// opening for the current mode, closing through the page, maximise and restore, the
// loading mask of the active device and the title that follows the device.
#include "mainwindow.h"

#include <shippedtheme.h>
#include <testoutput.h>

#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelesshelper.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Core::PropertyPopupPlaceHolder;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::Widgets::TitleBar;

namespace {

// A page that lends the holders it was made with and counts the frame's calls.
class Page : public Core::PropertyPopupSubWidget
{
public:
    Page(bool navigation, bool thumbnail, bool content)
        : m_navigation(navigation ? new QWidget(this) : nullptr)
        , m_thumbnail(thumbnail ? new QWidget(this) : nullptr)
        , m_content(content ? new QWidget(this) : nullptr)
    {
    }
    QWidget* navigationHolder() override { return m_navigation; }
    QWidget* thumbnailHolder() override { return m_thumbnail; }
    QWidget* contentHolder() override { return m_content; }
    QSize propertyPopupSize() override { return m_size.isValid() ? m_size : PropertyPopupSubWidget::propertyPopupSize(); }
    void enterWindow() override
    {
        PropertyPopupSubWidget::enterWindow();
        ++entered;
    }
    void leaveWindow() override
    {
        PropertyPopupSubWidget::leaveWindow();
        ++left;
    }
    bool beforeClose() override
    {
        ++closeAsked;
        return allowClose;
    }
    void beforeShow() override { ++shown; }
    bool isLeft() const { return isLevave(); }
    void setCustomTitle(bool custom) { m_customTitle = custom; }

    QPointer<QWidget> m_navigation;
    QPointer<QWidget> m_thumbnail;
    QPointer<QWidget> m_content;
    QSize m_size;
    bool allowClose = true;
    int entered = 0, left = 0, closeAsked = 0, shown = 0;
};

class PageMode : public Core::IMode
{
public:
    PageMode(const char* id, Core::PropertyPopupSubWidget* page)
        : m_page(page)
    {
        setId(id);
        setDisplayName(QString::fromLatin1(id));
        setPriority(100);
    }
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return m_page; }
    Core::PropertyPopupSubWidget* m_page;
};

QWidget* navigationOf(PropertyPopupPlaceHolder& frame)
{
    return frame.findChild<QWidget*>(QStringLiteral("PropertyPopupNavigation"));
}

void savePicture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(widget->grab().save(tiventest::testOutputFile(QStringLiteral("coreplugin"), QLatin1String(name) + ".png")));
}

// A main window (so there is a mode manager) with one current mode that has a page, and an
// active device in the device list.
class PopupWithMode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(m_settings);
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        m_window = new Core::Internal::MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
        m_window->setGeometry(50, 40, 1201, 801);
        m_mode = new PageMode("PopupTest.Mode", &m_page);
        PluginManager::addObject(m_mode);
        Core::ModeManager::activateMode(m_mode->id());
        ASSERT_EQ(Core::ModeManager::currentMode(), m_mode->id());

        m_device = std::make_shared<Model::Device>();
        m_device->setName(QStringLiteral("Hall"));
        m_device->setIPAddress(QStringLiteral("10.0.0.5"));
        Model::DeviceList::instance()->append(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
    }
    void TearDown() override
    {
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        Model::DeviceList::instance()->remove(m_device);
        PluginManager::removeObject(m_mode);
        delete m_mode;
        delete m_window;
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        PluginManager::setSettings(nullptr);
        delete m_settings;
    }

    PluginManager m_manager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
    Page m_page{true, true, true};
    PageMode* m_mode = nullptr;
    std::shared_ptr<Model::Device> m_device;
};

} // namespace

// Each holder goes into its own area once; a page without navigation or thumbnail hides
// those areas; emptying the frame gives the holders back to their page, and a holder whose
// page has gone goes with the frame.
TEST(PropertyPopupFrame, holdersFillTheirAreasAndGoBackToTheirPage)
{
    tiventest::useShippedTheme();
    PropertyPopupPlaceHolder frame(false, nullptr);
    frame.resize(900, 600);
    Page full(true, true, true);
    PageMode fullMode("PopupTest.Full", &full);
    frame.fireCurrentModeChanged(&fullMode, nullptr);
    frame.show();

    QWidget* navigation = navigationOf(frame);
    ASSERT_NE(navigation, nullptr);
    EXPECT_TRUE(navigation->isVisible());
    EXPECT_TRUE(navigation->property("NavigationHolder").toBool());
    EXPECT_TRUE(frame.thumbnailArea()->isVisible());
    EXPECT_TRUE(frame.contentArea()->isVisible());
    const struct
    {
        const char* area;
        QStackedLayout* stack;
        QWidget* holder;
    } areas[] = {{"navigation", frame.navigationStack(), full.m_navigation},
                 {"thumbnail", frame.thumbnailStack(), full.m_thumbnail},
                 {"content", frame.contentStack(), full.m_content}};
    for (const auto& a : areas) {
        EXPECT_EQ(a.stack->count(), 1) << a.area;
        EXPECT_EQ(a.stack->currentWidget(), a.holder) << a.area;
        EXPECT_TRUE(a.holder->isVisible()) << a.area;
    }
    savePicture(&frame, "propertypopup_holders");

    Page contentOnly(false, false, true);
    PageMode contentMode("PopupTest.Content", &contentOnly);
    frame.fireCurrentModeChanged(&contentMode, &fullMode);
    EXPECT_FALSE(navigation->isVisible());
    EXPECT_FALSE(navigation->property("NavigationHolder").toBool());
    EXPECT_FALSE(frame.thumbnailArea()->isVisible());
    EXPECT_TRUE(frame.contentArea()->isVisible());
    EXPECT_EQ(frame.navigationStack()->count(), 0);
    EXPECT_EQ(frame.thumbnailStack()->count(), 0);
    ASSERT_EQ(frame.contentStack()->count(), 1);
    EXPECT_EQ(frame.contentStack()->currentWidget(), contentOnly.m_content);
    for (QWidget* holder : {full.m_navigation.data(), full.m_thumbnail.data(), full.m_content.data()}) {
        EXPECT_EQ(holder->parentWidget(), &full) << "the page that lent it owns it again";
        EXPECT_TRUE(holder->isHidden());
    }

    // A mode without a page shows the empty page's content.
    frame.fireCurrentModeChanged(nullptr, &contentMode);
    EXPECT_EQ(contentOnly.m_content->parentWidget(), &contentOnly);
    ASSERT_EQ(frame.contentStack()->count(), 1);
    EXPECT_NE(frame.contentStack()->currentWidget(), nullptr);
    EXPECT_TRUE(frame.contentArea()->isVisible());

    // The holder of a page deleted while the frame shows it goes with the frame.
    auto* gone = new Page(true, false, true);
    PageMode goneMode("PopupTest.Gone", gone);
    frame.fireCurrentModeChanged(&goneMode, nullptr);
    const QPointer<QWidget> orphan = gone->m_navigation.data();
    delete gone;
    ASSERT_FALSE(orphan.isNull()) << "the frame holds it, not the page";
    frame.fireCurrentModeChanged(nullptr, nullptr);
    EXPECT_TRUE(orphan.isNull());
}

// Escape neither closes the frame nor leaves a page; other keys go their usual way.
TEST(PropertyPopupFrame, escapeClosesNothing)
{
    tiventest::useShippedTheme();
    PropertyPopupPlaceHolder frame(false, nullptr);
    frame.resize(600, 400);
    frame.fireCurrentModeChanged(nullptr, nullptr);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_TRUE(frame.isVisible());

    Page page(false, false, true);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&page, &escape);
    EXPECT_TRUE(escape.isAccepted()) << "Escape stops at the page";
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&page, &other);
    EXPECT_FALSE(other.isAccepted()) << "other keys pass on to the parent";
}

// The title bar's maximise and restore both toggle; only the normal frame moves and resizes.
TEST(PropertyPopupFrame, maximiseAndRestoreSwapTheButtonsAndTheDragging)
{
    tiventest::useShippedTheme();
    PropertyPopupPlaceHolder frame(false, nullptr);
    frame.resize(600, 400);
    frame.fireCurrentModeChanged(nullptr, nullptr);
    frame.show();
    // A frameless, translucent dialog that the theme's frameless-dialog rules select.
    EXPECT_TRUE(frame.property("isFramelessDialog").toBool());
    EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frame.windowType(), Qt::Dialog);
    EXPECT_TRUE(frame.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(frame.testAttribute(Qt::WA_AcceptTouchEvents));
    auto* helper = frame.findChild<Zelk::Widgets::FramelessHelper*>();
    ASSERT_NE(helper, nullptr);
    TitleBar* bar = frame.titleBar();
    EXPECT_TRUE(bar->isButtonVisible(TitleBar::MaxButton));
    EXPECT_FALSE(bar->isButtonVisible(TitleBar::RestoreButton));
    EXPECT_TRUE(bar->isButtonVisible(TitleBar::CloseButton));
    EXPECT_FALSE(bar->isButtonVisible(TitleBar::MinButton));
    EXPECT_EQ(helper->titleHeight(), 30u);

    emit bar->maximumed();
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_FALSE(bar->isButtonVisible(TitleBar::MaxButton));
    EXPECT_TRUE(bar->isButtonVisible(TitleBar::RestoreButton));
    EXPECT_FALSE(helper->widgetMovable());
    EXPECT_FALSE(helper->widgetResizable());

    emit bar->normaled();
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_TRUE(bar->isButtonVisible(TitleBar::MaxButton));
    EXPECT_FALSE(bar->isButtonVisible(TitleBar::RestoreButton));
    EXPECT_TRUE(helper->widgetMovable());
    EXPECT_TRUE(helper->widgetResizable());

    frame.setMaxButtonVisible(false);
    EXPECT_FALSE(bar->isButtonVisible(TitleBar::MaxButton));
    EXPECT_FALSE(bar->isButtonVisible(TitleBar::RestoreButton));
    frame.setCloseButtonVisible(false);
    EXPECT_FALSE(bar->isButtonVisible(TitleBar::CloseButton));
    frame.setDialogMovable(false);
    frame.setDialogResizable(false);
    frame.setRubberBandOnMove(true);
    frame.setRubberBandOnResize(true);
    EXPECT_FALSE(helper->widgetMovable());
    EXPECT_FALSE(helper->widgetResizable());
    EXPECT_TRUE(helper->rubberBandOnMove());
    EXPECT_TRUE(helper->rubberBandOnResize());
    frame.setContentHolder(false);
    EXPECT_FALSE(frame.contentArea()->isVisible());
    frame.setTitleBarVisible(false);
    EXPECT_FALSE(bar->isVisible());
}

// Opening runs the frame modally for the current mode's page: its size, centred on the
// main window, the device's title, the page told before and while it shows, and the holders
// that were already there not added again.
TEST_F(PopupWithMode, openingSizesCentresTitlesAndTellsThePage)
{
    m_page.m_size = QSize(641, 481);
    PropertyPopupPlaceHolder frame(false, m_window);
    frame.fireCurrentModeChanged(m_mode, nullptr);
    const QRect parent = m_window->geometry();
    bool ran = false;
    QTimer::singleShot(0, &frame, [&] {
        ran = true;
        EXPECT_TRUE(frame.isVisible());
        EXPECT_TRUE(frame.isModal());
        EXPECT_EQ(frame.size(), QSize(641, 481));
        EXPECT_EQ(frame.pos(), QPoint(parent.left() + parent.width() / 2 - 320, parent.top() + parent.height() / 2 - 240));
        EXPECT_EQ(frame.windowTitle(), "Hall 10.0.0.5");
        EXPECT_EQ(m_page.shown, 1);
        EXPECT_EQ(m_page.entered, 1);
        EXPECT_FALSE(m_page.isLeft());
        EXPECT_TRUE(frame.titleBar()->isButtonVisible(TitleBar::MaxButton));
        EXPECT_FALSE(frame.titleBar()->isButtonVisible(TitleBar::RestoreButton));
        EXPECT_EQ(frame.navigationStack()->count(), 1);
        EXPECT_EQ(frame.contentStack()->count(), 1);
        frame.close();
    });
    frame.resetLayout();
    ASSERT_TRUE(ran);
    EXPECT_EQ(m_page.left, 1);
    EXPECT_TRUE(m_page.isLeft());
    EXPECT_EQ(frame.contentStack()->count(), 0) << "closing empties the frame";
    EXPECT_EQ(m_page.m_content->parentWidget(), &m_page);
}

// The close button asks the page; a refusal keeps the frame open.
TEST_F(PopupWithMode, theCloseButtonAsksThePage)
{
    PropertyPopupPlaceHolder frame(false, m_window);
    frame.resize(600, 400);
    frame.fireCurrentModeChanged(m_mode, nullptr);
    frame.show();
    m_page.allowClose = false;
    emit frame.titleBar()->closed();
    EXPECT_EQ(m_page.closeAsked, 1);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(m_page.left, 0);

    m_page.allowClose = true;
    emit frame.titleBar()->closed();
    EXPECT_EQ(m_page.closeAsked, 2);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(m_page.left, 1);
    EXPECT_EQ(m_page.m_navigation->parentWidget(), &m_page);
}

// The title follows a renamed device unless the page keeps its own.
TEST_F(PopupWithMode, theTitleFollowsTheDeviceUnlessThePageKeepsItsOwn)
{
    EXPECT_EQ(m_page.propertyPopupTitle(), "Hall 10.0.0.5");
    PropertyPopupPlaceHolder frame(false, m_window);
    frame.setWindowTitle(m_page.propertyPopupTitle());
    m_device->setName(QStringLiteral("Stage"));
    EXPECT_EQ(frame.windowTitle(), "Stage 10.0.0.5");
    EXPECT_EQ(frame.titleBar()->title(), "Stage 10.0.0.5");

    m_page.setCustomTitle(true);
    frame.setWindowTitle(QStringLiteral("Layer 3"));
    m_device->setName(QStringLiteral("Arena"));
    EXPECT_EQ(frame.windowTitle(), "Layer 3");
}

// A page has no popup title of its own while no device is active.
TEST(PropertyPopupFrame, aPageWithoutAnActiveDeviceHasNoTitle)
{
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    Page page(true, true, true);
    EXPECT_TRUE(page.propertyPopupTitle().isNull());
}

// Only a frame made to follow the mode manager changes its page with the current mode.
TEST_F(PopupWithMode, onlyAFollowingFrameChangesWithTheMode)
{
    Page second(false, false, true);
    PageMode secondMode("PopupTest.Second", &second);
    PluginManager::addObject(&secondMode);
    {
        PropertyPopupPlaceHolder staying(false, m_window);
        staying.fireCurrentModeChanged(m_mode, nullptr);
        Core::ModeManager::activateMode(secondMode.id());
        EXPECT_EQ(Core::ModeManager::currentMode(), secondMode.id());
        EXPECT_EQ(staying.contentStack()->currentWidget(), m_page.m_content);
        EXPECT_EQ(staying.navigationStack()->count(), 1);
        Core::ModeManager::activateMode(m_mode->id());
    }
    {
        PropertyPopupPlaceHolder following(true, m_window);
        following.fireCurrentModeChanged(m_mode, nullptr);
        Core::ModeManager::activateMode(secondMode.id());
        EXPECT_EQ(following.contentStack()->currentWidget(), second.m_content);
        EXPECT_EQ(following.navigationStack()->count(), 0);
        EXPECT_EQ(m_page.m_navigation->parentWidget(), &m_page);
    }
    PluginManager::removeObject(&secondMode);
}

// The frame's panel sits in a shadow that fades out to nothing at its edge.
TEST(PropertyPopupFrame, thePanelSitsInAShadowThatFadesOut)
{
    tiventest::useShippedTheme();
    PropertyPopupPlaceHolder frame(false, nullptr);
    frame.resize(400, 300);
    frame.fireCurrentModeChanged(nullptr, nullptr);
    frame.setTitleBarVisible(false);
    frame.setContentHolder(false);
    frame.show();
    const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "nothing beyond the shadow";
    EXPECT_EQ(qAlpha(image.pixel(0, 150)), 0);
    EXPECT_GT(qAlpha(image.pixel(8, 150)), 0) << "the shadow next to the panel";
    EXPECT_LT(qAlpha(image.pixel(3, 150)), qAlpha(image.pixel(8, 150)));
}

// The thumbnail strip keeps its own height and the content takes the rest, whether the page
// builds its content before the frame shows or only once it shows (as the layer and input
// pages do), so the strip is as high on the first opening as on every later one.
TEST(PropertyPopupFrame, theThumbnailStripKeepsItsHeightWhenTheContentComesLate)
{
    tiventest::useShippedTheme();
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "content built after the show" : "content built before the show");
        PropertyPopupPlaceHolder frame(false, nullptr);
        frame.resize(900, 700);
        Page page(true, true, true);
        auto* strip = new QVBoxLayout(page.m_thumbnail);
        strip->setContentsMargins(0, 10, 0, 10);
        auto* preview = new QWidget;
        preview->setMinimumSize(190, 140);
        strip->addWidget(preview);
        auto* content = new QVBoxLayout(page.m_content);
        auto fill = [&] {
            auto* pages = new QWidget;
            pages->setMinimumHeight(420);
            content->addWidget(pages);
        };
        if (!late)
            fill();
        PageMode mode("PopupTest.Strip", &page);
        frame.fireCurrentModeChanged(&mode, nullptr);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        if (late)
            fill();
        QWidget* area = page.m_thumbnail->parentWidget();
        ASSERT_TRUE(area);
        const int wanted = area->sizeHint().height();
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.m_content->height() >= 420; }, 5000));
        EXPECT_EQ(area->height(), wanted);
        savePicture(&frame, late ? "popup-strip-late-content" : "popup-strip-early-content");
        frame.close();
    }
}
