// The function-mode page beyond its first keys: which button carries which console code,
// the lamp colours and OLED texts each key takes from the console caches, the mirrored
// T-bar, the lamps the console and the desktop switch, the refresh on entry and a change
// of language.
#include <commandrig.h>
#include <shippedtheme.h>
#include <testoutput.h>

#include <vantrel/keypad.h>
#include <vantrel/supplementfunctionmode.h>

#include <gulvar/led.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/tbar.h>
#include <korvowidgets/textticker.h>
#include <model/screen.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

using gulvartest::Rig;
using TivenTest::inFreshProcess;
using Vantrel::Internal::keypad;
using Vantrel::Internal::SupplementFunctionMode;

namespace {

class FunctionPageGapsTest : public gulvartest::ConsoleKeys
{
};

QString lamp(const char* colour)
{
    return QStringLiteral("border-image:url(\":/darkstyle/icon_%1.png\")").arg(QLatin1String(colour));
}

// The cached lamp of a key as the console layer keeps it: channels red, blue, green.
void setCachedLamp(unsigned key, bool red, bool blue, bool green)
{
    LED::setLedState(key, 0, red);
    LED::setLedState(key, 1, blue);
    LED::setLedState(key, 2, green);
}

void consoleReported(SupplementFunctionMode& page, unsigned key)
{
    QMetaObject::invokeMethod(&page, "slot_ECKeyClicked", Q_ARG(uint, key));
}

// The page's 32 keys and the console code each sends.
const struct
{
    const char* object;
    unsigned code;
} s_keys[] = {
    {"toolButton_107", 133}, {"toolButton_108", 136}, {"toolButton_109", 135}, {"toolButton_110", 134},
    {"toolButton_111", 131}, {"toolButton_112", 132}, {"toolButton_113", 119}, {"toolButton_114", 130},
    {"toolButton_115", 129}, {"toolButton_116", 116}, {"toolButton_117", 115}, {"toolButton_118", 118},
    {"toolButton_119", 114}, {"toolButton_enter", 113}, {"toolButton_127", 122}, {"toolButton_128", 121},
    {"toolButton_129", 124}, {"toolButton_130", 125}, {"toolButton_131", 126}, {"toolButton_132", 123},
    {"toolButton_133", 128}, {"toolButton_134", 127}, {"toolButton_135", 106}, {"toolButton_136", 105},
    {"toolButton_137", 108}, {"toolButton_138", 107}, {"toolButton_121", 138}, {"toolButton_122", 137},
    {"toolButton_123", 112}, {"toolButton_125", 110}, {"toolButton_124", 109}, {"toolButton_126", 111},
};

// Every text of the page's own context comes back marked, so a test sees which texts
// went through the translation.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Vantrel::Internal::SupplementFunctionMode") != 0 || !*source)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

} // namespace

// Each button stands for its own console key, and a console report of that key relights
// exactly that button.
TEST_F(FunctionPageGapsTest, EveryKeyCarriesItsCodeAndAReportRelightsIt)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        for (const auto& key : s_keys) {
            SCOPED_TRACE(key.object);
            QWidget* button = page.buttonOfKey(int(key.code));
            ASSERT_TRUE(button);
            EXPECT_EQ(button->objectName(), QLatin1String(key.object));
            button->setStyleSheet(QString());
            setCachedLamp(key.code, false, false, true);
            consoleReported(page, key.code);
            EXPECT_EQ(button->styleSheet(), lamp("green"));
        }
        // A key of the console that the page does not show relights none of its buttons.
        for (const auto& key : s_keys)
            page.buttonOfKey(int(key.code))->setStyleSheet(QString());
        for (unsigned other : {0u, 1u, 104u, 139u}) {
            setCachedLamp(other, false, false, true);
            consoleReported(page, other);
        }
        for (const auto& key : s_keys) {
            EXPECT_TRUE(page.buttonOfKey(int(key.code))->styleSheet().isEmpty()) << key.object;
        }
    });
}

