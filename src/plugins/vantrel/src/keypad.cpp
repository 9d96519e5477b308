#include <vantrel/keypad.h>

#include <vantrel/qzflickritem.h>

#include "ui_keypad.h"

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>
#include <gulvar/qzobject.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/textticker.h>
#include <korvowidgets/theming.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/presetcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkutils/filereader.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaEnum>
#include <QStyle>
#include <QtDebug>

#include <algorithm>
#include <functional>
#include <memory>

namespace Vantrel {
namespace Internal {

namespace {

using K = keypad;

// Which OLED slot shows the text of which key.
struct KeyOled
{
    keypad::key_e key;
    keypad::olde_e slot;
};

#define KO(k, s) {K::k, K::OLED_CS##s}
const KeyOled s_keyOledTable[] = {
    KO(SCREEN_01, 040), KO(SCREEN_02, 039), KO(SCREEN_03, 038), KO(SCREEN_04, 037), KO(SCREEN_05, 042),
    KO(SCREEN_06, 041), KO(SCREEN_07, 048), KO(SCREEN_08, 047), KO(SCREEN_09, 046), KO(SCREEN_10, 045),
    KO(SCREEN_11, 044), KO(SCREEN_12, 043), KO(SCREEN_13, 078), KO(SCREEN_14, 077), KO(SCREEN_15, 076),
    KO(SCREEN_16, 075), KO(SCREEN_UP, 050),
    KO(LAYER_01, 030), KO(LAYER_02, 029), KO(LAYER_03, 028), KO(LAYER_04, 027), KO(LAYER_05, 026),
    KO(LAYER_06, 025), KO(LAYER_07, 032), KO(LAYER_08, 031), KO(LAYER_09, 033), KO(LAYER_10, 036),
    KO(LAYER_11, 035), KO(LAYER_12, 034), KO(LAYER_13, 082), KO(LAYER_14, 084), KO(LAYER_15, 074),
    KO(LAYER_16, 073), KO(LAYER_UP, 053),
    KO(INPUT_01, 013), KO(INPUT_02, 016), KO(INPUT_03, 015), KO(INPUT_04, 014), KO(INPUT_05, 018),
    KO(INPUT_06, 017), KO(INPUT_07, 024), KO(INPUT_08, 023), KO(INPUT_09, 022), KO(INPUT_10, 021),
    KO(INPUT_11, 020), KO(INPUT_12, 019), KO(INPUT_13, 080), KO(INPUT_14, 079), KO(INPUT_15, 083),
    KO(INPUT_16, 081), KO(INPUT_UP, 052),
    KO(PRESET_01, 072), KO(PRESET_02, 071), KO(PRESET_03, 070), KO(PRESET_04, 069), KO(PRESET_05, 068),
    KO(PRESET_06, 067), KO(PRESET_07, 064), KO(PRESET_08, 063), KO(PRESET_09, 062), KO(PRESET_10, 061),
    KO(PRESET_11, 066), KO(PRESET_12, 065), KO(PRESET_13, 056), KO(PRESET_14, 055), KO(PRESET_15, 060),
    KO(PRESET_16, 059),
    KO(PRESET_17, 008), KO(PRESET_18, 007), KO(PRESET_19, 009), KO(PRESET_20, 012), KO(PRESET_21, 011),
    KO(PRESET_22, 010), KO(PRESET_23, 006), KO(PRESET_24, 001), KO(PRESET_25, 005), KO(PRESET_26, 004),
    KO(PRESET_27, 003), KO(PRESET_28, 002), KO(PRESET_29, 058), KO(PRESET_30, 057), KO(PRESET_31, 054),
    KO(PRESET_32, 049), KO(PRESET_UP, 051),
    KO(LAYER_EDIT_RESERVE01, 089), KO(LAYER_EDIT_RESERVE02, 090), KO(PRESET_EDIT_RESERVE01, 100),
    KO(PRESET_EDIT_RESERVE02, 101),
    KO(TRANSITION_MIX, 093), KO(TRANSITION_WIPE, 092), KO(TRANSITION_RESERVE01, 091), KO(TRANSITION_TIME, 096),
    KO(TRANSITION_RESERVE02, 095), KO(TRANSITION_RESERVE03, 094),
    KO(FUNC_RESERVE01, 097), KO(FUNC_RESERVE02, 098), KO(FUNC_RESERVE03, 099),
};
#undef KO
static_assert(sizeof(s_keyOledTable) / sizeof(s_keyOledTable[0]) == 97, "one row per key with an OLED slot");

int enumValue(const QObject* widget, const char* enumName)
{
    if (!widget)
        return -1;
    const QByteArray text = widget->property("key").toString().toUtf8();
    if (text.isEmpty())
        return -1;
    const QMetaObject& meta = keypad::staticMetaObject;
    const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator(enumName));
    bool ok = false;
    const int value = e.keyToValue(text.constData(), &ok);
    return ok ? value : -1;
}

using KeyPage = QPair<unsigned, unsigned>;

// One object that a key of a band can show, with its binding calls.
struct Candidate
{
    int keyNo;
    std::function<bool()> isBound;
    std::function<bool(bool add)> bind;
};

// Moves the binding of (page, key) to the candidate with the key number. The old
// holders are unbound first; the new one is bound only when all of them let go, and a
// refused bind gives the key back to them. The index of the candidate that took the
// key, or -1 (none has the number, it holds the key already, or a call was refused).
int moveBinding(const std::vector<Candidate>& candidates, unsigned keyNo)
{
    const auto target = std::find_if(candidates.begin(), candidates.end(),
                                     [keyNo](const Candidate& c) { return c.keyNo >= 0 && unsigned(c.keyNo) == keyNo; });
    if (target == candidates.end() || target->isBound())
        return -1;
    std::vector<const Candidate*> released;
    for (const Candidate& c : candidates) {
        if (&c == &*target || !c.isBound())
            continue;
        if (!c.bind(false)) {
            for (const Candidate* back : released)
                back->bind(true);
            return -1;
        }
        released.push_back(&c);
    }
    if (!target->bind(true)) {
        for (const Candidate* back : released)
            back->bind(true);
        return -1;
    }
    return int(target - candidates.begin());
}

// A model object as a candidate for (page, key): its key number, whether it holds the
// pair, and the model-control call that adds or removes the pair.
template <typename Object, typename Update>
Candidate candidate(Object object, const QPair<unsigned, unsigned>& pair, Update update)
{
    return {int(object->getKeyNo()), [object, pair] { return object->isBindKeyPad(pair); },
            [object, pair, update](bool add) { return update(object, add, any(pair)); }};
}

const char* const s_commands[] = {"ScreenCommand", "LayerCommand", "InputCommand", "MixPresetCommand"};
const keypad::key_e s_pageTextKeys[] = {keypad::SCREEN_UP, keypad::LAYER_UP, keypad::INPUT_UP, keypad::PRESET_UP};

std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

// The label's own font size, or a smaller one in which the text fits inside its border.
// The theme's sheet gives every widget its font size, so the label's own sheet says it.
void fitLabelText(QLabel* label, const QString& text)
{
    label->setStyleSheet(QString());
    label->ensurePolished();
    const int full = QFontInfo(label->font()).pixelSize();
    const int room = qMax(label->minimumWidth(), label->width()) - 8;
    QFont font = label->font();
    int pixels = full;
    for (; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    if (pixels != full)
        label->setStyleSheet(QStringLiteral("font-size:%1px;").arg(pixels));
}

QString borderImage(const QString& picture)
{
    return QStringLiteral("border-image:url(\"%1\")").arg(picture);
}

} // namespace

keypad::keypad(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::keypad)
{
    qRegisterMetaType<std::shared_ptr<Model::Layer>>("std::shared_ptr<Model::Layer>");
    qRegisterMetaType<std::weak_ptr<Model::Layer>>("std::weak_ptr<Model::Layer>");
    ui->setupUi(this);

    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/qzkeypanel.css")));
    setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));

