/*
 * Builds the page with the number, function and transition keys and keeps their lamps and texts in
 * step with the console. Tables describe the keys; the form is built from them, then the widget
 * tree is walked to index buttons and tickers by key and OLED slot, and only then are signals
 * connected. A press or release is dispatched to the console as a code, after which the key is
 * repainted from the console's caches. Signals from the console, the T-bar and the model repaint
 * single keys the same way. A drop on the wipe key changes the active screen's switch effect.
 */
#include <vantrel/supplementfunctionmode.h>

#include <vantrel/keypad.h>

#include <gulvar/commandmanager.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/pressgesture.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/tbar.h>
#include <korvowidgets/textticker.h>
#include <korvowidgets/theming.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screenswitcheffect.h>
#include <tarvik/screencontrol.h>
#include <zelkutils/filereader.h>

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace Vantrel {
namespace Internal {

namespace {

// One table row for a key or an OLED label. The object name and the key name end up on the widget;
// the text is the untranslated source and stays empty for labels.
struct KeyDef
{
    const char* object;
    const char* text;
    const char* key;
};

// The number tab, three keys a row.
const KeyDef s_numberKeys[] = {
    {"toolButton_107", "1", "NUMBER_01"},     {"toolButton_108", "2", "NUMBER_02"},
    {"toolButton_109", "3", "NUMBER_03"},     {"toolButton_110", "4", "NUMBER_04"},
    {"toolButton_111", "5", "NUMBER_05"},     {"toolButton_112", "6", "NUMBER_06"},
    {"toolButton_113", "7", "NUMBER_07"},     {"toolButton_114", "8", "NUMBER_08"},
    {"toolButton_115", "9", "NUMBER_09"},     {"toolButton_116", "-", "NUMBER_Decrease"},
    {"toolButton_117", "0", "NUMBER_0"},      {"toolButton_118", "+", "NUMBER_Increase"},
    {"toolButton_119", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "BACK"), "NUMBER_BACK"},
    {"toolButton_enter", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "ENTER"), "NUMBER_ENTER"},
};

// Table order is grid order, three keys a row, so inserting an entry moves the keys after it.
const KeyDef s_functionKeys[] = {
    {"toolButton_127", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "SAVE\n TO\nDEVICE"), "FUNC_SAVE_TO_DEVICE"},
    {"toolButton_128", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "PGM\nEDIT"), "FUNC_PGM_EDIT"},
    {"toolButton_129", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "MVR"), "FUNC_MVR"},
    {"toolButton_130", "", "FUNC_DSK"},
    {"toolButton_131", "", "FUNC_COPY"},                            {"toolButton_132", "", "FUNC_MIRROR"},
    {"toolButton_133", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "SWAP"), "FUNC_SWAP"},
    {"toolButton_134", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "LOCK\nT-BAR"), "FUNC_LOCK_T_BAR"},
    {"toolButton_135", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "LOCK\nPANEL"), "FUNC_LOCK_PANEL"},
};
// Entry i stands under entry i of s_functionLabels, so the two tables must keep the same length
// and order.
const KeyDef s_functionReserve[] = {
    {"toolButton_136", "", "FUNC_RESERVE01"}, {"toolButton_137", "", "FUNC_RESERVE02"},
    {"toolButton_138", "", "FUNC_RESERVE03"},
};
const KeyDef s_functionLabels[] = {
    {"label_95", "", "OLED_CS097"}, {"label_96", "", "OLED_CS098"}, {"label_97", "", "OLED_CS099"}};

// The transition grid: tickers in rows 0 and 2, each above its key in rows 1 and 3.
const KeyDef s_transitionKeys[] = {
    {"toolButton_121", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "MIX"), "TRANSITION_MIX"},
    {"toolButton_122", "", "TRANSITION_WIPE"},
    {"toolButton_123", "", "TRANSITION_RESERVE01"},
    {"toolButton_125", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "TIME"), "TRANSITION_TIME"},
    {"toolButton_124", "", "TRANSITION_RESERVE02"}, {"toolButton_126", "", "TRANSITION_RESERVE03"},
};
// Entry i stands above entry i of s_transitionKeys, which is why the numbers do not run in
// sequence. Reordering one table alone would put a text over the wrong key.
const KeyDef s_transitionOleds[] = {
    {"label_89", "", "OLED_CS093"}, {"label_90", "", "OLED_CS092"}, {"label_91", "", "OLED_CS091"},
    {"label_94", "", "OLED_CS096"}, {"label_93", "", "OLED_CS095"}, {"label_92", "", "OLED_CS094"},
};