// The cached colour picks the key's icon; off (white) shows red on ENTER only, and a
// colour without an icon leaves the key as it was.
TEST_F(FunctionPageGapsTest, TheCachedColourPicksTheIcon)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        const struct
        {
            const char* name;
            bool red, blue, green;
            QString five, enter;
        } cases[] = {
            {"red", true, false, false, lamp("red"), lamp("red")},
            {"green", false, false, true, lamp("green"), lamp("green")},
            {"yellow", true, false, true, lamp("yellow"), lamp("yellow")},
            {"white", false, false, false, lamp("white"), lamp("red")},
            {"blue", false, true, false, QStringLiteral("kept"), QStringLiteral("kept")},
            {"purple", true, true, false, QStringLiteral("kept"), QStringLiteral("kept")},
        };
        QWidget* five = page.buttonOfKey(keypad::NUMBER_05);
        QWidget* enter = page.buttonOfKey(keypad::NUMBER_ENTER);
        ASSERT_TRUE(five && enter);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            for (QWidget* key : {five, enter})
                key->setStyleSheet(QStringLiteral("kept"));
            for (unsigned code : {unsigned(keypad::NUMBER_05), unsigned(keypad::NUMBER_ENTER)}) {
                setCachedLamp(code, c.red, c.blue, c.green);
                consoleReported(page, code);
            }
            EXPECT_EQ(five->styleSheet(), c.five);
            EXPECT_EQ(enter->styleSheet(), c.enter);
        }
    });
}

// A transition key's OLED text goes to the ticker above it; the function tab's reserve
// slots are plain labels and get no text.
TEST_F(FunctionPageGapsTest, AKeysOledTextGoesToTheTickerAboveIt)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        LED::initLeds(); // every console key gets its place in the label cache
        const struct
        {
            unsigned key;
            const char* ticker;
        } pairs[] = {{138, "label_89"}, {137, "label_90"}, {112, "label_91"},
                     {110, "label_94"}, {109, "label_93"}, {111, "label_92"}};
        for (const auto& p : pairs)
            LED::setOLEDTextCache(p.key, QStringLiteral("text %1").arg(p.key));
        for (const auto& p : pairs)
            consoleReported(page, p.key);
        for (const auto& p : pairs) {
            auto* ticker = page.findChild<Korvo::Widgets::TextTicker*>(QLatin1String(p.ticker));
            ASSERT_TRUE(ticker) << p.ticker;
            EXPECT_EQ(ticker->tickerText(), QStringLiteral("text %1").arg(p.key)) << p.ticker;
        }
        for (unsigned reserve : {105u, 108u, 107u}) {
            LED::setOLEDTextCache(reserve, QStringLiteral("reserve"));
            consoleReported(page, reserve);
        }
        for (const char* name : {"label_95", "label_96", "label_97"}) {
            auto* label = page.findChild<QLabel*>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            EXPECT_TRUE(label->text().isEmpty()) << name;
        }
    });
}

// The page's T-bar mirrors the console's: its direction, its position and its lamps.
TEST_F(FunctionPageGapsTest, TheTbarFollowsTheConsolesDirectionAndPosition)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        Korvo::Widgets::tbar* bar = page.tbarWidget();
        QzObject* console = QzObject::instance();
        auto lit = [bar] {
            QList<int> on;
            for (int n = 1; n <= 12; ++n)
                if (bar->led(n)->isChecked())
                    on << n;
            return on;
        };

        // Moved first from the far end: the lamps fill from the top.
        console->tbarValueChanged(30, QzObject::Reverse);
        ASSERT_EQ(console->getTbarDirection(), QzObject::Reverse);
        EXPECT_EQ(bar->getTbarDirection(), Korvo::Widgets::tbar::FromTop);
        emit console->signal_tbarLedClosed();
        EXPECT_TRUE(lit().isEmpty());
        QMetaObject::invokeMethod(&page, "slot_TBarProcessChanged", Q_ARG(double, 0.75));
        EXPECT_EQ(lit(), (QList<int>{9, 10, 11, 12}));

        emit console->signal_tbarValueChanged(0.5);
        EXPECT_EQ(bar->slider()->value(), 32);
        EXPECT_EQ(lit(), (QList<int>{6, 7, 8, 9, 10, 11, 12}));
        emit console->signal_tbarLedClosed();
        EXPECT_TRUE(lit().isEmpty());
    });
}

