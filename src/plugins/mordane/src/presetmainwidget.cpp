/*
 * Shows the preset keys as a scrolling grid and turns presses on them into saving, covering,
 * clearing, renaming and recalling presets on the active device. m_presets records which key shows
 * which preset, and m_curKey which key is selected, -1 for none; save, clear and recall act on
 * that selected key. Requests go out through the Tarvik controllers, while the device's added and
 * about-to-remove signals bring the result back to the keys. initPresets squares the page with the
 * device each time the page is entered, or when the device changes while it is open, and so
 * catches up on removals missed while away.
 */
#include <mordane/presetmainwidget.h>

#include "presetfunctionwidget.h"
#include <mordane/presetwidgetitem.h>

#include "mordanetheme.h"

#include <coreplugin/icore.h>
#include <gulvar/commandmanager.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/presetcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkutils/flowlayout.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using Zelk::Widgets::FramelessMessageBox;

namespace Mordane {

namespace {
// The one shared page. It is built on the first request and reset to null by
// destroyPresetMainWindow or by the destructor, so that a later request builds a new page instead
// of using a dead pointer.
PresetMainWidget* s_page = nullptr;
const char kKeyPadCommand[] = "MixPresetCommand";

// Falls back to page 0 when there is no command manager.
int keyPadPage()
{
    auto* manager = Gulvar::CommandManager::instance();
    return manager ? manager->page(QLatin1String(kKeyPadCommand)) : 0;
}
} // namespace

PresetMainWidget* PresetMainWidget::getPresetMainWindow()
{
    if (!s_page)
        s_page = new PresetMainWidget(nullptr);
    return s_page;
}

void PresetMainWidget::destroyPresetMainWindow()
{
    PresetMainWidget* page = s_page;
    // Cleared before the delete, so that a request arriving during the teardown cannot be handed
    // the dying page.
    s_page = nullptr;
    if (page) {
        page->setParent(nullptr);
        delete page;
    }
}

PresetMainWidget::PresetMainWidget(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    grabGesture(Qt::TapAndHoldGesture);
    qApp->setProperty("TouchMouse", false);
    // The order matters: createConnections walks m_keys and uses the buttons, the button group and
    // the scroll bar, all of which createWidgets makes.
    createWidgets();
    createConnections();
    setProperty("presetmainwidget", true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Internal::themeSheet());
    // A preset of the page's own that serves as a carrier for a key number. setCurSelectPreset
    // sends it out to tell listeners which key is selected, even when that key holds no preset.
    m_selection = std::make_shared<Model::Preset>();
    m_selection->setKeyNo(1);
    setCurSelItem(-1);
    retranslateUi();
}

// The keys and the waiting dialog are children of this widget. Deleting them here takes them off
// Qt's child list, so the base destructor does not delete them a second time. s_page is reset too,
// for the case where the page is deleted by something other than destroyPresetMainWindow.
PresetMainWidget::~PresetMainWidget()
{
    for (auto& entry : m_keys)
        delete entry.second;
    m_keys.clear();
    delete m_waiting;
    m_presets.clear();
    if (s_page == this)
        s_page = nullptr;
}

// Stacks three parts: the scrolling key area, the row with the two scroll buttons and the row with
// the four function buttons. The keys are made near the end, because createKeys needs both m_flow
// and m_group.
void PresetMainWidget::createWidgets()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setAttribute(Qt::WA_AcceptTouchEvents);
    // This is the distance one press of a scroll button covers: slot_ScrollDown and slot_ScrollUp
    // move by singleStep.
    m_scrollArea->verticalScrollBar()->setSingleStep(200);
    m_scrollArea->setContentsMargins(0, -30, 0, 0);
    auto* keysFrame = new QFrame;
    keysFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_flow = new Zelk::Utils::FlowLayout(keysFrame, 0, 15, 15);
    m_flow->setContentsMargins(10, 0, 10, 80);
    m_scrollArea->setWidget(keysFrame);
    m_scrollArea->viewport()->installEventFilter(this);
    auto* scrollBox = new QVBoxLayout;
    scrollBox->setContentsMargins(0, 0, 0, 0);
    scrollBox->setSpacing(0);
    scrollBox->addWidget(m_scrollArea);