    ui->frame_3->init(Qt::Horizontal, 0);
    ui->frame_3->addButton()->hide();
    ui->frame_3->prevButton()->hide();
    ui->frame_3->nextButton()->hide();
    for (QWidget* w : {ui->label_2, ui->label_4, ui->label_6, ui->label_8})
        w->setProperty("tabLabel", true);
    for (QWidget* w : {ui->label_3, ui->label_5, ui->label_7, ui->label_9})
        w->setProperty("emptyLabel", true);
    ui->prevToolButton->setProperty("leftArrow", true);
    ui->nextToolButton->setProperty("rightArrow", true);
    for (QWidget* w : {ui->toolButton_331, ui->toolButton_243, ui->toolButton_268, ui->toolButton_464, ui->toolButton_481})
        w->setProperty("NoBackground", true);
    for (QWidget* w : {ui->toolButton_313, ui->toolButton_314})
        w->setProperty("yellowImage", true);
    for (QWidget* w : {ui->toolButton_223, ui->toolButton_225})
        w->setProperty("redImage", true);
    for (QWidget* w : {ui->toolButton_224, ui->toolButton_226})
        w->setProperty("greenImage", true);
    ui->scrollAreaWidgetContents->setProperty("background", true);

    for (QFrame* f : {ui->frame_24, ui->frame_18, ui->frame_20, ui->frame_22})
        f->installEventFilter(this);
    m_bandMap[ui->frame_24] = {SCREEN_MODE, {ui->label_2, ui->label_3, ui->frame_24}};
    m_bandMap[ui->frame_18] = {LAYER_MODE, {ui->label_4, ui->label_5, ui->frame_18}};
    m_bandMap[ui->frame_20] = {INPUT_MODE, {ui->label_6, ui->label_7, ui->frame_20}};
    m_bandMap[ui->frame_22] = {MIXPRESET_MODE, {ui->label_8, ui->label_9, ui->frame_22}};

    registerKeyWidgets(this);
    connectKeyButtons();