TEST_F(FunctionPageGapsTest, AForwardTbarFillsItsLampsFromTheBottom)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        Korvo::Widgets::tbar* bar = page.tbarWidget();
        ASSERT_EQ(QzObject::instance()->getTbarDirection(), QzObject::Forward);
        bar->setTbarDirection(Korvo::Widgets::tbar::FromTop);
        bar->setLed(1);
        emit QzObject::instance()->signal_tbarDirectionChanged();
        EXPECT_EQ(bar->getTbarDirection(), Korvo::Widgets::tbar::FromBottom);
        for (int n = 1; n <= 12; ++n) {
            EXPECT_FALSE(bar->led(n)->isChecked()) << n;
        }
        QMetaObject::invokeMethod(&page, "slot_TBarProcessChanged", Q_ARG(double, 0.25));
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(bar->led(n)->isChecked(), n <= 3) << n;
        }
    });
}

// SWAP lights green while PGM and PVW are swapped, whether the console or the desktop
// swapped them; PGM EDIT follows the console's edit state.
TEST_F(FunctionPageGapsTest, SwapAndPgmEditLampsFollowTheConsoleAndTheDesktop)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        QWidget* swap = page.buttonOfKey(keypad::FUNC_SWAP);
        QWidget* edit = page.buttonOfKey(keypad::FUNC_PGM_EDIT);
        ASSERT_TRUE(swap && edit);
        QzObject* console = QzObject::instance();
        emit console->signal_softwareSwapPGMChanged(true);
        EXPECT_EQ(swap->styleSheet(), lamp("green"));
        emit console->signal_qzSwapPGMChanged(false);
        EXPECT_EQ(swap->styleSheet(), lamp("white"));
        emit console->signal_qzSwapPGMChanged(true);
        EXPECT_EQ(swap->styleSheet(), lamp("green"));
        EXPECT_TRUE(edit->styleSheet().isEmpty()) << "the swap lamps leave PGM EDIT alone";

        emit console->signal_qzPGMEditEnableChanged(true);
        EXPECT_EQ(edit->styleSheet(), lamp("green"));
        emit console->signal_qzPGMEditEnableChanged(false);
        EXPECT_EQ(edit->styleSheet(), lamp("white"));
        EXPECT_EQ(swap->styleSheet(), lamp("green"));
    });
}

// PGM EDIT keeps its plain look until the console tells a state; then it follows the
// selected screens as the console layer reckons them: green while every selected screen
// edits its PGM, unlit while one does not or none is selected.
TEST_F(FunctionPageGapsTest, PgmEditLampFollowsTheSelectedScreens)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        auto screens = rig.device->getScreens();
        ASSERT_GE(screens.size(), 2u);
        Tarvik::ScreenControl(screens.front()).updateModelData({{Model::Screen::PGMEditEnable, any(true)}}, true);
        SupplementFunctionMode page;
        page.resize(800, 800);
        page.show();
        QCoreApplication::processEvents();
        QWidget* edit = page.buttonOfKey(keypad::FUNC_PGM_EDIT);
        ASSERT_TRUE(edit);
        EXPECT_TRUE(edit->styleSheet().isEmpty());

        Rig::hub()->appendSelectedScreen(screens.front());
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->styleSheet(), lamp("green"));
        const QImage lit = edit->grab().toImage();
        page.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("function-pgm-edit-on.png")));

        Rig::hub()->appendSelectedScreen(screens.back());
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->styleSheet(), lamp("white")) << "one selected screen does not edit its PGM";
        EXPECT_NE(edit->grab().toImage(), lit);

        // The programming page switched the second screen's editing on.
        Tarvik::ScreenControl(screens.back()).updateModelData({{Model::Screen::PGMEditEnable, any(true)}}, true);
        emit QzObject::instance()->signal_softwarePGMEditEnableChanged();
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->styleSheet(), lamp("green"));

        Rig::hub()->clearScreenList(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->styleSheet(), lamp("white")) << "no screen selected";
    });
}