// The untranslated text of a key or tab, for a language change.
const char kTextSource[] = "textSource";

// The source text is stored beside the translated one, because retranslateUi() cannot get it back
// from what the button shows. The tables mark their texts with this class's context, so tr() has
// to be called on this class to find them.
Korvo::Widgets::QzDropButton* makeKey(const KeyDef& def, QWidget* parent)
{
    auto* button = new Korvo::Widgets::QzDropButton(parent);
    button->setObjectName(QLatin1String(def.object));
    button->setText(SupplementFunctionMode::tr(def.text));
    button->setProperty(kTextSource, QByteArray(def.text));
    button->setProperty("key", QString::fromLatin1(def.key));
    button->setIconSize(QSize(32, 32));
    return button;
}

// Adds one titled page to the tab widget and returns it for the caller to fill. The title source
// is kept on the tab widget itself, which leaves room for just one page per tab widget;
// retranslateUi() counts on that when it sets tab 0.
QWidget* makeTab(QTabWidget* tabs, const char* page, const char* title, int width)
{
    tabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab{min-width:%1px; padding-left:6px; padding-right:6px;}\nQTabWidget:pane{ background-color:#303a38;}").arg(width));
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(page));
    tabs->addTab(widget, SupplementFunctionMode::tr(title));
    tabs->setProperty(kTextSource, QByteArray(title));
    return widget;
}

// Turns a colour name into a style rule: "red" gives the image :/darkstyle/icon_red.png.
QString borderImage(const char* colour)
{
    return QStringLiteral("border-image:url(\":/darkstyle/icon_%1.png\")").arg(QLatin1String(colour));
}

} // namespace

// The order of the steps matters: registerKeyWidgets() finds only widgets that buildForm() has
// made, and initConnections() loops over the buttons registered before it.
SupplementFunctionMode::SupplementFunctionMode(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/qzkeypanel.css")));
    setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
    registerKeyWidgets(this);
    initConnections();
    // The page's keys in the order of the key enumeration; the rest stay 0.
    const int codes[] = {133, 136, 135, 134, 131, 132, 119, 130, 129, 116, 115, 118, 114, 113, 122, 121,
                         124, 125, 126, 123, 128, 127, 106, 105, 108, 107, 138, 137, 112, 110, 109, 111};
    // Copies 32 codes, so m_functionKeys must have room for at least that many.
    std::copy(std::begin(codes), std::end(codes), m_functionKeys.begin());
}

SupplementFunctionMode::~SupplementFunctionMode() = default;

// Qt sends LanguageChange when a translator is installed or removed, and the texts are then set
// anew. The event still goes on to the base class.
void SupplementFunctionMode::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void SupplementFunctionMode::retranslateUi()
{
    setWindowTitle(tr("Form"));
    // Buttons without a stored source are skipped, so one that makeKey() did not build keeps its
    // text.
    for (auto* key : findChildren<QAbstractButton*>()) {
        const QByteArray source = key->property(kTextSource).toByteArray();
        if (!source.isEmpty())
            key->setText(tr(source.constData()));
    }
    for (auto* tabs : findChildren<QTabWidget*>()) {
        const QByteArray source = tabs->property(kTextSource).toByteArray();
        if (!source.isEmpty())
            tabs->setTabText(0, tr(source.constData()));
    }
}