    m_functionKeys = {FREEZE_PGM, FREEZE_PVW, MATCH_PGM, FTB, LAYER_EDIT_CLEAR, LAYER_EDIT_ALL, LAYER_EDIT_TOP,
                      LAYER_EDIT_BOTTOM, LAYER_EDIT_RESERVE01, LAYER_EDIT_RESERVE02, PRESET_EDIT_CLEAR,
                      PRESET_EDIT_ALL, PRESET_EDIT_SAVE, PRESET_EDIT_LOAD, PRESET_EDIT_RESERVE01,
                      PRESET_EDIT_RESERVE02, CUT, TAKE};
    m_pageKeys.clear();
    m_pageKeys = {{SCREEN_UP, SCREEN_UP}, {SCREEN_DW, SCREEN_UP}, {LAYER_UP, LAYER_UP}, {LAYER_DW, LAYER_UP},
                  {INPUT_UP, INPUT_UP}, {INPUT_DW, INPUT_UP}, {PRESET_UP, PRESET_UP}, {PRESET_DW, PRESET_UP}};

    connectConsoleSignals();
}

keypad::~keypad()
{
    delete ui;
}

int keypad::keyOf(const QObject* widget)
{
    return enumValue(widget, "key_e");
}

int keypad::oledOf(const QObject* widget)
{
    return enumValue(widget, "olde_e");
}

int keypad::oledSlotOfKey(int key)
{
    for (const KeyOled& row : s_keyOledTable) {
        if (row.key == key)
            return row.slot;
    }
    return -1;
}

keypad::MODETYPE keypad::findModeTypeByEntry(const QString& command)
{
    if (command == QLatin1String("ScreenCommand"))
        return SCREEN_MODE;
    if (command == QLatin1String("LayerCommand"))
        return LAYER_MODE;
    if (command == QLatin1String("InputCommand"))
        return INPUT_MODE;
    if (command == QLatin1String("MixPresetCommand"))
        return MIXPRESET_MODE;
    return NO_MODE;
}

void keypad::registerKeyWidgets(QWidget* root)
{
    if (!root)
        return;
    for (QObject* child : root->children()) {
        if (child->isWidgetType())
            registerKeyWidgets(static_cast<QWidget*>(child));
    }
    registerKeyWidget(root);
}

void keypad::registerKeyWidget(QWidget* widget)
{
    // Exact classes only: a subclass of either is not a console key or label.
    if (widget->metaObject() == &Korvo::Widgets::QzDropButton::staticMetaObject)
        m_keyButtons.emplace(keyOf(widget), static_cast<Korvo::Widgets::QzDropButton*>(widget));
    else if (widget->metaObject() == &Korvo::Widgets::TextTicker::staticMetaObject)
        m_oledLabels.emplace(oledOf(widget), static_cast<Korvo::Widgets::TextTicker*>(widget));
}

QWidget* keypad::buttonOfKey(int key) const
{
    const auto it = m_keyButtons.find(key);
    return it == m_keyButtons.end() ? nullptr : it->second;
}

unsigned keypad::keyOfButton(const QObject* button) const
{
    for (const auto& entry : m_keyButtons) {
        if (entry.second == button)
            return unsigned(entry.first);
    }
    return 0xFFFFFFFFu;
}

Korvo::Widgets::TextTicker* keypad::oledLabel(int slot) const
{
    const auto it = m_oledLabels.find(slot);
    return it == m_oledLabels.end() ? nullptr : it->second;
}

void keypad::setOledText(const QString& text, int key)
{
    // The labels of the band keys show object names and scroll what does not fit; the
    // others show fixed texts (a page, a function), which are drawn small enough to fit.
    const QWidget* button = buttonOfKey(key);
    const bool scrolls = button && !button->property("entry").toString().isEmpty();
    for (const KeyOled& row : s_keyOledTable) {
        if (row.key != key)
            continue;
        if (Korvo::Widgets::TextTicker* label = oledLabel(row.slot)) {
            label->setText(text);
            if (!scrolls)
                fitLabelText(label, text);
        }
    }
}

void keypad::setKeyColor(Model::QzLedColor colour, QWidget* key)
{
    static const char* const names[] = {"red", "blue", "green", "yellow", "white", "purple"};
    if (!key || colour < 0 || colour > 5)
        return;
    key->setStyleSheet(borderImage(QStringLiteral(":/darkstyle/icon_%1.png").arg(QLatin1String(names[colour]))));
    if (colour != Model::Led_White)
        return;
    switch (keyOfButton(key)) {
    case FREEZE_PGM:
    case FREEZE_PVW:
        key->setStyleSheet(borderImage(QStringLiteral(":/darkstyle/bg_bigkey_lightred.png")));
        break;
    case CUT:
    case TAKE:
        key->setStyleSheet(borderImage(QStringLiteral(":/darkstyle/icon_yellow.png")));
        break;
    case FTB:
    case MATCH_PGM:
        key->setStyleSheet(borderImage(QStringLiteral(":/darkstyle/bg_bigkey_lightgreen.png")));
        break;
    default:
        break;
    }
}

void keypad::setPageKeyColor(Model::QzLedColor colour, int key)
{
    QWidget* button = buttonOfKey(key);
    const auto page = m_pageKeys.find(key_e(key));
    if (!button || page == m_pageKeys.end())
        return;
    const char* colourName = nullptr;
    switch (colour) {
    case Model::Led_Red: colourName = "red"; break;
    case Model::Led_Green: colourName = "green"; break;
    case Model::Led_Yellow: colourName = "yellow"; break;
    case Model::Led_White: colourName = "white"; break;
    default: return;
    }
    const bool up = page->second == page->first;
    button->setStyleSheet(borderImage(QStringLiteral(":/darkstyle/bg_key_%1_%2.png")
                                          .arg(QLatin1String(up ? "up" : "down"), QLatin1String(colourName))));
}