    auto* scrollFrame = new QFrame(this);
    scrollFrame->setFixedHeight(60);
    auto* scrollRow = new QHBoxLayout(scrollFrame);
    scrollRow->setContentsMargins(0, 10, 0, 10);
    scrollRow->setSpacing(0);
    m_scrollDown = new QToolButton(scrollFrame);
    m_scrollDown->setProperty("ScrollButtonDown", true);
    m_scrollUp = new QToolButton(scrollFrame);
    m_scrollUp->setProperty("ScrollButtonUp", true);
    for (QToolButton* button : {m_scrollDown, m_scrollUp}) {
        button->setIconSize(QSize(100, 60));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    scrollRow->addStretch();
    scrollRow->addWidget(m_scrollDown);
    scrollRow->addSpacing(30);
    scrollRow->addWidget(m_scrollUp);
    scrollRow->addStretch();

    auto* funFrame = new QFrame(this);
    funFrame->setFixedHeight(80);
    funFrame->setProperty("presetfunframe", true);
    auto* funRow = new QHBoxLayout(funFrame);
    funRow->setContentsMargins(0, 0, 0, 0);
    m_savePGM = new QPushButton(funFrame);
    m_savePGM->setProperty("presetbuttonsavepgm", true);
    m_savePVW = new QPushButton(funFrame);
    m_savePVW->setProperty("presetbuttonsavepvw", true);
    m_clear = new QPushButton(funFrame);
    m_clear->setProperty("presetbutton", true);
    m_clearAll = new QPushButton(funFrame);
    m_clearAll->setProperty("presetbutton", true);
    funRow->addStretch();
    for (QPushButton* button : {m_savePGM, m_savePVW, m_clear, m_clearAll}) {
        button->setAutoDefault(false);
        funRow->addWidget(button, 0, Qt::AlignVCenter);
        funRow->addStretch();
    }

    setEnableUi(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(scrollBox);
    layout->addWidget(scrollFrame);
    layout->addWidget(funFrame);

    m_group = new QButtonGroup(this);
    // The group serves to deliver the key number of a click. Which key is selected is kept in
    // m_curKey, so the group must not enforce a checked button of its own.
    m_group->setExclusive(false);
    createKeys();
    // The argument means "disable", so false enables. The earlier call ran while m_keys was still
    // empty and could reach the function buttons alone; this one covers the new keys as well.
    setEnableUi(false);
    changeUpAndDownEnabled(m_scrollArea->verticalScrollBar());
}

// Fills the grid once; a second call leaves the existing keys alone, so pointers and connections
// to them stay valid.
void PresetMainWidget::createKeys()
{
    if (!m_keys.empty())
        return;
    for (int p = 0; p < m_pages; ++p) {
        for (int j = 1; j <= m_keysPerPage; ++j) {
            // Pages count from 0 and keys from 1, without gaps between pages. With 10 keys per
            // page, for example, page 1 and j = 3 give key 13. The same number is the index in
            // m_keys, the id in m_group and the key number of the preset shown there.
            const int n = m_keysPerPage * p + j;
            auto* key = new PresetWidgetItem(this);
            key->setAutoDefault(false);
            key->setPresetIndex(n);
            key->setFlat(false);
            key->setHasPreset(false);
            m_flow->addWidget(key);
            m_group->addButton(key, n);
            m_keys[n] = key;
            key->setKeyValue(p, 0);
            key->setAttribute(Qt::WA_AcceptTouchEvents);
        }
    }
}

// Runs once, from the constructor, after the keys exist. Connections to the device itself are not
// made here but in initPresets, because the active device can change during the life of the page.
void PresetMainWidget::createConnections()
{
    connect(m_savePGM, &QPushButton::clicked, this, &PresetMainWidget::slot_ButtonSavePGM);
    connect(m_savePVW, &QPushButton::clicked, this, &PresetMainWidget::slot_ButtonSavePVW);
    connect(m_clear, &QPushButton::clicked, this, &PresetMainWidget::slot_ButtonClear);
    connect(m_clearAll, &QPushButton::clicked, this, &PresetMainWidget::slot_ButtonClearAll);
    // QButtonGroup overloads buttonClicked, and the string form picks the one with the id. Such a
    // connection is resolved at run time, so renaming the slot would still compile but break the
    // key clicks.
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(slot_ItemButtonClicked(int)));
    for (auto& entry : m_keys) {
        PresetWidgetItem* key = entry.second;
        // The save and clear signals of a key end in the same slots as the function buttons, and
        // those slots act on m_curKey, not on the key that sent the signal.
        connect(key, &PresetWidgetItem::sigal_SavePGM, this, &PresetMainWidget::slot_ButtonSavePGM);
        connect(key, &PresetWidgetItem::sigal_SavePVW, this, &PresetMainWidget::slot_ButtonSavePVW);
        connect(key, &PresetWidgetItem::sigal_Clear, this, &PresetMainWidget::slot_ButtonClear);
        connect(key, &PresetWidgetItem::sig_PresetSelectItem, this, &PresetMainWidget::slot_ItemPresetSelect,
                Qt::UniqueConnection);
        connect(key, &PresetWidgetItem::sig_PrestNameEdit, this, &PresetMainWidget::slot_EditPresetName,
                Qt::UniqueConnection);
        connect(key, &PresetWidgetItem::sig_PresetFunctionItem, this, &PresetMainWidget::slot_PresetFuncitonShow,
                Qt::UniqueConnection);
    }
    connect(m_scrollDown, &QToolButton::clicked, this, &PresetMainWidget::slot_ScrollDown);
    connect(m_scrollUp, &QToolButton::clicked, this, &PresetMainWidget::slot_ScrollUp);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &PresetMainWidget::slot_SliderMoved,
            Qt::UniqueConnection);
    if (auto* manager = Gulvar::CommandManager::instance())
        connect(manager, &Gulvar::CommandManager::signalShowMessageBox, this,
                &PresetMainWidget::slot_FramelessMessageBox, Qt::UniqueConnection);
    if (auto* hub = Model::object_brige::instance()) {
        connect(hub, &Model::object_brige::signal_SavePreset, this, &PresetMainWidget::slot_UpDataSavePreset,
                Qt::UniqueConnection);
        connect(hub, &Model::object_brige::signal_KeyPresetPage, this, &PresetMainWidget::slot_ChangePage);
        connect(hub, &Model::object_brige::signal_deviceChanged, this, &PresetMainWidget::slot_DeviceChange);
        qDebug() << "init preset select connect";
        // The page's own emit in setCurSelectPreset comes back through here as well. The second
        // argument, the load flag, is dropped: following a selection never recalls a preset on
        // this page.
        connect(hub, &Model::object_brige::signal_SelectPreset, this,
                [this](std::shared_ptr<Model::Preset> preset, bool) { slot_SelectPreset(preset); });
        connect(hub, &Model::object_brige::signal_coverPreset, this, &PresetMainWidget::slot_CoverPreset);
    }
}

// Needs the buttons and keys to exist, so the constructor calls it after createWidgets.
// PresetGridPage also forwards its own call to it.
void PresetMainWidget::retranslateUi()
{
    m_savePGM->setText(tr("Save PGM"));
    m_savePVW->setText(tr("Save PVW"));
    m_clear->setText(tr("Clear"));
    m_clearAll->setText(tr("Clear All"));
    for (auto& entry : m_keys)
        entry.second->retranslateUi();
}

void PresetMainWidget::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    // Deferred to the event loop, so that the host can finish placing and showing the grid before
    // the keys are filled.
    QTimer::singleShot(0, this, &PresetMainWidget::initPresets);
}

void PresetMainWidget::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
}

// Gives null for a number without a key, including the -1 that stands for "no selection", so
// callers can pass m_curKey unchecked and test the result.
PresetWidgetItem* PresetMainWidget::getItemWidget(int key) const
{
    const auto it = m_keys.find(key);
    return it == m_keys.end() ? nullptr : it->second;
}