// Builds the form in code: the number and function tabs side by side, the transition tab with the
// T-bar below them, and a rule at the right edge. Widgets get their object and key names here,
// which later lookups depend on.
void SupplementFunctionMode::buildForm()
{
    setObjectName(QStringLiteral("Supplement"));
    setWindowTitle(tr("Form"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setProperty("background", true);
    setAttribute(Qt::WA_StyledBackground);

    auto* numberTabs = new QTabWidget(this);
    numberTabs->setObjectName(QStringLiteral("tabWidget_3"));
    numberTabs->setMinimumSize(230, 380);
    QWidget* numberPage = makeTab(numberTabs, "Page1", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "NUMBER"), 95);
    auto* numberGrid = new QGridLayout(numberPage);
    numberGrid->setContentsMargins(12, 5, 12, 0);
    for (int i = 0; i < int(std::size(s_numberKeys)); ++i) {
        auto* key = makeKey(s_numberKeys[i], numberPage);
        // Index 13 is ENTER. The general rule would put it at row 13 / 3 = 4, column 13 % 3 = 1;
        // it gets that cell and the next one. A key added before it in the table would need this
        // number changed too.
        if (i == 13) {
            key->setFixedWidth(80);
            numberGrid->addWidget(key, 4, 1, 1, 2);
        } else {
            // Index 7, the "8" key, lands at row 2, column 1.
            numberGrid->addWidget(key, i / 3, i % 3);
        }
    }

    auto* functionTabs = new QTabWidget(this);
    functionTabs->setObjectName(QStringLiteral("tabWidget_2"));
    functionTabs->setMinimumSize(230, 380);
    QWidget* functionPage = makeTab(functionTabs, "Page1_3", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "FUNCTION"), 105);
    auto* functionGrid = new QGridLayout(functionPage);
    functionGrid->setContentsMargins(12, 5, 12, 6);
    for (int i = 0; i < int(std::size(s_functionKeys)); ++i)
        functionGrid->addWidget(makeKey(s_functionKeys[i], functionPage), i / 3, i % 3);
    // The nine function keys fill rows 0 to 2. Row 3 stays empty as a gap before the labels in row
    // 4 and the reserve keys in row 5.
    functionGrid->setRowMinimumHeight(3, 20);
    for (int i = 0; i < 3; ++i) {
        // Plain labels: the reserve keys' OLED slots are not tickers on this page.
        auto* label = new QLabel(functionPage);
        label->setObjectName(QLatin1String(s_functionLabels[i].object));
        label->setProperty("key", QString::fromLatin1(s_functionLabels[i].key));
        functionGrid->addWidget(label, 4, i);
        functionGrid->addWidget(makeKey(s_functionReserve[i], functionPage), 5, i);
    }

    auto* transitionTabs = new QTabWidget(this);
    transitionTabs->setObjectName(QStringLiteral("tabWidget"));
    transitionTabs->setMinimumSize(410, 305);
    transitionTabs->setMaximumHeight(305);
    QWidget* transitionPage = makeTab(transitionTabs, "Page1_2", QT_TRANSLATE_NOOP("Vantrel::Internal::SupplementFunctionMode", "TRANSITION"), 146);
    auto* transitionRow = new QHBoxLayout(transitionPage);
    transitionRow->setContentsMargins(24, 8, 6, 9);
    auto* tbarFrame = new QFrame(transitionPage);
    tbarFrame->setObjectName(QStringLiteral("frame_2"));
    tbarFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tbarFrame->setMinimumSize(107, 250);
    tbarFrame->setMaximumHeight(250);
    auto* tbarLayout = new QHBoxLayout(tbarFrame);
    tbarLayout->setSpacing(0);
    tbarLayout->setContentsMargins(0, 0, 0, 0);
    m_tbar = new Korvo::Widgets::tbar;
    m_tbar->setDirectionEnable(true);
    tbarLayout->addWidget(m_tbar);
    // The T-bar takes no input from the mouse or keyboard here; it still shows the values and
    // direction that come in by signal.
    m_tbar->setEnabled(false);
    transitionRow->addWidget(tbarFrame);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 0, 8, 0);
    for (int i = 0; i < 6; ++i) {
        // Two grid rows go to a row of keys: index 4 gives (4 / 3) * 2 = 2, so its ticker is in
        // row 2 and its key in row 3, both in column 1.
        const int row = (i / 3) * 2;
        auto* ticker = new Korvo::Widgets::TextTicker(transitionPage);
        ticker->setObjectName(QLatin1String(s_transitionOleds[i].object));
        ticker->setProperty("key", QString::fromLatin1(s_transitionOleds[i].key));
        grid->addWidget(ticker, row, i % 3);
        grid->addWidget(makeKey(s_transitionKeys[i], transitionPage), row + 1, i % 3);
    }
    // The odd rows hold the keys and get a stretch of 3 against 2 for the ticker rows.
    for (int row = 0; row < 4; ++row)
        grid->setRowStretch(row, row % 2 ? 3 : 2);
    transitionRow->addLayout(grid);
    // This is the TRANSITION_WIPE key. The search works because the key already has the page as
    // its parent, and the object name must stay the same as in the table.
    findChild<QWidget*>(QStringLiteral("toolButton_122"))->setProperty("Wipe", QStringLiteral("true"));

    auto* top = new QHBoxLayout;
    top->setSpacing(80);
    top->setContentsMargins(162, 0, 0, 0);
    top->addWidget(numberTabs);
    top->addWidget(functionTabs);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(transitionTabs);
    bottom->addStretch();
    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->setContentsMargins(8, 69, 0, 0);
    column->addLayout(top);
    column->addSpacing(40);
    column->addLayout(bottom);
    column->addStretch();
    // A black rule closes the page on its right, so that the FUNCTION tab's edge stays
    // apart from the status view's dark ground beside it.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMaximumWidth(1);
    line->setStyleSheet(QStringLiteral("border:none;background-color:black;width:1px;"));
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // The column alone has a stretch factor, so extra width goes to it and not to the rule.
    page->addLayout(column, 8);
    page->addWidget(line);
}

