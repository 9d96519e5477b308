// The mode manager against the object pool: objects that are not modes come and go
// without touching the modes, their tabs or the current mode; centre pages shown and
// hidden by id.
#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>

#include "fancytabwidget.h"
#include "mainwindow.h"

#include <korvowidgets/icenterwidget.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Core;
using namespace Core::Internal;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;
namespace ZW = Zelk::Widgets;

namespace {

class PoolMode : public IMode
{
public:
    PoolMode(const char* id, int priority)
    {
        setId(id);
        setDisplayName(QString::fromLatin1(id));
        setPriority(priority);
    }
    bool toggleEnable(QString&) override { return true; }
};

class CentrePage : public Korvo::Widgets::ICenterWidget
{
public:
    CentrePage() : ICenterWidget(Id("Pool.Central")) {}
    using ICenterWidget::isLevave;
};

class ModeManagerPool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(m_settings);
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        m_window = new MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
        PluginManager::addObject(&m_high);
        PluginManager::addObject(&m_low);
    }
    void TearDown() override
    {
        PluginManager::removeObject(&m_low);
        PluginManager::removeObject(&m_high);
        delete m_window;
        ZW::testing::setAutoAnswer(nullptr);
    }
    QStringList tabs() const
    {
        QStringList ids;
        for (int i = 0; i < m_window->body()->tabBar()->count(); ++i)
            ids << m_window->body()->tabBar()->tabId(i).toString();
        return ids;
    }

    PluginManager m_manager;
    QTemporaryDir m_dir;
    QSettings* m_settings = nullptr;
    MainWindow* m_window = nullptr;
    PoolMode m_high{"High", 800};
    PoolMode m_low{"Low", 100};
};

TEST_F(ModeManagerPool, anObjectThatIsNotAModeLeavesThePoolWithoutTouchingTheModes)
{
    ModeManager::activateMode("Low");
    ASSERT_EQ(ModeManager::currentMode(), Id("Low"));
    QObject page;
    PluginManager::addObject(&page);
    PluginManager::removeObject(&page);
    EXPECT_EQ(ModeManager::modeCount(), 2);
    EXPECT_EQ(ModeManager::getModeId(0), Id("High"));
    EXPECT_EQ(ModeManager::getModeId(1), Id("Low"));
    EXPECT_EQ(tabs(), QStringList({"High", "Low"}));
    EXPECT_EQ(ModeManager::currentMode(), Id("Low"));
}

// Hiding says whether a page was there to hide: only then is the page left (a plug-in
// leaves its property page on that answer).
TEST_F(ModeManagerPool, hidingACentrePageAnswersWhetherItWasShownAndOnlyThenLeavesIt)
{
    CentrePage page;
    PluginManager::addObject(&page);
    EXPECT_FALSE(PluginStartup::hideCenterPage("Pool.Central", &page)) << "never shown";
    PluginStartup::showCenterPage("Pool.Central", &page);
    ASSERT_TRUE(ModeManager::existCenterWidget("Pool.Central"));
    ASSERT_FALSE(page.isLevave());
    EXPECT_TRUE(PluginStartup::hideCenterPage("Pool.Central", &page));
    EXPECT_FALSE(ModeManager::existCenterWidget("Pool.Central"));
    EXPECT_TRUE(page.isLevave());
    EXPECT_FALSE(PluginStartup::hideCenterPage("Pool.Central", &page)) << "already hidden";
    PluginManager::removeObject(&page);
}

} // namespace