// The key's preset as the active device holds it: a key may still show a preset removed
// while the page was away, until the page looks at the device again, and no operation of
// the page may reach the device with it.
std::shared_ptr<Model::Preset> PresetMainWidget::getItemPreset(int key) const
{
    // The remembered preset supplies just its key number; the object returned is the one the
    // device finds under that number now. The result is null when the key shows nothing, when
    // there is no active device, or when the device no longer has the preset.
    const auto it = m_presets.find(key);
    if (it == m_presets.end() || !it->second)
        return nullptr;
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    return device ? device->findPreset(it->second->getKeyNo()) : nullptr;
}

// Answers from what the page shows, without asking the device. It can therefore be true for a key
// whose getItemPreset is null, and code that goes on to use the preset must test that as well.
bool PresetMainWidget::findItemHasPreset(int key) const
{
    return m_presets.count(key) > 0;
}

void PresetMainWidget::removeItemPreset(int key)
{
    m_presets.erase(key);
}

QScrollBar* PresetMainWidget::verticalBar() const
{
    return m_scrollArea->verticalScrollBar();
}

// Ignores null, so the active preset cannot be unset through here. setCurSelectPreset, in
// contrast, passes on whatever it is given.
void PresetMainWidget::setActivePreset(const std::shared_ptr<Model::Preset>& preset)
{
    if (preset)
        if (auto* hub = Model::object_brige::instance())
            hub->setActivedPreset(preset);
}

// Sets the active preset before the signal goes out, so that listeners which ask the hub already
// see the new one. The load flag tells them whether the preset is to be recalled too; this page
// sends false, both for a plain selection and after its own recall.
void PresetMainWidget::setCurSelectPreset(const std::shared_ptr<Model::Preset>& preset, bool load)
{
    if (auto* hub = Model::object_brige::instance()) {
        hub->setActivedPreset(preset);
        emit hub->signal_SelectPreset(preset, load);
    }
}

// The aux mark follows the content: it is on exactly when the preset has at least one aux screen
// element. A null preset or key leaves the mark as it was.
void PresetMainWidget::setPresetWhetherPresenceAux(const std::shared_ptr<Model::Preset>& preset, PresetWidgetItem* key)
{
    if (preset && key)
        key->setAuxEnable(!preset->getAuxScreenElement().isEmpty());
}

// "Clear All" needs at least one preset on the page, and "Clear" needs one on the selected key.
// With m_curKey at -1 the lookup finds nothing, so "Clear" goes off too. To be called after each
// change to m_presets or m_curKey.
void PresetMainWidget::setClearAllButtonStatus()
{
    m_clearAll->setDisabled(m_presets.empty());
    m_clear->setDisabled(!findItemHasPreset(m_curKey));
}

void PresetMainWidget::setEnableUi(bool disable)
{
    for (auto& entry : m_keys)
        entry.second->setDisabled(disable);
    for (QPushButton* button : {m_savePGM, m_savePVW, m_clear, m_clearAll})
        button->setDisabled(disable);
    // Set after the loop, since "Clear" stays off without a selected key even when everything else
    // is enabled.
    m_clear->setDisabled(m_curKey < 0);
}

// Each scroll button is off at its own end of the range. When all keys fit, the maximum equals
// position 0 and both buttons are off.
void PresetMainWidget::changeUpAndDownEnabled(QScrollBar* bar)
{
    if (!bar)
        return;
    m_scrollUp->setEnabled(bar->sliderPosition() != 0);
    m_scrollDown->setEnabled(bar->sliderPosition() != bar->maximum());
}

// The one place that moves the selection look from one key to another. The previous key is reset
// first, while m_curKey still names it. A number without a key, such as -1, ends with nothing
// selected.
void PresetMainWidget::setCurSelItem(int key)
{
    if (m_curKey != -1) {
        if (PresetWidgetItem* previous = getItemWidget(m_curKey)) {
            qDebug() << "find previous select preset item" << m_curKey << ",ID:" << key;
            previous->setSelected(false);
            previous->setAutoDefault(false);
            previous->setDefault(false);
            previous->setEditNameStatus(true);
        }
    }
    PresetWidgetItem* item = getItemWidget(key);
    if (!item) {
        m_curKey = -1;
        qDebug() << "can not find select preset item" << key;
        // This path leaves before the button update at the end, so a caller that drops the
        // selection calls setClearAllButtonStatus itself or, as slot_DeviceChange does, schedules
        // initPresets, which calls it.
        return;
    }
    item->setAutoDefault(true);
    item->setDefault(true);
    item->setSelected(true);
    m_curKey = key;
    // Qt does not re-evaluate style sheet rules on its own when a property they depend on changes;
    // unpolish and polish force it.
    item->style()->unpolish(item);
    item->style()->polish(item);
    setClearAllButtonStatus();
}

// Called after a failed create. The key goes back to its empty look and out of m_presets, and
// m_curKey becomes -1, so the next save asks for a location first.
void PresetMainWidget::setCurSelItemClear(int key)
{
    if (PresetWidgetItem* item = getItemWidget(key)) {
        item->setHasPreset(false);
        item->setAutoDefault(false);
        item->setFlat(false);
        item->clearItem();
    }
    removeItemPreset(key);
    m_curKey = -1;
}

// Puts a key back to the state of one without a preset. It touches the look alone; the caller
// removes the entry from m_presets.
void PresetMainWidget::resetKey(PresetWidgetItem* key)
{
    key->setSelected(false);
    key->setHasPreset(false);
    key->setAutoDefault(false);
    key->setFlat(false);
    key->clearItem();
    key->setEditNameStatus(true);
    key->setAuxEnable(false);
}