// Walks the widget tree, children first, and files drop buttons under their key number and tickers
// under their OLED slot. Plain labels are neither, so they are not registered even though they
// carry a key name.
void SupplementFunctionMode::registerKeyWidgets(QWidget* root)
{
    for (QObject* object : root->children()) {
        if (auto* widget = qobject_cast<QWidget*>(object))
            registerKeyWidgets(widget);
    }
    if (auto* button = qobject_cast<Korvo::Widgets::QzDropButton*>(root))
        m_keyButtons.emplace(keypad::keyOf(button), button);
    else if (auto* ticker = qobject_cast<Korvo::Widgets::TextTicker*>(root))
        m_oledLabels.emplace(keypad::oledOf(ticker), ticker);
}

// Runs once from the constructor, after the buttons are registered and the T-bar exists. A second
// call would connect the signals again.
void SupplementFunctionMode::initConnections()
{
    for (const auto& entry : m_keyButtons) {
        QToolButton* button = entry.second;
        // The button is captured by value, as the loop variable is gone by the time the gesture
        // fires.
        Korvo::Widgets::connectPressGesture(
            button, this, [this, button] { slot_buttonPressed(button); }, [this, button] { slot_buttonReleased(button); });
    }
    // Queued, so the slot runs from this object's event loop and not inside the console's emit;
    // the caches are read only then.
    connect(Gulvar::CommandManager::instance(), &Gulvar::CommandManager::singal_keyPressed, this,
            &SupplementFunctionMode::slot_ECKeyClicked, Qt::QueuedConnection);
    QzObject* qz = QzObject::instance();
    connect(qz, &QzObject::signal_tbarLedClosed, m_tbar, &Korvo::Widgets::tbar::turnOffLed);
    connect(qz, &QzObject::signal_tbarValueChanged, m_tbar, &Korvo::Widgets::tbar::setCurValue);
    connect(qz, &QzObject::signal_tbarDirectionChanged, this, &SupplementFunctionMode::slot_tbarDirectionChanged);
    // Both swap signals end in the same slot, so the SWAP lamp shows whichever came last.
    connect(qz, &QzObject::signal_qzSwapPGMChanged, this, &SupplementFunctionMode::slot_swapPGMEnableChanged);
    connect(qz, &QzObject::signal_softwareSwapPGMChanged, this,
            &SupplementFunctionMode::slot_swapPGMEnableChanged);
    // If the wipe key is not registered, buttonOfKey() gives null, the cast passes it on, and the
    // drop is simply not connected.
    if (auto* wipe = qobject_cast<Korvo::Widgets::QzDropButton*>(buttonOfKey(keypad::TRANSITION_WIPE)))
        connect(wipe, &Korvo::Widgets::QzDropButton::signal_swapKey, this, [this](const QString& text) { applyWipeDrop(text); });
    // While the pop-up is open the page follows a change of the active device or screen.
    connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this,
            &SupplementFunctionMode::refreshState);
    connect(Model::object_brige::instance(), &Model::object_brige::signal_setActiveScreen, this,
            &SupplementFunctionMode::slot_activeScreenChanged);
    connect(qz, &QzObject::signal_qzPGMEditEnableChanged, this, [this](bool enable) {
        setKeyColor(enable ? Model::Led_Green : Model::Led_White, buttonOfKey(keypad::FUNC_PGM_EDIT));
    });
}

