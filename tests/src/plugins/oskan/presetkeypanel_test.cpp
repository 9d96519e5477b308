// The preset-key page against the console layer's announcements: it follows the keypad
// refreshes of the merged preset command only, and only while the window shows the
// peripheral page of the settings section; a colour the page has no picture for leaves
// a key's picture as it was.
#include "peripheralrig.h"
#include <othermainmode.h>
#include <settingssection.h>

#include "dwmediaprogramcommand.h"
#include "mainwindow.h"
#include "oskanmode.h"

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>
#include <kestrin/kestrinsectionmode.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/textticker.h>
#include <oskan/ecpresetwidget.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace oskantest;
using gulvartest::Rig;
using Oskan::ECPresetWidget;
using TivenTest::inFreshProcess;

namespace {

class PresetKeyPanelTest : public gulvartest::ConsoleKeys
{
};

// The main window on the settings section, the section on the peripheral page.
class ShownPeripheralPage
{
public:
    ShownPeripheralPage()
    {
        m_window.section()->addMode(&m_mode);
        enter();
    }
    ~ShownPeripheralPage() { m_window.section()->removeMode(&m_mode); }
    void enter() { m_window.enter("Oskan"); }
    bool isReady() const
    {
        return m_window.isReady() && Core::ModeManager::currentMode() == Zelk::Utils::Id("Custel")
               && m_window.section()->currentMode() == Zelk::Utils::Id("Oskan");
    }

private:
    tiventest::SettingsSectionWindow m_window;
    Oskan::Internal::OskanMode m_mode;
};

// A plug-in's preset command that lights key 65 of the first page in a colour the test sets.
class OneColouredKey : public Gulvar::PresetCommand
{
public:
    static constexpr unsigned Key = 65;
    int colour = Model::Led_Green;
    QString entry() override { return QStringLiteral("oneColouredKey"); }
    bool keyPressed(unsigned, unsigned) override { return true; }
    bool keyReleased(unsigned, unsigned) override { return true; }
    void createConnections() override {}
    QList<Model::ECCommandItem> updateList() override
    {
        Model::ECCommandItem item;
        item.setECKeyPageNo(qMakePair(0u, Key));
        item.setOledText(QStringLiteral("K"));
        item.setLedColor(Model::QzLedColor(colour));
        return {item};
    }
};

} // namespace

TEST_F(PresetKeyPanelTest, ThePageFollowsOnlyTheMergedPresetRefreshesWhileItIsShown)
{
    inFreshProcess([] {
        Rig rig;
        Oskan::DwTransportSettings settings;
        settings.localPort = freeUdpPort();
        Oskan::DwTransportSettings::setCurrent(settings);
        Oskan::DwMediaServerSender::instance()->start();
        ASSERT_NE(Oskan::DwMediaProgramCommand::registerWithConsole(), nullptr);
        const auto server = addServer(freeUdpPort(), {{"A1", 1, 0}});
        ShownPeripheralPage shown;
        ASSERT_TRUE(shown.isReady());
        ECPresetWidget page;
        page.show();
        ASSERT_EQ(page.keyLabel(65)->tickerText(), QString());

        // Bound behind the page's back: the label follows the next announcement.
        program(server, 1)->setECKeyPageNo({0u, 65u});
        emit Rig::manager()->signal_updateKeyPanel(QStringLiteral("OutputCommand"));
        EXPECT_EQ(page.keyLabel(65)->tickerText(), QString()) << "another command's refresh";
        emit Rig::manager()->signal_updateKeyPanel(QStringLiteral("MixPresetCommand"));
        EXPECT_EQ(page.keyLabel(65)->tickerText(), QStringLiteral("A1"));

        // The window on another section: the page is not current and stays as it is.
        program(server, 1)->clearECKeyPageNo();
        {
            const tiventest::OtherMainMode other;
            QCoreApplication::processEvents();
            emit Rig::manager()->signal_updateKeyPanel(QStringLiteral("MixPresetCommand"));
            EXPECT_EQ(page.keyLabel(65)->tickerText(), QStringLiteral("A1")) << "the window shows another section";
        }
        shown.enter();
        ASSERT_TRUE(shown.isReady());
        emit Rig::manager()->signal_updateKeyPanel(QStringLiteral("MixPresetCommand"));
        EXPECT_EQ(page.keyLabel(65)->tickerText(), QString());
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

TEST_F(PresetKeyPanelTest, AColourWithoutAPictureLeavesTheKeyAsItWas)
{
    inFreshProcess([] {
        Rig rig;
        auto* command = new OneColouredKey;
        Rig::manager()->mixPresetCommand()->registerPresetCommand(command);
        ECPresetWidget page;
        page.show();
        QAbstractButton* key = page.keyButton(OneColouredKey::Key);
        ASSERT_TRUE(key->styleSheet().contains(QStringLiteral("icon_green"))) << key->styleSheet().toStdString();

        // One colour past the known ones, as a newer console might report.
        command->colour = Model::Led_Purple + 1;
        page.hide();
        page.show();
        EXPECT_TRUE(key->styleSheet().contains(QStringLiteral("icon_green"))) << key->styleSheet().toStdString();
        EXPECT_EQ(page.keyLabel(OneColouredKey::Key)->tickerText(), QStringLiteral("K"));
    });
}

// A program its server drops lets go of its keys and goes back to blue with no text; the
// server's other programs keep theirs, and the change is saved.
TEST_F(PresetKeyPanelTest, ARemovedProgramLetsGoOfItsKeysAndIsSaved)
{
    inFreshProcess([] {
        Rig rig;
        QTemporaryDir home;
        auto storage = Oskan::MediadataStorage::instance();
        storage->setUserResourcePath(home.path());
        const auto server = addServer(freeUdpPort(), {{"Gone", 1, 0}, {"Kept", 2, 1}});
        const auto gone = program(server, 1);
        gone->setECKeyPageNo({0u, 65u});
        gone->setECKeyPageNo({1u, 66u});
        gone->setOledText(QStringLiteral("Gone"));
        gone->setLedColor(Model::Led_Green);
        program(server, 2)->setECKeyPageNo({0u, 67u});
        ECPresetWidget page;
        storage->setSaveInterval(600000);
        ASSERT_TRUE(storage->start());
        ASSERT_TRUE(waitUntil([&] { return storage->saveCount() >= 1; })) << "the write at start";
        const int saves = storage->saveCount();

        server->removeMediaProgram(gone);
        QCoreApplication::processEvents();
        EXPECT_FALSE(gone->isBindKeyPad());
        EXPECT_EQ(gone->getOledText(), QString());
        EXPECT_EQ(gone->getLedColor(), Model::Led_Blue);
        EXPECT_TRUE(program(server, 2)->isBindKeyPad({0u, 67u}));
        EXPECT_TRUE(waitUntil([&] { return storage->saveCount() == saves + 1; }));
        storage->stop();
    });
}