// Brings the keys in line with the active device in two passes. The first goes over the keys
// already shown: presets gone from the device are reset, unchanged ones are kept and struck from
// the working list. The second fills the keys for whatever is left, new or changed. Say the page
// shows 3 and 7 and the device holds 3 and 5: key 7 is emptied, key 3 stays as it is if nothing
// about it changed, and key 5 is filled.
void PresetMainWidget::initPresets()
{
    auto* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    m_device = device;
    QList<std::shared_ptr<Model::Preset>> working;
    if (device) {
        working = device->getPresets();
        setDisabled(false);
        // With no screen selected yet, the device's first one is taken, so that a save has a
        // screen to work on.
        if (hub->selectedScreen().empty() && !device->getScreens().empty())
            hub->appendSelectedScreen(device->getScreens().front());
    } else {
        // Without a device the working list stays empty, so the first pass below empties the keys
        // still shown.
        setDisabled(true);
    }

    // A copy, because the loop erases from m_presets and assigns to it while it runs.
    const auto shown = m_presets;
    for (const auto& entry : shown) {
        const int k = entry.first;
        PresetWidgetItem* key = getItemWidget(k);
        if (!entry.second || !key)
            continue;
        key->setSelected(false);
        auto found = std::find_if(working.begin(), working.end(),
                                  [k](const std::shared_ptr<Model::Preset>& d) { return d && d->getKeyNo() == k; });
        if (found == working.end()) {
            if (key->getHasPreset())
                resetKey(key);
            m_presets.erase(k);
            continue;
        }
        // Copied out of the list, since the erase below invalidates the iterator.
        const std::shared_ptr<Model::Preset> d = *found;
        // Name, type and aux mark are what the key displays. If all three agree, the key needs no
        // new look and just takes over the device's current object. If one differs, the preset
        // stays in the working list and the second pass writes the key again.
        if (key->getHasPreset() && d->getPresetName() == key->getPresetName()
            && d->getPresetType() == key->getPresetType() && d->isAuxPreset() == key->isAux()) {
            m_presets[k] = d;
            working.erase(found);
        }
    }
    for (const std::shared_ptr<Model::Preset>& d : working) {
        if (!d)
            continue;
        PresetWidgetItem* key = getItemWidget(d->getKeyNo());
        // A preset whose number lies outside the grid has no key and is left out of m_presets.
        if (!key)
            continue;
        key->setPresetName(d->getPresetName());
        key->setPresetType(d->getPresetType());
        setPresetWhetherPresenceAux(d, key);
        key->setSelected(false);
        key->setHasPreset(true);
        key->setAutoDefault(false);
        key->setDefault(false);
        key->setFlat(true);
        key->setEditNameStatus(true);
        m_presets[d->getKeyNo()] = d;
    }
    // The selection is taken from the hub's active preset, not from the old m_curKey, so a choice
    // made elsewhere while the page was away shows up here.
    const std::shared_ptr<Model::Preset> active = hub ? hub->activedPreset() : nullptr;
    if (active) {
        qDebug() << "setCurSelItem:" << active->getKeyNo();
        setCurSelItem(active->getKeyNo());
    } else {
        setCurSelItem(-1);
    }
    if (device) {
        // This runs on each entry, often for the same device. Without the unique flag the
        // connections would pile up and one added preset would be handled several times.
        connect(device.get(), &Model::Device::signal_presetAdded, this, &PresetMainWidget::slot_presetAdded,
                Qt::UniqueConnection);
        connect(device.get(), &Model::Device::signal_presetAboutToRemove, this,
                &PresetMainWidget::slot_presetAboutToRemove, Qt::UniqueConnection);
    }
    // Repeated here because setCurSelItem leaves early when no key matches, and the buttons would
    // then keep the state of the previous content.
    setClearAllButtonStatus();
}

// Completes a save: createPreset does not mark the key as filled, this slot does once the device
// reports the new preset. It also runs while the page is away, so additions are recorded at once,
// and it selects the new preset's key.
void PresetMainWidget::slot_presetAdded(std::shared_ptr<Model::Preset> preset)
{
    qDebug() << Q_FUNC_INFO;
    if (!preset)
        return;
    const int k = preset->getKeyNo();
    PresetWidgetItem* key = getItemWidget(k);
    if (!key) {
        // No key has this number, so this call drops the current selection.
        setCurSelItem(k);
        return;
    }
    // Entered before the selection moves, because setCurSelItem works out from m_presets whether
    // "Clear" is available.
    m_presets[k] = preset;
    key->setPresetType(preset->getPresetType());
    setPresetWhetherPresenceAux(preset, key);
    key->setFlat(true);
    // The selection moves through setCurSelItem so that the previous key loses its look.
    setCurSelItem(k);
    key->setHasPreset(true);
    m_clear->setEnabled(true);
    setClearAllButtonStatus();
    setActivePreset(preset);
}

// Empties the key of a preset that is about to go. While the page is away nothing is done, and the
// key keeps its old look until initPresets runs on the next entry.
void PresetMainWidget::slot_presetAboutToRemove(std::shared_ptr<Model::Preset> preset)
{
    if (isLevave())
        return;
    qDebug() << Q_FUNC_INFO;
    if (!preset)
        return;
    const int k = preset->getKeyNo();
    PresetWidgetItem* key = getItemWidget(k);
    if (!key || !findItemHasPreset(k))
        return; // a preset the page does not show leaves the selection alone
    // Looked up on the device, which works because the signal comes before the removal.
    const std::shared_ptr<Model::Preset> shown = getItemPreset(k);
    if (!shown)
        return;
    // Sent while the preset can still be found, so that listeners can read it.
    if (auto* hub = Model::object_brige::instance())
        emit hub->signal_clearPreset(shown);
    // The entry goes first, so that the button update at the end counts what is really left. When
    // this was the last preset, "Clear All" goes off.
    removeItemPreset(k);
    if (m_curKey == k)
        setCurSelItem(-1);
    key->setSelected(false);
    key->setHasPreset(false);
    key->setFlat(false);
    key->clearItem();
    key->setDefault(false);
    setClearAllButtonStatus();
}

// Follows a cover, also the page's own, since coverCurPreset emits the signal this slot listens
// to. It selects the key and updates its type and aux mark; m_presets needs no change, as the key
// number stays the same.
void PresetMainWidget::slot_CoverPreset(std::shared_ptr<Model::Preset> preset)
{
    if (!preset)
        return;
    const int k = preset->getKeyNo();
    setCurSelItem(k);
    if (PresetWidgetItem* key = getItemWidget(k)) {
        key->setPresetType(preset->getPresetType());
        setPresetWhetherPresenceAux(preset, key);
        setActivePreset(preset);
    }
}

