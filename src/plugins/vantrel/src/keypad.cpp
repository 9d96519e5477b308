// The on-screen keypad: its construction, the key and OLED tables, key colours and texts,
// and its connections to the console and the device.
#include <vantrel/keypad.h>

#include "keypadparts.h"
#include "ui_keypad.h"

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>
#include <gulvar/qzobject.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/pressgesture.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/textticker.h>
#include <korvowidgets/theming.h>
#include <model/device.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>
#include <tarvik/presetcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkutils/filereader.h>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaEnum>
#include <QStyle>
#include <QtDebug>

#include <functional>
#include <memory>

namespace Vantrel {
namespace Internal {

using KeypadParts::activeDevice;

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
    // Setting the sheet has already polished the form's widgets, so each widget whose look
    // the sheet keys on a property is polished again once it carries the property.
    const auto mark = [](std::initializer_list<QWidget*> widgets, const char* property) {
        for (QWidget* w : widgets) {
            w->setProperty(property, true);
            w->style()->unpolish(w);
            w->style()->polish(w);
        }
    };
    mark({ui->label_2, ui->label_4, ui->label_6, ui->label_8}, "tabLabel");
    mark({ui->label_3, ui->label_5, ui->label_7, ui->label_9}, "emptyLabel");
    mark({ui->prevToolButton}, "leftArrow");
    mark({ui->nextToolButton}, "rightArrow");
    mark({ui->toolButton_331, ui->toolButton_243, ui->toolButton_268, ui->toolButton_464, ui->toolButton_481},
         "NoBackground");
    mark({ui->toolButton_313, ui->toolButton_314}, "yellowImage");
    mark({ui->toolButton_223, ui->toolButton_225}, "redImage");
    mark({ui->toolButton_224, ui->toolButton_226}, "greenImage");
    mark({ui->scrollAreaWidgetContents}, "background");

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
        // One key press and one release per use of the key, however the mouse slides.
        Korvo::Widgets::connectPressGesture(
            button, this, [this, button] { slot_buttonPressed(button); }, [this, button] { slot_buttonReleased(button); });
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

} // namespace Internal
} // namespace Vantrel
