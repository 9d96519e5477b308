// The programming mode among the configuration section's child modes: the device tool
// bar while it is current, the flag that keeps console preset keys on this page, and one
// centre page however often the mode is entered.
#include "pagefixture.h"

#include <coreplugin/modemanager.h>

namespace {

class ModeTest : public PageFixture
{
protected:
    void TearDown() override
    {
        m_configuration->removeMode(&m_other);
        PageFixture::TearDown();
    }

    // Another child mode for the section to switch to.
    void addOtherMode()
    {
        m_other.setId("Other");
        m_other.setPriority(100);
        m_configuration->addMode(&m_other);
    }

    static bool isProgrammingMode() { return Core::ModeManager::instance()->property("IsProgrammingMode").toBool(); }

    Configuration::IConfigurationMode m_other;
};

} // namespace

// While the programming mode is current the device tool bar shows, with its device menu.
TEST_F(ModeTest, theDeviceToolBarShowsWhileTheModeIsCurrent)
{
    enterPage();
    for (const char* name : {"DeviceToolBarRow", "DeviceMenuButton"}) {
        auto* w = m_window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(w) << name;
        EXPECT_TRUE(w->isVisible()) << name;
    }
    savePicture(QStringLiteral("page-device-tool-bar.png"));
}

// "IsProgrammingMode" is true exactly while the mode is current, and coming back finds the
// same centre page.
TEST_F(ModeTest, leavingAndEnteringAgainFlipsTheFlagAndKeepsThePage)
{
    addOtherMode();
    enterPage();
    Programming::Internal::FenwaldWidget* first = page();
    ASSERT_TRUE(first);
    EXPECT_TRUE(isProgrammingMode());

    m_configuration->activateMode("Other");
    settle();
    EXPECT_FALSE(isProgrammingMode());

    m_configuration->activateMode("Programming");
    settle();
    EXPECT_TRUE(isProgrammingMode());
    EXPECT_EQ(page(), first);
    EXPECT_EQ(Zelk::ExtensionSystem::PluginManager::getObjects<Programming::Internal::FenwaldWidget>().size(), 1);
}