// Follows a selection from any sender. The preset may be the page's own m_selection, so only its
// key number is relied on here.
void PresetMainWidget::slot_SelectPreset(std::shared_ptr<Model::Preset> preset)
{
    qDebug() << Q_FUNC_INFO;
    if (!preset) {
        qDebug() << "select preset is null";
        return;
    }
    qDebug() << "load preset setCurSelItem start" << preset->getKeyNo() << ",sender:" << sender();
    setCurSelItem(preset->getKeyNo());
    qDebug() << "setActivePreset start";
    setActivePreset(preset);
    qDebug() << "slot_SelectPreset end";
}

// Selects a key without recalling its preset, also while isAllowOperation would refuse an
// operation. The popup uses it to make its key the current one. The load flag is false for the
// same reason.
void PresetMainWidget::slot_ItemPresetSelect(int key)
{
    qDebug() << Q_FUNC_INFO << key;
    setCurSelItem(key);
    m_selection->setKeyNo(quint16(key));
    setCurSelectPreset(m_selection, false);
}

// The old selection is dropped at once, so that no operation can act on it before the deferred
// initPresets has read the new device. While the page is away nothing is needed, since enterWindow
// schedules the same refresh.
void PresetMainWidget::slot_DeviceChange()
{
    if (isLevave())
        return;
    setCurSelItem(-1);
    QTimer::singleShot(0, this, &PresetMainWidget::initPresets);
}

void PresetMainWidget::slot_ScrollDown()
{
    QScrollBar* bar = verticalBar();
    bar->setSliderDown(true);
    // Qt bounds the position to the bar's range, so the last step may be shorter: from 500 with a
    // maximum of 600, a step of 200 ends at 600 and the down button goes off.
    bar->setSliderPosition(bar->sliderPosition() + bar->singleStep());
    changeUpAndDownEnabled(bar);
}

void PresetMainWidget::slot_ScrollUp()
{
    QScrollBar* bar = verticalBar();
    bar->setSliderDown(true);
    // Stops at the top: from 150 a step of 200 would give -50, and 0 is used.
    bar->setSliderPosition(std::max(0, bar->sliderPosition() - bar->singleStep()));
    changeUpAndDownEnabled(bar);
}

// Covers moves that do not come from the two scroll buttons, such as dragging the content. The
// value is not needed, since the position is read from the bar.
void PresetMainWidget::slot_SliderMoved(int value)
{
    Q_UNUSED(value)
    changeUpAndDownEnabled(verticalBar());
}

// Scrolls to the first key of a page, with pages counted from 0: at 10 keys per page, page 2
// starts at key 21. A page that does not exist has no such key and leaves the view where it is.
void PresetMainWidget::slot_ChangePage(int page)
{
    if (isLevave())
        return;
    if (PresetWidgetItem* key = getItemWidget(m_keysPerPage * page + 1)) {
        // Measured against the scrolled content, not the visible part, so the result does not
        // depend on the current scroll position. The 15 taken off leave a gap above the row, the
        // same as the spacing of the flow layout; a negative result is bounded by the bar.
        const QPoint pos = key->mapTo(m_scrollArea->widget(), QPoint(0, 0));
        verticalBar()->setSliderPosition(pos.y() - 15);
    }
}

// Return and Enter end here, so that they do not travel up to the parent widget. The base handler
// is not called for any key.
void PresetMainWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

void PresetMainWidget::showEvent(QShowEvent* event)
{
    Core::PropertyPopupSubWidget::showEvent(event);
    // The scroll range can have changed while the page was hidden, so the scroll buttons are
    // worked out afresh.
    if (event->type() == QEvent::Show)
        changeUpAndDownEnabled(verticalBar());
}

void PresetMainWidget::mousePressEvent(QMouseEvent* event)
{
    Core::PropertyPopupSubWidget::mousePressEvent(event);
}

void PresetMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Core::PropertyPopupSubWidget::mouseReleaseEvent(event);
}

bool PresetMainWidget::eventFilter(QObject* watched, QEvent* event)
{
    return Core::PropertyPopupSubWidget::eventFilter(watched, event);
}

// ---- operations ----