void keypad::refreshKey(unsigned key)
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    setKeyColor(console->getLedColorCache(key), buttonOfKey(int(key)));
    setOledText(console->getOledTextCache(key), int(key));
}

void keypad::setKeyLedColor(int key, Model::QzLedColor colour)
{
    setKeyColor(colour, buttonOfKey(key));
}

void keypad::setKeyOledText(int key, const QString& text)
{
    setOledText(text, key);
}

void keypad::retranslateUi()
{
    ui->retranslateUi(this);
    for (MODETYPE type : {SCREEN_MODE, LAYER_MODE, INPUT_MODE, MIXPRESET_MODE})
        updateKeys(type);
    refreshKey(LAYER_EDIT_RESERVE01);
    refreshKey(LAYER_EDIT_RESERVE02);
}

void keypad::refreshAll()
{
    connectDeviceSignals();
    updateScreenKeys();
    updateLayerKeys();
    updateInputKeys();
    updateMixPresetKeys();
    refreshKey(LAYER_EDIT_RESERVE01);
    refreshKey(LAYER_EDIT_RESERVE02);
    slot_screenChanged();
    if (m_modeType != NO_MODE)
        showTiles(m_modeType);
}

QVector<QWidget*> keypad::bandWidgets(MODETYPE type) const
{
    for (const auto& band : m_bandMap) {
        if (band.second.first == type)
            return band.second.second;
    }
    return {};
}

void keypad::setGroupSelected(const QVector<QWidget*>& widgets, bool selected)
{
    if (widgets.isEmpty())
        return;
    for (int i = 0; i < widgets.size() - 1; ++i)
        widgets[i]->setDisabled(selected);
    QWidget* frame = widgets.last();
    frame->setProperty("checked", selected);
    frame->style()->unpolish(frame);
    frame->style()->polish(frame);
    frame->update();
}

bool keypad::isVirtualConsolePageCurrent()
{
    if (!(Core::ModeManager::currentMode() == "Custel"))
        return false;
    Custel::CustelModeManager* section = Custel::CustelModeManager::instance();
    return section && section->currentMode() == "Vantrel";
}

bool keypad::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto band = m_bandMap.find(qobject_cast<QFrame*>(watched));
    if (band == m_bandMap.end())
        return false;
    m_bandChosen = true;
    const MODETYPE type = band->second.first;
    setGroupSelected(band->second.second, true);
    if (m_modeType != type)
        showTiles(type);
    const QVector<QWidget*> previous = bandWidgets(m_modeType);
    if (!previous.isEmpty() && type != m_modeType)
        setGroupSelected(previous, false);
    m_modeType = type;
    return false;
}

void keypad::connectKeyButtons()
{
    connect(ui->prevToolButton, &QToolButton::clicked, ui->frame_3, &Korvo::Utils::FlickrFrame::scrollPrev);
    connect(ui->nextToolButton, &QToolButton::clicked, ui->frame_3, &Korvo::Utils::FlickrFrame::scrollNext);
    for (const auto& entry : m_keyButtons) {
        Korvo::Widgets::QzDropButton* button = entry.second;
        connect(button, &QToolButton::pressed, this, [this, button] { slot_buttonPressed(button); });
        connect(button, &QToolButton::released, this, [this, button] { slot_buttonReleased(button); });
        const unsigned key = unsigned(entry.first);
        connect(button, &Korvo::Widgets::QzDropButton::signal_swapKey, this,
                [this, key](const QString& text) { bindDroppedItem(key, text); });
    }
}

void keypad::connectConsoleSignals()
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    connect(console, &Gulvar::CommandManager::signal_updateKeyPanel, this, &keypad::slot_updateKeyPanel);
    connect(console, &Gulvar::CommandManager::signal_pageLedChanged, this, &keypad::slot_pageLedChanged);
    connect(console, &Gulvar::CommandManager::signal_pageOledTextChanged, this, &keypad::slot_pageOledTextChanged);
    connect(console, &Gulvar::CommandManager::singal_keyPressed, this, &keypad::slot_ECKeyClicked, Qt::QueuedConnection);
    QzObject* qz = QzObject::instance();
    connect(qz, &QzObject::signal_qzFtbEnableChanged, this, &keypad::slot_FtbEnableChanged);
    connect(qz, &QzObject::signal_softwareFtbEnableChanged, this, &keypad::slot_FtbEnableChanged);
    connect(qz, &QzObject::signal_softwarefreezePGMEnableChanged, this, &keypad::slot_softwarefreezePGMEnableChanged);
    connect(qz, &QzObject::signal_qzfreezePGMEnableChanged, this, &keypad::slot_softwarefreezePGMEnableChanged);
    Model::object_brige* hub = Model::object_brige::instance();
    connect(hub, &Model::object_brige::signal_layerClearAll, this, &keypad::slot_layerClearAll);
    connect(hub, &Model::object_brige::signal_notifyUpdateLayer, this, &keypad::slot_notifyUpdateLayer);
}

