// The input page's preset resolution over the real road: the page in a main window, the
// device half of the control layer, the KorvoServer of the build and an emulated device.
// The user picks a preset for two inputs in the picker; both receive the one timing made
// from the first input's stored timing, and the wait reads the connectors from the device
// until they carry the new signal, which the device starts to report while the page waits.
#include "emulatorroad.h"

#include "inputitempushbutton.h"
#include "inputmodewindow.h"
#include "lindorcenterwidget.h"

#include <shippedtheme.h>
#include <testoutput.h>

#include <coreplugin/modemanager.h>
#include <korvowidgets/presupposedialolg.h>
#include <model/connector.h>
#include <tarvik/inputcontrol.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using Lindor::Internal::LindorCenterWidget;

// Where the widget is drawn, once what the last click built has shown.
void click(QWidget* widget)
{
    QCoreApplication::processEvents();
    ASSERT_TRUE(widget && widget->isVisible()) << (widget ? widget->metaObject()->className() : "none");
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QAbstractButton* buttonNamed(QButtonGroup* group, const QString& text)
{
    for (QAbstractButton* button : group->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

class PresetRoad : public ::testing::Test, protected lindortest::InputModeWindow
{
protected:
    void SetUp() override
    {
        const QString skip = m_road.setUp();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        tiventest::useShippedTheme();
        openWindow(m_road.dir.filePath(QStringLiteral("user.ini")));
    }
    void TearDown() override
    {
        closeWindow();
        m_road.tearDown();
    }

    // The held signal of the two connectors.
    QByteArray signalOf(const std::vector<std::shared_ptr<Model::Connector>>& connectors, const QSize& size, int rate)
    {
        QStringList entries;
        for (const auto& c : connectors)
            entries << QStringLiteral(R"({"slot": %1, "connector": %2, "signal": true, "size": [%3, %4], "refresh": %5})")
                           .arg(c->getParent()->getPos())
                           .arg(c->getPosition())
                           .arg(size.width())
                           .arg(size.height())
                           .arg(rate);
        return QStringLiteral(R"({"connectors": [%1]})").arg(entries.join(QLatin1Char(','))).toUtf8();
    }

    controltest::EmulatorRoad m_road;
};

TEST_F(PresetRoad, twoInputsGetTheFirstInputsTimingAndTheWaitEndsWhenTheDeviceReportsIt)
{
    m_road.startEmulator({QStringLiteral("--state-in"), m_road.heldStateFile("{}")});
    m_road.startServer();
    const auto device = m_road.addDevice();
    ASSERT_TRUE(device);
    const auto inputs = device->getInputs();
    ASSERT_GE(inputs.size(), 2);
    const Model::weak_RInput a = inputs[0];
    const Model::weak_RInput b = inputs[1];
    const std::vector<std::shared_ptr<Model::Connector>> connectors{a->getConnectors().front(), b->getConnectors().front()};
    // The second input's stored timing is its own, as its EDID page leaves it.
    Zelk::VESA::s_DMTSchemaData own;
    ASSERT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1920, 1080), 60.0f, own));
    own.hPolarity = 1;
    ASSERT_TRUE(Tarvik::InputControl(b.data()).updateFrameTimingData({{Model::Input::FrameTiming, any(own)}}));

    Model::object_brige::instance()->setActiveDevice(device);
    Core::ModeManager::activateMode("Lindor");
    m_window->resize(1260, 700);
    m_window->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    LindorCenterWidget* page = m_plugin->centerPage();
    ASSERT_TRUE(page);
    // Both inputs chosen (the pop-up's input table chooses several), their signal read.
    auto* hub = Model::object_brige::instance();
    hub->clearInputList(false);
    hub->appendSelectedInput(a);
    hub->appendSelectedInput(b);
    m_road.changeHeldState(signalOf(connectors, QSize(1920, 1080), 60));
    click(page->refreshButton());
    ASSERT_EQ(a->getActualFrameRate(), QSize(1920, 1080));
    ASSERT_TRUE(connectors[1]->isActived());

    // While the page waits, the device takes up the new timing.
    QTimer::singleShot(300, [&] { m_road.changeHeldState(signalOf(connectors, QSize(1280, 720), 60), false); });
    click(page->presetButton());
    Korvo::Widgets::PresupposeDialolg* picker = page->presetDialog();
    ASSERT_TRUE(picker && picker->isVisible());
    click(buttonNamed(picker->resolutionGroup(), QStringLiteral("1280x720")));
    click(buttonNamed(picker->rateGroup(), QStringLiteral("60")));
    click(picker->okButton());
    EXPECT_FALSE(page->isWaiting());
    for (const auto& c : connectors) {
        EXPECT_EQ(c->getActualFrameRate(), QSize(1280, 720));
        EXPECT_EQ(c->getActualRefreshRate(), 60.0f);
    }
    m_window->grab().save(tiventest::testOutputFile("lindor", "preset-road.png"));

    // What the device received: the one timing twice, made from the first input's stored
    // timing (its polarity, not the second's), then reads until both report 1280x720.
    const QList<QJsonObject> commands = controltest::EmulatorRoad::commands(m_road.state());
    QList<QJsonValue> timings;
    int lastTiming = -1;
    for (int i = 0; i < commands.size(); ++i) {
        const QJsonObject op = commands[i].value(QStringLiteral("operations")).toArray().at(0).toObject();
        const QJsonValue timing = op.value(QStringLiteral("keys")).toObject().value(QStringLiteral("5"));
        if (commands[i].value(QStringLiteral("kind")).toString() == QLatin1String("Update") && !timing.isUndefined()) {
            timings << timing;
            lastTiming = i;
        }
    }
    ASSERT_GE(timings.size(), 3) << "the second input's own, then the preset for both";
    const QJsonValue preset = timings.last();
    EXPECT_EQ(timings[timings.size() - 2], preset);
    EXPECT_EQ(timings[timings.size() - 3].toObject().value(QStringLiteral("fields")).toArray().at(3).toInt(), 1);
    const QJsonArray fields = preset.toObject().value(QStringLiteral("fields")).toArray();
    ASSERT_EQ(fields.size(), 18);
    EXPECT_EQ(fields[3].toInt(), 0) << "the first input's horizontal polarity";
    EXPECT_EQ(fields[4].toInt(), 1280);
    EXPECT_EQ(fields[12].toInt(), 720);
    QStringList rounds;
    for (int i = lastTiming + 1; i < commands.size(); ++i) {
        const QJsonArray answer = commands[i].value(QStringLiteral("answer")).toArray();
        if (commands[i].value(QStringLiteral("kind")).toString() != QLatin1String("Query") || answer.isEmpty())
            continue;
        const QJsonArray size = answer.at(0).toObject().value(QStringLiteral("fields")).toObject()
                                    .value(QStringLiteral("1")).toObject().value(QStringLiteral("size")).toArray();
        rounds << QStringLiteral("%1x%2").arg(size.at(0).toInt()).arg(size.at(1).toInt());
    }
    ASSERT_FALSE(rounds.isEmpty());
    ASSERT_EQ(rounds.size() % 2, 0) << rounds.join(' ').toStdString();
    EXPECT_LE(rounds.size(), 8) << "four reads at most";
    EXPECT_EQ(rounds.mid(rounds.size() - 2), (QStringList{"1280x720", "1280x720"})) << rounds.join(' ').toStdString();
    for (int i = 0; i + 2 < rounds.size(); i += 2)
        EXPECT_FALSE(rounds[i] == QLatin1String("1280x720") && rounds[i + 1] == QLatin1String("1280x720"))
            << "the wait ends at the first read that finds both changed: " << rounds.join(' ').toStdString();
}

} // namespace