void PresetMainWidget::showWaiting()
{
    // Made on first use and then kept. The destructor deletes it.
    if (!m_waiting)
        m_waiting = new Korvo::Widgets::WaitingDialog(this);
    m_waiting->showWaitingDialog(tr("Syncing device data , please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
}

// Does nothing when the dialog was never made, so callers may hide it without knowing whether the
// device was online and the dialog shown.
void PresetMainWidget::hideWaiting()
{
    if (m_waiting)
        m_waiting->hideWaitingDialog();
}

void PresetMainWidget::refreshKeyPad()
{
    if (auto* manager = Gulvar::CommandManager::instance())
        manager->updateKeyPad(QLatin1String(kKeyPadCommand), true);
}

// The text passed in is not used; the dialog has one fixed message.
void PresetMainWidget::slot_ShowWaitingDialog(const QString& text)
{
    Q_UNUSED(text)
    showWaiting();
}

void PresetMainWidget::slot_HideWaitingDialog()
{
    hideWaiting();
}

// Guards saving and recalling. It refuses without an active device, or as soon as one screen is in
// state 1, 3 or 4. A null entry counts as state 0 and does not block. A true result also tells the
// caller that the hub and an active device exist.
bool PresetMainWidget::isAllowOperation()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return false;
    for (const auto& screen : device->getScreens()) {
        const int state = screen ? screen->getState() : 0;
        if (state == 1 || state == 3 || state == 4) {
            qDebug() << screen->getName() << screen->getStateString();
            return false;
        }
    }
    return true;
}

// Collects the screens a save will cover: the selected screens that pass the completeness check,
// and the device's aux screens that follow presets. One usable screen of either kind is enough, so
// with two selected screens of which one is incomplete the save goes on with the other. When it
// returns false for a missing or unusable screen the user has already been told, and the caller
// just returns.
bool PresetMainWidget::getVailidofGeneralandAuxScreen(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                                      std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens)
{
    // Emptied first, so that the lists hold nothing from the caller after an early return.
    screens.clear();
    auxScreens.clear();
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return false;
    if (device->getAllScreens().empty()) {
        FramelessMessageBox::information(this, tr("Remind"), tr("Please create screens!"), QMessageBox::Ok);
        return false;
    }
    for (const auto& screen : hub->selectedScreen()) {
        if (!screen)
            continue;
        if (!Tarvik::ScreenControl(screen).checkScreenComplete()) {
            qWarning() << "checkScreenComplete is false, screen id is " << screen->getKeyNo();
            continue;
        }
        screens.push_back(screen);
    }
    for (const auto& aux : device->getAuxScreens())
        if (aux && aux->getFollowedPreset())
            auxScreens.push_back(aux);
    if (screens.empty() && auxScreens.empty()) {
        FramelessMessageBox::information(this, tr("Remind"), tr("Please select a valid normal screen or AUX screen!"),
                                         QMessageBox::Ok);
        return false;
    }
    return true;
}

// Saves to the selected key, whether the request came from the button or from a key. Keys count
// from 1, so anything below that means no location has been chosen.
void PresetMainWidget::slot_ButtonSavePGM()
{
    if (!isAllowOperation()) {
        qDebug() << "the preset is not allow operation";
        return;
    }
    if (m_curKey >= 1) {
        // The hub can be used without a test here, because isAllowOperation has just returned
        // true, which it does only with a hub and an active device.
        if (Model::object_brige::instance()->activeDevice())
            createPreset(Model::Preset::FromPGM, m_curKey);
    } else {
        FramelessMessageBox::information(this, tr("Remind"), tr("Please select preset location!"), QMessageBox::Ok);
    }
}

// The PVW counterpart of slot_ButtonSavePGM, with the same checks. The pop-up opened by
// slot_PresetFuncitonShow ends here too, after it has made its key the selected one.
void PresetMainWidget::slot_ButtonSavePVW()
{
    if (!isAllowOperation()) {
        qDebug() << "the preset is not allow operation";
        return;
    }
    if (m_curKey >= 1) {
        if (Model::object_brige::instance()->activeDevice())
            createPreset(Model::Preset::FromPVW, m_curKey);
    } else {
        FramelessMessageBox::information(this, tr("Remind"), tr("Please select preset location!"), QMessageBox::Ok);
    }
}

// Stores the screens under a key. A key that already shows a preset goes to coverCurPreset, and
// only if the user agrees; an empty key gets a new preset from the device controller. The key's
// filled look is not set here but in slot_presetAdded.
void PresetMainWidget::createPreset(Model::Preset::PresetType type, int key)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (key < 1 || !device)
        return;
    std::vector<std::shared_ptr<Model::Screen>> screens;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens;
    if (!getVailidofGeneralandAuxScreen(screens, auxScreens))
        return;
    if (findItemHasPreset(key)) {
        if (FramelessMessageBox::question(nullptr, tr("Remind"), tr("Are you sure you want to cover the presets?"),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            == QMessageBox::Yes)
            coverCurPreset(key, type, screens, auxScreens);
        // Leaves in either case: after a "No" nothing may change, and after a "Yes" coverCurPreset
        // has done the work.
        return;
    }
    if (device->getDeviceOnlineFlag())
        showWaiting();
    QString error;
    // The key number is passed as uchar, which holds up to 255, so the grid must not have more
    // keys than that.
    const auto preset = Tarvik::DeviceControler(device).createPreset(screens, auxScreens, type, uchar(key), error);
    if (preset) {
        int page = keyPadPage();
        if (Tarvik::PresetControl::getBindKeyPad(page) >= 1) {
            refreshKeyPad();
            setPresetWhetherPresenceAux(preset, getItemWidget(key));
        }
        hideWaiting();
    } else {
        FramelessMessageBox::warning(this, tr("Remind"), tr("Create preset failed!"), QMessageBox::Ok);
        // The new preset does not exist, so its key is emptied and the selection dropped.
        setCurSelItemClear(m_curKey);
        hideWaiting();
    }
}

// Replaces the content of an existing preset and keeps its key number and name. The preset is
// looked up by key and the widget by m_curKey; createPreset is called with m_curKey, so both mean
// the same key. A preset the device no longer has ends the call before anything changes.
void PresetMainWidget::coverCurPreset(int key, Model::Preset::PresetType type,
                                      std::vector<std::shared_ptr<Model::Screen>> screens,
                                      std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    const std::shared_ptr<Model::Preset> preset = getItemPreset(key);
    PresetWidgetItem* item = getItemWidget(m_curKey);
    if (key < 1 || !device || !preset || !item)
        return;
    Tarvik::DeviceControler controler(device);
    // Both contents are built before the preset is touched, so they describe the screens as they
    // are at the moment of the cover.
    const QList<Model::PresetScreenElement> content = controler.buildPresetInfo(screens, type);
    const QList<Model::PresetAuxScreenElement> auxContent = controler.createAuxScreenElement(auxScreens, type);
    Tarvik::PresetParameters map;
    map[Model::Preset::ScreenContent] = content;
    map[Model::Preset::AuxContent] = auxContent;
    map[Model::Preset::Type] = type;

    // Kept so that a refused cover leaves the preset as the device still holds it.
    const Model::Preset::PresetType oldType = preset->getPresetType();
    const QList<Model::PresetScreenElement> oldContent = preset->getScreenElements();
    const QList<Model::PresetAuxScreenElement> oldAux = preset->getAuxScreenElement();

    // The local preset and its key change before the device is asked. That is why the failure
    // branch below must put back each value set here: type, content, aux content and the key's
    // marks.
    preset->setPresetType(type);
    item->setPresetType(type);
    preset->initPreset(content);
    preset->initAuxParameter(auxContent);
    setPresetWhetherPresenceAux(preset, item);
    if (!Tarvik::PresetControl(preset).updatePresetInfo(map)) {
        preset->setPresetType(oldType);
        preset->initPreset(oldContent);
        preset->initAuxParameter(oldAux);
        item->setPresetType(oldType);
        setPresetWhetherPresenceAux(preset, item);
        FramelessMessageBox::warning(this, tr("Remind"), tr("cover preset [%1] failed!\n").arg(preset->getKeyNo()),
                                     QMessageBox::Ok);
        return;
    }
    // Brings slot_CoverPreset into play as well, which selects the key and refreshes its marks.
    // Sent after the device has accepted the change, so listeners do not see a cover that was
    // refused.
    emit hub->signal_coverPreset(preset);
    setActivePreset(preset);
}

// Saves from PVW to the selected key when the request comes through the hub instead of the page's
// buttons. It is ignored while the page is away, as the selected key is then not in view.
void PresetMainWidget::slot_UpDataSavePreset()
{
    if (isLevave())
        return;
    if (m_curKey < 1) {
        FramelessMessageBox::information(this, tr("Remind"), tr("Please select preset location!"), QMessageBox::Ok);
        return;
    }
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    std::vector<std::shared_ptr<Model::Screen>> screens;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens;
    if (!getVailidofGeneralandAuxScreen(screens, auxScreens))
        return;
    if (device->getDeviceOnlineFlag())
        showWaiting();
    QString error;
    const int key = m_curKey;
    if (!Tarvik::DeviceControler(device).createPreset(screens, auxScreens, Model::Preset::FromPVW, uchar(key), error)) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("Create preset failed!"), QMessageBox::Ok);
        setCurSelItemClear(m_curKey);
    }
    // Reached after success and failure alike, so the waiting dialog does not stay open.
    hideWaiting();
}