void keypad::connectDeviceSignals()
{
    const std::shared_ptr<Model::Device> device = activeDevice();
    if (!device)
        return;
    disconnectDeviceSignals();
    Model::object_brige* hub = Model::object_brige::instance();
    m_hubConnections << connect(hub, &Model::object_brige::signal_deviceChanged, this, &keypad::slot_deviceChanged)
                     << connect(hub, &Model::object_brige::signal_setActiveScreen, this, &keypad::slot_screenChanged);
    Model::Device* d = device.get();
    m_deviceConnections
        << connect(d, &Model::Device::signal_ScreenAdded, this, &keypad::slot_addScreen)
        << connect(d, &Model::Device::signal_ScreenRemoved, this,
                   [this](std::shared_ptr<Model::Screen> screen) { removeTile(screen.get()); })
        << connect(d, &Model::Device::signal_InputAdded, this, &keypad::slot_addInput)
        << connect(d, &Model::Device::signal_InputRemoved, this, [this](Model::Input* input) { removeTile(input); })
        << connect(d, &Model::Device::signal_presetAdded, this, &keypad::slot_addPreset)
        << connect(d, &Model::Device::signal_presetAboutToRemove, this, &keypad::slot_removePreset);
}

// Cuts exactly what connectDeviceSignals made, to whichever device was active then.
void keypad::disconnectDeviceSignals()
{
    for (const QMetaObject::Connection& c : qAsConst(m_deviceConnections))
        disconnect(c);
    m_deviceConnections.clear();
    for (const QMetaObject::Connection& c : qAsConst(m_hubConnections))
        disconnect(c);
    m_hubConnections.clear();
}

void keypad::slot_deviceChanged()
{
    if (!isVirtualConsolePageCurrent())
        return;
    if (activeDevice()) {
        disconnectDeviceSignals();
        connectDeviceSignals();
        return;
    }
    // The device that went is let go of; the hub is still heard for the next one.
    for (const QMetaObject::Connection& c : qAsConst(m_deviceConnections))
        disconnect(c);
    m_deviceConnections.clear();
    ui->frame_3->clear();
    const QVector<QWidget*> band = bandWidgets(m_modeType);
    if (!band.isEmpty())
        setGroupSelected(band, false);
    m_modeType = NO_MODE;
    slot_FtbEnableChanged(false);
    slot_softwarefreezePGMEnableChanged(false);
}

void keypad::slot_screenChanged()
{
    if (!isVirtualConsolePageCurrent())
        return;
    const std::shared_ptr<Model::Screen> screen = Model::object_brige::instance()->activeScreen();
    if (!screen) {
        slot_FtbEnableChanged(false);
        return;
    }
    // Only the active screen's layers reach the strip: the connections to the screen
    // followed before go.
    for (const QMetaObject::Connection& c : qAsConst(m_screenConnections))
        disconnect(c);
    m_screenConnections.clear();
    m_screenConnections << connect(screen.get(), &Model::Screen::signal_PVWBind, this, &keypad::slot_addLayer)
                        << connect(screen.get(), &Model::Screen::signal_PVWRemoved, this, &keypad::slot_removeLayer);
    slot_FtbEnableChanged(screen->getFtbEnable());
    slot_softwarefreezePGMEnableChanged(screen->isPGMFrozen());
    if (m_modeType == LAYER_MODE)
        showTiles(LAYER_MODE);
}

void keypad::slot_addScreen(std::shared_ptr<Model::Screen> screen)
{
    if (isVirtualConsolePageCurrent() && screen && m_modeType == SCREEN_MODE)
        addScreenTile(screen);
}

void keypad::slot_addLayer(std::weak_ptr<Model::Layer> layer)
{
    const std::shared_ptr<Model::Layer> live = layer.lock();
    if (live && m_modeType == LAYER_MODE)
        addLayerTile(live);
}

void keypad::slot_addInput(Model::weak_RInput input)
{
    if (!isVirtualConsolePageCurrent() || !input.data() || m_modeType != INPUT_MODE)
        return;
    addInputTile(input);
    connect(input.data(), &Model::IOProperty::signal_ModelChanged, this, [this, input] { inputModelChanged(input); });
}

void keypad::slot_addPreset(std::shared_ptr<Model::Preset> preset)
{
    if (!isVirtualConsolePageCurrent() || !preset || m_modeType != MIXPRESET_MODE)
        return;
    addPresetTile(preset);
    // Weak: the preset's own connection must not keep it alive.
    const std::weak_ptr<Model::Preset> weak = preset;
    connect(preset.get(), &Model::Preset::signal_ModelChanged, this, [this, weak] {
        if (const auto live = weak.lock())
            slot_presetModelChanged(live);
    });
}

void keypad::inputModelChanged(const Model::weak_RInput& input)
{
    Model::Input* in = input.data();
    if (!in || !isInputExit(in))
        return;
    Korvo::Utils::FlickrItem* tile = findTile(QString(), "InputKeyNo", in->getKeyNo());
    if (tile && tile->text().isEmpty() && !in->getName().isEmpty())
        tile->setText(in->getName());
}