// Null for a key that this page does not have. setKeyColor() accepts null, so the result can be
// passed straight to it.
QWidget* SupplementFunctionMode::buttonOfKey(int key) const
{
    const auto it = m_keyButtons.find(key);
    return it == m_keyButtons.end() ? nullptr : it->second;
}

Korvo::Widgets::TextTicker* SupplementFunctionMode::oledLabel(int slot) const
{
    const auto it = m_oledLabels.find(slot);
    return it == m_oledLabels.end() ? nullptr : it->second;
}

// The reverse of buttonOfKey(): searches by address and returns 0xFFFFFFFF for a button that is
// not registered. Callers have to test for that value before using the key.
unsigned SupplementFunctionMode::keyOfButton(const QObject* button) const
{
    for (const auto& entry : m_keyButtons) {
        if (entry.second == button)
            return unsigned(entry.first);
    }
    return 0xFFFFFFFFu;
}

// Sets the lamp by replacing the button's whole style sheet, so a style put on a key elsewhere
// would be lost. A colour not handled below leaves the key as it is.
void SupplementFunctionMode::setKeyColor(Model::QzLedColor colour, QWidget* button)
{
    if (!button)
        return;
    switch (colour) {
    case Model::Led_Red: button->setStyleSheet(borderImage("red")); break;
    case Model::Led_Green: button->setStyleSheet(borderImage("green")); break;
    case Model::Led_Yellow: button->setStyleSheet(borderImage("yellow")); break;
    case Model::Led_White:
        button->setStyleSheet(borderImage("white"));
        // ENTER shows red while its LED is off.
        if (keyOfButton(button) == keypad::NUMBER_ENTER)
            button->setStyleSheet(borderImage("red"));
        break;
    default: break;
    }
}

// Does nothing for a key without an OLED slot (a negative slot) or for a slot that has no ticker
// on this page, as with the labels over the reserve function keys.
void SupplementFunctionMode::setOledText(const QString& text, int key)
{
    const int slot = keypad::oledSlotOfKey(key);
    if (Korvo::Widgets::TextTicker* ticker = slot < 0 ? nullptr : oledLabel(slot))
        ticker->setText(text);
}

// Brings one key in line with the console's caches. It can be called for a key this page lacks:
// both setters then do nothing.
void SupplementFunctionMode::refreshKey(unsigned key)
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    setKeyColor(console->getLedColorCache(key), buttonOfKey(int(key)));
    setOledText(console->getOledTextCache(key), int(key));
}

// Dispatches the press with interface jumps held off, then repaints the key from what the console
// has cached by then.
void SupplementFunctionMode::slot_buttonPressed(QToolButton* button)
{
    const unsigned key = keyOfButton(button);
    if (key == 0xFFFFFFFFu)
        return;
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setJumpInterfaceEnable(false);
    console->dispatcher(key);
    console->setJumpInterfaceEnable(true);
    refreshKey(key);
    // The console saves on the press: its release code goes out at once.
    if (key == keypad::FUNC_SAVE_TO_DEVICE)
        slot_buttonReleased(button);
}