// Removes the preset of the selected key after a confirmation. The key itself is emptied by
// slot_presetAboutToRemove, which the device's signal calls during the removal, so a refused
// removal leaves no half-cleared key behind.
void PresetMainWidget::slot_ButtonClear()
{
    if (FramelessMessageBox::question(this, tr("Remind"), tr("Are you sure you want to clean up this preset?"),
                                      QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Device, key and preset are looked up after the answer, because the selection or the device
    // can change while the question is open.
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device || m_curKey < 1 || !getItemWidget(m_curKey))
        return;
    const std::shared_ptr<Model::Preset> preset = getItemPreset(m_curKey);
    if (!preset)
        return;
    const bool online = device->getDeviceOnlineFlag();
    if (online)
        showWaiting();
    // Read beforehand, so that the log line below can still name the preset after the removal was
    // tried.
    const QString name = preset->getPresetName();
    const bool removed = Tarvik::DeviceControler(device).removePreset(std::weak_ptr<Model::Preset>(preset));
    if (online)
        hideWaiting();
    refreshKeyPad();
    if (!removed)
        qWarning() << "Remove Preset [" << name << "] failed!";
}

// Removes the device's presets one by one and stops at the first refusal. With five presets and
// the third refused, the first two are gone and the last two have not been tried. The clear-all
// signal is sent only when the loop has run to its end.
void PresetMainWidget::slot_ButtonClearAll()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return;
    if (FramelessMessageBox::question(this, tr("Remind"), tr("Are you sure you want to clean up all the presets?"),
                                      QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Dropped before the removals start, so that no key is still selected while its preset goes.
    setCurSelItem(-1);
    const bool online = device->getDeviceOnlineFlag();
    if (online)
        showWaiting();
    // Stays set for the whole run. Both ways out, the failure return and the end of the method,
    // must take it back.
    device->setRemovePresetFlag(true);
    Tarvik::DeviceControler controler(device);
    for (const std::shared_ptr<Model::Preset>& preset : device->getPresets()) {
        if (!controler.removePreset(std::weak_ptr<Model::Preset>(preset))) {
            qWarning() << "Remove Preset [" << (preset ? preset->getPresetName() : QString()) << "] failed!";
            if (online)
                hideWaiting();
            refreshKeyPad();
            device->setRemovePresetFlag(false);
            return;
        }
    }
    if (online)
        hideWaiting();
    // The entries have mostly gone one by one through slot_presetAboutToRemove; this drops
    // whatever is left, so that the button update below turns "Clear All" off.
    m_presets.clear();
    emit hub->signal_clearPresetAll();
    setClearAllButtonStatus();
    refreshKeyPad();
    device->setRemovePresetFlag(false);
}

// Takes a name typed on a key. The name must be free and not blank; otherwise the key goes back to
// the stored name. The key shows the new name before the device is asked and returns to the old
// one if the device refuses.
void PresetMainWidget::slot_EditPresetName(int key, const QString& name)
{
    qDebug() << QStringLiteral("PresetKey=%1, PresetName=%2").arg(key).arg(name);
    if (key == -1)
        return;
    PresetWidgetItem* item = getItemWidget(key);
    const std::shared_ptr<Model::Preset> preset = getItemPreset(key);
    auto* hub = Model::object_brige::instance();
    if (!item || !preset || !hub)
        return;
    const auto device = hub->activeDevice();
    // The device is asked only when the name really differs, since the preset's own current name
    // would be found there and count as taken.
    bool inUse = device && name != preset->getPresetName() && Tarvik::DeviceControler(device).isPresetExist(name);
    // Compares with the names the other keys show as well; the edited key is left out, because it
    // may already show the new text.
    for (const auto& entry : m_keys)
        if (entry.first != key && entry.second->getPresetName() == name)
            inUse = true;
    if (inUse) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("The Preset name [%1] already exists!").arg(name),
                                     QMessageBox::Ok);
        item->setPresetName(preset->getPresetName());
        return;
    }
    // A name of spaces alone counts as blank and is dropped without a message. The trimmed text
    // serves for this test; a valid name is passed on as typed.
    if (name.trimmed().isEmpty()) {
        item->setPresetName(preset->getPresetName());
        return;
    }
    const QString oldName = preset->getPresetName();
    item->setPresetName(name);
    Tarvik::PresetParameters map;
    map[Model::Preset::Name] = name;
    if (!Tarvik::PresetControl(preset).updatePresetInfo(map)) {
        // The device keeps the old name, so the key shows it again.
        item->setPresetName(oldName);
        FramelessMessageBox::warning(this, tr("Remind"), tr("Edit preset [%1] failed!\n").arg(oldName),
                                     QMessageBox::Ok);
    }
}