void keypad::slot_presetModelChanged(std::shared_ptr<Model::Preset> preset)
{
    if (!preset || !isVirtualConsolePageCurrent() || !isPresetExit(preset))
        return;
    Korvo::Utils::FlickrItem* tile = findTile(QString(), "PresetKeyNo", preset->getKeyNo());
    if (tile && tile->text().isEmpty() && !preset->getOledText().isEmpty())
        tile->setText(preset->getOledText());
}

void keypad::slot_removeLayer(std::shared_ptr<Model::Layer> layer)
{
    if (layer)
        removeTile(layer.get());
}

void keypad::slot_removePreset(std::shared_ptr<Model::Preset> preset)
{
    removeTile(preset.get());
}

void keypad::slot_layerClearAll()
{
    if (isVirtualConsolePageCurrent() && m_modeType == LAYER_MODE)
        showTiles(LAYER_MODE);
}

void keypad::slot_notifyUpdateLayer(const std::vector<std::shared_ptr<Model::Screen>>&, int)
{
    slot_layerClearAll();
}

void keypad::slot_FtbEnableChanged(bool enable)
{
    if (QWidget* key = buttonOfKey(FTB))
        setKeyColor(enable ? Model::Led_Green : Model::Led_White, key);
}

void keypad::slot_softwarefreezePGMEnableChanged(bool enable)
{
    if (QWidget* key = buttonOfKey(FREEZE_PGM))
        setKeyColor(enable ? Model::Led_Red : Model::Led_White, key);
}

void keypad::showKey(unsigned key, QToolButton* button)
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    const Model::QzLedColor colour = console->getLedColorCache(key);
    setKeyColor(colour, button);
    const auto page = m_pageKeys.find(key_e(key));
    const unsigned textKey = page == m_pageKeys.end() ? key : unsigned(page->second);
    setOledText(console->getOledTextCache(textKey), int(key));
    if (page != m_pageKeys.end())
        setPageKeyColor(colour, int(key));
}

void keypad::slot_buttonPressed(QToolButton* button)
{
    qDebug() << Q_FUNC_INFO << unsigned(keyOf(button));
    const unsigned key = keyOfButton(button);
    // The load key has no console action from the replica.
    if (key == PRESET_EDIT_LOAD)
        return;
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setIsVirtualConsoleMode(true);
    console->setJumpInterfaceEnable(false);
    console->dispatcher(key);
    console->setJumpInterfaceEnable(true);
    showKey(key, button);
}

void keypad::slot_buttonReleased(QToolButton* button)
{
    qDebug() << Q_FUNC_INFO << unsigned(keyOf(button));
    const unsigned key = keyOfButton(button);
    // The load key's press is never sent, so neither is its release.
    if (key == PRESET_EDIT_LOAD)
        return;
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setJumpInterfaceEnable(false);
    console->dispatcher(key + 256);
    console->setJumpInterfaceEnable(true);
    console->setIsVirtualConsoleMode(false);
    showKey(key, button);
}

void keypad::slot_ECKeyClicked(uint key)
{
    for (key_e k : m_functionKeys) {
        if (unsigned(k) == key) {
            refreshKey(key);
            return;
        }
    }
}

void keypad::slot_pageLedChanged(uint key, bool release)
{
    if (!isVirtualConsolePageCurrent())
        return;
    setPageKeyColor(release ? Model::Led_White : Model::Led_Green, int(key));
}

void keypad::slot_pageOledTextChanged(uint key, const QString& text)
{
    setOledText(text, int(key));
}

void keypad::slot_updateKeyPanel(const QString& command)
{
    if (!isVirtualConsolePageCurrent())
        return;
    updateKeys(findModeTypeByEntry(command));
}

void keypad::updateKeys(MODETYPE type)
{
    switch (type) {
    case SCREEN_MODE:
        updateScreenKeys();
        break;
    case LAYER_MODE:
        updateLayerKeys();
        break;
    case INPUT_MODE:
        updateInputKeys();
        break;
    case MIXPRESET_MODE:
        updateMixPresetKeys();
        break;
    case NO_MODE:
        break;
    }
}

void keypad::updateScreenKeys()
{
    QList<const Model::ECCommandItem*> candidates;
    if (const auto device = activeDevice()) {
        for (const auto& screen : device->getScreens())
            candidates << screen.get();
    }
    updateBandKeys(SCREEN_MODE, candidates);
}

void keypad::updateLayerKeys()
{
    QList<const Model::ECCommandItem*> candidates;
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (activeDevice() && screen) {
        for (const auto& layer : screen->getPVWLayers())
            candidates << layer.get();
    }
    updateBandKeys(LAYER_MODE, candidates);
}

void keypad::updateInputKeys()
{
    QList<const Model::ECCommandItem*> candidates;
    if (const auto device = activeDevice()) {
        for (const auto& ref : device->getInputs()) {
            if (Model::Input* input = ref.data())
                candidates << input;
        }
    }
    updateBandKeys(INPUT_MODE, candidates);
}