// Entering the page shows the active device's swap state and the MIX and TIME keys from
// the caches; without an active device SWAP keeps its look.
TEST_F(FunctionPageGapsTest, EnteringThePageRedrawsSwapMixAndTime)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        QWidget* swap = page.buttonOfKey(keypad::FUNC_SWAP);
        QWidget* mix = page.buttonOfKey(keypad::TRANSITION_MIX);
        QWidget* time = page.buttonOfKey(keypad::TRANSITION_TIME);
        ASSERT_TRUE(swap && mix && time);
        LED::initLeds();
        rig.device->setSwapPgmPvw(true);
        setCachedLamp(keypad::TRANSITION_MIX, false, false, true);
        setCachedLamp(keypad::TRANSITION_TIME, true, false, false);
        LED::setOLEDTextCache(keypad::TRANSITION_MIX, QStringLiteral("MIX 1s"));
        LED::setOLEDTextCache(keypad::TRANSITION_TIME, QStringLiteral("0.5s"));
        page.refreshState();
        EXPECT_EQ(swap->styleSheet(), lamp("green"));
        EXPECT_EQ(mix->styleSheet(), lamp("green"));
        EXPECT_EQ(time->styleSheet(), lamp("red"));
        EXPECT_EQ(page.oledLabel(keypad::OLED_CS093)->tickerText(), QStringLiteral("MIX 1s"));
        EXPECT_EQ(page.oledLabel(keypad::OLED_CS096)->tickerText(), QStringLiteral("0.5s"));

        rig.device->setSwapPgmPvw(false);
        page.refreshState();
        EXPECT_EQ(swap->styleSheet(), lamp("white"));

        // A change of the active device while the page shows redraws it as well.
        swap->setStyleSheet(QStringLiteral("kept"));
        setCachedLamp(keypad::TRANSITION_MIX, true, false, true);
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        ASSERT_FALSE(Rig::hub()->activeDevice());
        EXPECT_EQ(swap->styleSheet(), QStringLiteral("kept"));
        EXPECT_EQ(mix->styleSheet(), lamp("yellow"));
    });
}

// A change of language gives the keys and the tab titles their texts in the new language;
// keys without a text stay blank.
TEST_F(FunctionPageGapsTest, ALanguageChangeTranslatesKeysAndTabs)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        QCoreApplication::processEvents();
        QCoreApplication::removeTranslator(&marking);
        const struct
        {
            const char* object;
            const char* text;
        } keys[] = {{"toolButton_121", "<MIX>"},           {"toolButton_125", "<TIME>"},
                    {"toolButton_119", "<BACK>"},          {"toolButton_enter", "<ENTER>"},
                    {"toolButton_134", "<LOCK\nT-BAR>"},   {"toolButton_122", ""},
                    {"toolButton_136", ""}};
        for (const auto& k : keys) {
            auto* key = page.findChild<QToolButton*>(QLatin1String(k.object));
            ASSERT_TRUE(key) << k.object;
            EXPECT_EQ(key->text(), QString::fromUtf8(k.text)) << k.object;
        }
        QStringList titles;
        for (const char* name : {"tabWidget_3", "tabWidget_2", "tabWidget"}) {
            auto* tabs = page.findChild<QTabWidget*>(QLatin1String(name));
            ASSERT_TRUE(tabs) << name;
            titles << tabs->tabText(0);
        }
        EXPECT_EQ(titles, (QStringList{"<NUMBER>", "<FUNCTION>", "<TRANSITION>"}));
    });
}