// A click selects the key and recalls its preset. While an operation is not allowed the click does
// nothing, so the selection stays where it was.
void PresetMainWidget::slot_ItemButtonClicked(int key)
{
    if (!isAllowOperation()) {
        qDebug() << "the preset is not allow operation";
        return;
    }
    // Must come before the recall, because unpdateloadpreset works on m_curKey.
    setCurSelItem(key);
    m_selection->setKeyNo(quint16(key));
    unpdateloadpreset();
    // The page recalled the preset itself: the console follows the selection and its
    // lamps without recalling it a second time.
    setCurSelectPreset(m_selection, false);
}

// Recalls the preset of the selected key. An empty key, or one whose preset has left the device,
// ends it quietly. The preset is then checked, sent to the device and, if accepted, its screens
// are selected and the layer widgets told to update.
void PresetMainWidget::unpdateloadpreset()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device || m_curKey < 1)
        return;
    const std::shared_ptr<Model::Preset> preset = getItemPreset(m_curKey);
    if (!preset)
        return;
    Tarvik::PresetControl control(preset);
    if (!control.presetScreenTbar())
        return;
    QString message;
    const auto valid = control.validPreset(message);
    // A partly valid preset is refused as well, not recalled for the screens that still fit. The
    // reason goes to the status bar for three seconds.
    if (valid == Tarvik::PresetControl::PresetInvalid || valid == Tarvik::PresetControl::PresetPartlyInvalid) {
        Core::ICore::showErrorStatusBarMsg(message, 3000);
        return;
    }
    Core::ICore::showNormalStatusBarMsg(message, 3000);
    std::vector<std::shared_ptr<Model::Screen>> screens;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens;
    control.presetScreenValidSelect(screens, auxScreens);
    // Opens the schedule that is closed with false in both the success and the failure branch. A
    // new way out added in between must close it too, or listeners will go on believing a recall
    // is running.
    emit hub->signal_loadPresetSchedule(true);
    Tarvik::PresetParameters map;
    // A preset goes back to where it was saved from: key 5 saved from PGM sends RecallToPGM = 5,
    // while a preset of another type sends RecallToPVW.
    if (preset->getPresetType() == Model::Preset::FromPGM)
        map[Model::Preset::RecallToPGM] = preset->getKeyNo();
    else
        map[Model::Preset::RecallToPVW] = preset->getKeyNo();
    qDebug() << QStringLiteral("[preset]:player [%1]").arg(preset->getKeyNo());
    if (control.updatePresetInfo(map)) {
        // Done after the device has accepted the recall, so a refused one leaves the screen
        // selection as it was.
        control.presetAppendSelectedScreen(screens, auxScreens);
        QString source;
        // Only reports: a source problem shows in the status bar, and the recall stands.
        if (!control.checkSource(source))
            Core::ICore::showErrorStatusBarMsg(source, 3000);
        emit hub->signal_loadPresetSchedule(false);
        if (!preset->getScreenElements().isEmpty()) {
            // The update type is added before the notification, so that it is already in place
            // when the layer widgets are told. Screens and aux screens are handled apart, each
            // only if the preset has content for them.
            hub->appendUpdateType(Model::object_brige::PresetScreen);
            hub->notifyUpdateLayerWidget(screens);
        }
        if (!preset->getAuxScreenElement().isEmpty()) {
            hub->appendUpdateType(Model::object_brige::PresetAux);
            hub->notifyUpdateAuxLayerWidget(auxScreens);
        }
    } else {
        FramelessMessageBox::warning(this, tr("Remind"), tr("Play preset [%1] failed!\n").arg(preset->getPresetName()),
                                     QMessageBox::Ok);
        emit hub->signal_loadPresetSchedule(false);
    }
}

// Shows messages meant for presets and ignores those of other senders. The texts "Creat" and
// "Select" work as codes for translated messages and must match the sender's spelling; other text
// is shown as it comes.
void PresetMainWidget::slot_FramelessMessageBox(const QString& sender, const QString& text)
{
    if (sender != QLatin1String("KorvoPresetCommand"))
        return;
    QString shown = text;
    if (text == QLatin1String("Creat"))
        shown = tr("Please create screens!");
    else if (text == QLatin1String("Select"))
        shown = tr("Please selete screens!");
    // Uses the main window as parent, since a message can arrive while this page is out of its
    // host and has no parent.
    FramelessMessageBox::warning(Core::ICore::mainWindow(), tr("Remind"), shown, QMessageBox::Yes);
}

// Opens the small pop-up beside a key held by touch. The request counts only while the
// application's TouchMouse property is true; the constructor starts it at false.
void PresetMainWidget::slot_PresetFuncitonShow(QWidget* widget)
{
    auto* key = qobject_cast<PresetWidgetItem*>(widget);
    if (!qApp->property("TouchMouse").toBool() || !key)
        return;
    // The pop-up's two signals carry no key, and the slots behind them act on m_curKey, so the
    // held key has to be selected first.
    slot_ItemPresetSelect(key->getPresetIndex());
    auto* popup = new PresetFunctionWidget(this);
    // The property is true while the pop-up is open and goes back to false when it finishes.
    connect(popup, &QDialog::finished, qApp, [] { qApp->setProperty("TouchMouse", false); });
    qApp->setProperty("TouchMouse", true);
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    popup->setClearVisible(key->getHasPreset());
    connect(popup, &PresetFunctionWidget::sig_SavePVW, this, &PresetMainWidget::slot_ButtonSavePVW);
    connect(popup, &PresetFunctionWidget::sig_Clear, this, &PresetMainWidget::slot_ButtonClear);
    // Gives the pop-up its final size, which the position below is calculated from. "Clear" has to
    // be shown or hidden before this.
    popup->adjustSize();
    const QPoint g = key->mapToGlobal(QPoint(0, 0));
    // Half the width difference is taken off the key's left edge and 45 added. A key at 300, 160
    // wide, with a pop-up 120 wide gives 300 - 20 + 45 = 325. The top lies 20 below the key's
    // middle: a key at 200, 100 high, gives 270.
    const int x = g.x() - (key->width() - popup->width()) / 2 + 45;
    const int y = g.y() + key->height() / 2 + 20;
    popup->move(x, y);
    popup->showNormal();
    popup->setFocus(Qt::OtherFocusReason);
}

} // namespace Mordane