// The desktop's presets and the media programs share the preset keys: the console
// layer's merged list says what each key shows.
void keypad::updateMixPresetKeys()
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    const unsigned page = unsigned(console->page(QLatin1String(s_commands[MIXPRESET_MODE])));
    Gulvar::MixPresetCommand* mix = console->mixPresetCommand();
    const auto itemAt = [mix](const QList<Model::ECCommandItem>& items, const KeyPage& pair) -> const Model::ECCommandItem* {
        for (const Model::ECCommandItem& item : items) {
            if (item.getECKeyPageList().contains(pair))
                return &item;
        }
        return nullptr;
    };
    QList<Model::ECCommandItem> items = mix ? mix->updateList() : QList<Model::ECCommandItem>();
    for (unsigned key : Gulvar::PresetCommand::Keys) {
        const Model::ECCommandItem* item = itemAt(items, KeyPage(page, key));
        setKeyLedColor(int(key), item ? item->getLedColor() : Model::Led_White);
    }
    items = mix ? mix->updateList() : QList<Model::ECCommandItem>();
    for (unsigned key : Gulvar::PresetCommand::Keys) {
        const Model::ECCommandItem* item = itemAt(items, KeyPage(page, key));
        setKeyOledText(int(key), item ? item->getOledText() : QString());
    }
    showPageText(MIXPRESET_MODE);
}

void keypad::updateBandKeys(MODETYPE type, const QList<const Model::ECCommandItem*>& candidates)
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    const QString command = QLatin1String(s_commands[type]);
    const unsigned page = unsigned(console->page(command));
    for (unsigned key : console->getKeyPadList(command)) {
        QWidget* button = buttonOfKey(int(key));
        if (!button)
            continue;
        const auto bound = std::find_if(candidates.begin(), candidates.end(), [&](const Model::ECCommandItem* c) {
            return c->isBindKeyPad(KeyPage(page, key));
        });
        setKeyColor(bound == candidates.end() ? Model::Led_White : (*bound)->getLedColor(), button);
        setOledText(bound == candidates.end() ? QString() : (*bound)->getOledText(), int(key));
    }
    showPageText(type);
}

void keypad::showPageText(MODETYPE type)
{
    const int page = Gulvar::CommandManager::instance()->page(QLatin1String(s_commands[type]));
    setKeyOledText(s_pageTextKeys[type], QCoreApplication::translate("Model", "Page %1").arg(page + 1));
}

void keypad::showTiles(MODETYPE type)
{
    const std::shared_ptr<Model::Device> device = activeDevice();
    if (!device)
        return;
    ui->frame_3->clear();
    switch (type) {
    case SCREEN_MODE:
        for (const auto& screen : device->getScreens())
            addScreenTile(screen);
        break;
    case LAYER_MODE:
        if (const auto screen = Model::object_brige::instance()->activeScreen()) {
            for (const auto& layer : screen->getPVWLayers())
                addLayerTile(layer);
        }
        break;
    case INPUT_MODE:
        for (const auto& ref : device->getInputs())
            addInputTile(ref);
        break;
    case MIXPRESET_MODE:
        for (const auto& preset : device->getPresets())
            addPresetTile(preset);
        break;
    case NO_MODE:
        break;
    }
}

void keypad::addScreenTile(const std::shared_ptr<Model::Screen>& screen)
{
    if (m_bandChosen && screen && !isScreenExit(screen))
        addTile(QStringLiteral("ScreenCommand"), "ScreenKeyNo", screen->getKeyNo(), screen->getName());
}

void keypad::addLayerTile(const std::shared_ptr<Model::Layer>& layer)
{
    if (m_bandChosen && layer && layer->getSceneType() == Model::Layer::PVWScene && !isLayerExit(layer))
        addTile(QStringLiteral("LayerCommand"), "LayerKeyNo", layer->getKeyNo(), layer->getName());
}

void keypad::addInputTile(const Model::weak_RInput& input)
{
    Model::Input* in = input.data();
    if (m_bandChosen && in && !isInputExit(in))
        addTile(QStringLiteral("InputCommand"), "InputKeyNo", in->getKeyNo(), in->getName());
}

// Preset key numbers are 16-bit: each preset gets its own tile.
void keypad::addPresetTile(const std::shared_ptr<Model::Preset>& preset)
{
    if (m_bandChosen && preset && !isPresetExit(preset))
        addTile(QStringLiteral("MixPresetCommand"), "PresetKeyNo", preset->getKeyNo(), preset->getPresetName());
}

bool keypad::isScreenExit(const std::shared_ptr<Model::Screen>& screen) const
{
    return screen && findTile(QString(), "ScreenKeyNo", screen->getKeyNo());
}

bool keypad::isLayerExit(const std::shared_ptr<Model::Layer>& layer) const
{
    return layer && findTile(QStringLiteral("LayerCommand"), "LayerKeyNo", layer->getKeyNo());
}

bool keypad::isInputExit(const Model::Input* input) const
{
    return input && findTile(QString(), "InputKeyNo", input->getKeyNo());
}

bool keypad::isPresetExit(const std::shared_ptr<Model::Preset>& preset) const
{
    return preset && findTile(QString(), "PresetKeyNo", preset->getKeyNo());
}