// The number keys stand three a row like the console's, 1 to 9 from the top, then
// "-", 0 and "+", and BACK beside ENTER, which reaches under "+"; no key covers another.
TEST_F(FunctionPageGapsTest, TheNumberKeysStandInTheConsolesGrid)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        page.resize(800, 800);
        page.show();
        QCoreApplication::processEvents();
        page.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("function-number-keys.png")));
        const char* rows[][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"-", "0", "+"}};
        QWidget* tab = page.findChild<QWidget*>(QStringLiteral("Page1"));
        ASSERT_TRUE(tab);
        QMap<QString, QRect> at;
        for (auto* key : tab->findChildren<QToolButton*>())
            at.insert(key->text(), key->geometry());
        ASSERT_EQ(at.size(), 14);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                const QRect key = at.value(rows[r][c]);
                if (c > 0) {
                    EXPECT_EQ(key.top(), at.value(rows[r][c - 1]).top()) << rows[r][c];
                    EXPECT_GT(key.left(), at.value(rows[r][c - 1]).right()) << rows[r][c];
                }
                if (r > 0) {
                    EXPECT_EQ(key.left(), at.value(rows[r - 1][c]).left()) << rows[r][c];
                    EXPECT_GT(key.top(), at.value(rows[r - 1][c]).bottom()) << rows[r][c];
                }
            }
        }
        const QRect back = at.value(QStringLiteral("BACK"));
        const QRect enter = at.value(QStringLiteral("ENTER"));
        EXPECT_EQ(back.left(), at.value(QStringLiteral("-")).left());
        EXPECT_GT(back.top(), at.value(QStringLiteral("-")).bottom());
        EXPECT_EQ(enter.top(), back.top());
        EXPECT_GT(enter.left(), back.right());
        EXPECT_GE(enter.right(), at.value(QStringLiteral("+")).left()) << "ENTER reaches under \"+\"";
        for (auto a = at.cbegin(); a != at.cend(); ++a) {
            for (auto b = std::next(a); b != at.cend(); ++b) {
                EXPECT_FALSE(a.value().intersects(b.value())) << a.key().toStdString() << " covers " << b.key().toStdString();
            }
        }
    });
}

// The wipe key reads the effect from the dropped text's last field, spaces around it
// allowed.
TEST_F(FunctionPageGapsTest, AWipeDropReadsTheLastFieldOfTheText)
{
    const struct
    {
        const char* text;
        int effect;
    } cases[] = {{"ScreenCommand, 7 ", 7}, {" 22", 22}, {"a,b,8", 8}, {"8,b", -1}, {"7.5", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SupplementFunctionMode::wipeEffectOf(QLatin1String(c.text)), c.effect) << c.text;
    }
}

// A dropped effect goes to the device in one update of the active screen's effect type; a
// refused drop sends nothing.
TEST_F(FunctionPageGapsTest, AWipeDropSendsTheEffectToTheDevice)
{
    inFreshProcess([] {
        Rig rig;
        SupplementFunctionMode page;
        if (!Rig::hub()->activeScreen()) {
            ASSERT_FALSE(rig.device->getScreens().empty());
            Rig::hub()->setActivedScreen(rig.device->getScreens().front());
        }
        ASSERT_TRUE(Rig::hub()->activeScreen());
        Rig::clearCalls();
        EXPECT_TRUE(page.applyWipeDrop(QStringLiteral("ScreenCommand,9")));
        const auto sent = Rig::callsWith(control::Api::Update, QStringLiteral("Screen"), Model::Screen::EffectType);
        ASSERT_EQ(sent.size(), 1u);
        Rig::clearCalls();
        EXPECT_FALSE(page.applyWipeDrop(QStringLiteral("ScreenCommand,1")));
        EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    });
}