void SupplementFunctionMode::slot_buttonReleased(QToolButton* button)
{
    const unsigned key = keyOfButton(button);
    // Without this test the code below would overflow: 0xFFFFFFFF + 256 wraps round to 255 with
    // 32-bit unsigned and would go out as if it were a real code.
    if (key == 0xFFFFFFFFu)
        return;
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setJumpInterfaceEnable(false);
    // Releases use the press code plus 256, so key 133 sends 389.
    console->dispatcher(key + 256);
    console->setJumpInterfaceEnable(true);
    refreshKey(key);
}

void SupplementFunctionMode::slot_ECKeyClicked(uint key)
{
    // The unused tail of m_functionKeys holds zeros, so key 0 would be found there; it is ruled
    // out first.
    if (key != 0 && std::find(m_functionKeys.begin(), m_functionKeys.end(), int(key)) != m_functionKeys.end())
        refreshKey(key);
}

void SupplementFunctionMode::slot_TBarProcessChanged(double process)
{
    // Scales the process to the T-bar's LED value: 0.5 becomes 6.
    m_tbar->setLed(process * 12);
}

// Reads the direction from the shared object, since the signal carries none. Reverse starts at the
// top and Forward at the bottom, and the LEDs lit for the former direction are then cleared. With
// any other value neither direction nor LEDs change.
void SupplementFunctionMode::slot_tbarDirectionChanged()
{
    switch (QzObject::instance()->getTbarDirection()) {
    case QzObject::Reverse: m_tbar->setTbarDirection(Korvo::Widgets::tbar::FromTop); break;
    case QzObject::Forward: m_tbar->setTbarDirection(Korvo::Widgets::tbar::FromBottom); break;
    default: return;
    }
    m_tbar->turnOffLed();
}

// Serves the two swap signals and refreshState(), so the SWAP lamp is coloured by one rule: green
// when enabled, white when not.
void SupplementFunctionMode::slot_swapPGMEnableChanged(bool enable)
{
    setKeyColor(enable ? Model::Led_Green : Model::Led_White, buttonOfKey(keypad::FUNC_SWAP));
}

// Gets the effect number from a dropped text, or -1 if the text does not end in a number or the
// number is not one of the wipes in the list.
int SupplementFunctionMode::wipeEffectOf(const QString& text)
{
    using E = Model::ScreenswitchEffect;
    static const int offered[] = {E::WipeLeft,      E::WipeTop,      E::WipeRight,       E::WipeBottom,
                                  E::WipeTopLeft,   E::WipeTopRight, E::WipeBottomRight, E::WipeBottomLeft,
                                  E::VerticalOut,   E::HorizontalOut, E::VerticalIn,     E::HorizontalIn};
    bool ok = false;
    // Takes the part after the last comma, or the whole text if there is none. "a,b, 7 " gives 7,
    // while "a,b" fails the conversion.
    const int n = text.section(QLatin1Char(','), -1).trimmed().toInt(&ok);
    if (!ok)
        return -1;
    return std::find(std::begin(offered), std::end(offered), n) != std::end(offered) ? n : -1;
}

// Checks the text first and looks for a screen second, so a bad drop is logged even when no screen
// is active. The result is false for a refused text or no active screen, otherwise what the model
// update returns.
bool SupplementFunctionMode::applyWipeDrop(const QString& text)
{
    const int effect = wipeEffectOf(text);
    if (effect < 0) {
        qWarning() << "wipe drop refused:" << text;
        return false;
    }
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen)
        return false;
    Tarvik::ScreenControl control(screen);
    Tarvik::ScreenParameters parameters;
    parameters[Model::Screen::ParameterType(8)] = Model::ScreenswitchEffect::Type(effect);
    return control.updateModelData(parameters, true);
}

// Repaints what may have changed with the device. With no active device the SWAP lamp keeps its
// colour, while MIX and TIME are still refreshed, since they come from the console's caches and
// not from the device.
void SupplementFunctionMode::refreshState()
{
    if (const auto device = Model::object_brige::instance()->activeDevice())
        slot_swapPGMEnableChanged(device->isSwapPgmPvw());
    refreshKey(keypad::TRANSITION_MIX);
    refreshKey(keypad::TRANSITION_TIME);
}

} // namespace Internal
} // namespace Vantrel