bool keypad::removeTile(Model::ECCommandItem* item)
{
    if (!item || !isVirtualConsolePageCurrent())
        return false;
    const struct
    {
        const char* entry;
        const char* keyProperty;
        int keyNo;
    } kinds[] = {
        {"ScreenCommand", "ScreenKeyNo", dynamic_cast<Model::Screen*>(item) ? dynamic_cast<Model::Screen*>(item)->getKeyNo() : -1},
        {"LayerCommand", "LayerKeyNo", dynamic_cast<Model::Layer*>(item) ? dynamic_cast<Model::Layer*>(item)->getKeyNo() : -1},
        {"InputCommand", "InputKeyNo", dynamic_cast<Model::Input*>(item) ? dynamic_cast<Model::Input*>(item)->getKeyNo() : -1},
        {"MixPresetCommand", "PresetKeyNo",
         dynamic_cast<Model::Preset*>(item) ? dynamic_cast<Model::Preset*>(item)->getKeyNo() : -1},
    };
    for (const auto& kind : kinds) {
        if (kind.keyNo < 0)
            continue;
        if (Korvo::Utils::FlickrItem* tile = findTile(QLatin1String(kind.entry), kind.keyProperty, kind.keyNo))
            return ui->frame_3->removeItem(tile);
    }
    return false;
}

void keypad::bindDroppedItem(unsigned key, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    // A number that is none reads as 0, as the console's own parsing does.
    bindCommandToKey(parts[0], key, parts[1].toUInt());
}

void keypad::bindCommandToKey(const QString& command, unsigned key, unsigned number)
{
    if (!activeDevice())
        return;
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    const KeyPage pair(unsigned(console->page(command)), key);
    switch (findModeTypeByEntry(command)) {
    case SCREEN_MODE:
        bindScreenToKey(pair, number);
        break;
    case LAYER_MODE:
        bindLayerToKey(pair, number);
        break;
    case INPUT_MODE:
        bindInputToKey(pair, number);
        break;
    case MIXPRESET_MODE:
        bindMixPresetToKey(pair, number);
        break;
    case NO_MODE:
        break;
    }
    console->updateKeyPad(command, true);
}

void keypad::bindScreenToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto screens = device->getScreens();
    std::vector<Candidate> candidates;
    for (const auto& screen : screens)
        candidates.push_back(candidate(screen, pair, [](const auto& s, bool add, const any& value) {
            return Tarvik::ScreenControl(s).updateModelData(
                {{add ? Model::Screen::KeyPageAdd : Model::Screen::KeyPageRemove, value}});
        }));
    const int bound = moveBinding(candidates, number);
    if (bound >= 0)
        Model::object_brige::instance()->setActivedScreen(screens[size_t(bound)]);
}

void keypad::bindLayerToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!activeDevice() || !screen)
        return;
    std::vector<Candidate> candidates;
    for (const auto& layer : screen->getLayers())
        candidates.push_back(candidate(layer, pair, [](const auto& l, bool add, const any& value) {
            return Tarvik::LayerControl(l).updateLayerData(
                {{add ? Model::Layer::KeyPageAdd : Model::Layer::KeyPageRemove, value}});
        }));
    moveBinding(candidates, number);
}

void keypad::bindInputToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto device = activeDevice();
    if (!device)
        return;
    std::vector<Candidate> candidates;
    for (const auto& ref : device->getInputs()) {
        if (Model::Input* input = ref.data())
            candidates.push_back(candidate(input, pair, [](Model::Input* i, bool add, const any& value) {
                return Tarvik::InputControl(i).updateGernalProperty(
                    {{add ? Model::Input::KeyPageAdd : Model::Input::KeyPageRemove, value}});
            }));
    }
    moveBinding(candidates, number);
}

void keypad::bindMixPresetToKey(const QPair<unsigned, unsigned>& pair, unsigned number)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto presets = device->getPresets();
    std::vector<Candidate> candidates;
    for (const auto& preset : presets)
        candidates.push_back(candidate(preset, pair, [](const auto& p, bool add, const any& value) {
            return Tarvik::PresetControl(p).updatePresetInfo(
                {{add ? Model::Preset::KeyPageAdd : Model::Preset::KeyPageRemove, value}});
        }));
    const int bound = moveBinding(candidates, number);
    if (bound >= 0)
        Model::object_brige::instance()->setActivedPreset(presets[size_t(bound)]);
}

QList<QWidget*> keypad::tiles() const
{
    QList<QWidget*> out;
    for (Korvo::Utils::FlickrItem* item : ui->frame_3->items())
        out.append(item);
    return out;
}

// Tiles are told apart by key number (and the command, where given); only the strip's
// command tiles count.
Korvo::Utils::FlickrItem* keypad::findTile(const QString& entry, const char* keyProperty, int keyNo) const
{
    for (Korvo::Utils::FlickrItem* item : ui->frame_3->items()) {
        if (!QzFlickrItem::staticMetaObject.cast(item))
            continue;
        if (!entry.isEmpty() && item->property("Entry").toString() != entry)
            continue;
        bool ok = false;
        const int value = item->property(keyProperty).toInt(&ok);
        if (ok && value == keyNo)
            return item;
    }
    return nullptr;
}

void keypad::addTile(const QString& entry, const char* keyProperty, int keyNo, const QString& name)
{
    auto* tile = new QzFlickrItem;
    tile->setText(name);
    tile->setProperty(keyProperty, keyNo);
    tile->setProperty("Entry", entry);
    tile->setAttribute(Qt::WA_AcceptTouchEvents);
    ui->frame_3->addItem(tile);
}

} // namespace Internal
} // namespace Vantrel
