/*
 * Runs the AUX page: it keeps one operation panel per AUX screen, shows the selected ones in a
 * sliding window of four and sends cuts and takes to the device. State comes from the object_brige
 * hub: its signals reach slots that rebuild m_shownPages from the selection, sort it, refill the
 * content layout and show the first window. The scroll position is not stored but read back from
 * which panels are hidden. enterWindow rebuilds the page and then connects the hub; leaveWindow
 * disconnects it. The three cut and take buttons mark the device as taking, send the request, sync
 * PGM and finish in afterTake.
 */
#include "dovrincenterwidget.h"

#include "screenoperatewidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <gulvar/qzobject.h>
#include <korvoutils/icon.h>
#include <korvowidgets/inputlistwidget.h>
#include <korvowidgets/screenheaderlistwidget.h>
#include <korvowidgets/screenlistwidget.h>
#include <korvowidgets/theming.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <mordane/takebuttonlook.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Dovrin {
namespace Internal {

namespace {
// Width of the scroll window in panels. It is also the threshold for the arrows: a selection of 4
// fits without them, a selection of 5 brings them up.
constexpr int kShownAtOnce = 4;

// Returns null both when there is no hub and when the hub has no device. A non-null result
// therefore also proves that the hub exists, which is why callers go on to use
// object_brige::instance() without a check of their own.
std::shared_ptr<Model::Device> activeDevice()
{
    auto* hub = Model::object_brige::instance();
    return hub ? hub->activeDevice() : nullptr;
}

// Works on its own copy of the list, so the caller's order is untouched. Null entries are dropped
// before the sort because the comparison dereferences both sides; key numbers 3, null, 1 come out
// as 1, 3. Callers rely on this filter when they pass the entries to pageFor.
std::vector<std::shared_ptr<Model::AuxScreen>> byKeyNo(std::vector<std::shared_ptr<Model::AuxScreen>> screens)
{
    screens.erase(std::remove(screens.begin(), screens.end(), nullptr), screens.end());
    std::stable_sort(screens.begin(), screens.end(),
                     [](const auto& a, const auto& b) { return a->getKeyNo() < b->getKeyNo(); });
    return screens;
}

QIcon themed(const char* name)
{
    return Korvo::Utils::Icon::fromTheme(QLatin1String(name), QString());
}

// Called in pairs around a cut or take: off before the request, on again after both the success
// and the failure branch. An early return added between the two calls would leave the reader off.
void setPixmapReader(bool on)
{
    if (auto* qz = QzObject::instance())
        qz->setPixmapReaderEnable(on);
}

// The "programToolbutton" property is a dynamic one that style sheet selectors can match. The
// button is owned by its parent; the caller adds it to a layout and sets its size limits.
QToolButton* bigButton(QWidget* parent, const char* name, const QString& text, const char* icon, int iconSize)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(themed(icon));
    b->setIconSize(QSize(iconSize, iconSize));
    b->setProperty("programToolbutton", true);
    return b;
}
} // namespace

// The slots are wired by hand although some carry on_..._clicked names, since setupUi does not
// call connectSlotsByName. A new button needs its own connect here. The hub is not connected yet;
// that waits for enterWindow.
DovrinCenterWidget::DovrinCenterWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget(Zelk::Utils::Id("Dovrin.Central"), parent)
{
    setupUi();
    // The PVW type is switched off before rebuildSourceLists fills the list for the first time.
    m_frameScreen->setSupportScreenTypeFlag(Korvo::Widgets::ScreenListWidget::PVWType, false);
    rebuildSourceLists();
    setProperty("isBackground", true);
    connect(m_buttonClear, &QPushButton::clicked, this, &DovrinCenterWidget::slot_onButtonClear);
    connect(m_arrowLeft, &QToolButton::clicked, this, &DovrinCenterWidget::slot_toolButton_arrow_left_clicked);
    connect(m_arrowRight, &QToolButton::clicked, this, &DovrinCenterWidget::slot_toolButton_arrow_right_clicked);
    connect(m_buttonCut, &QToolButton::clicked, this, &DovrinCenterWidget::on_buttonCut_clicked);
    connect(m_buttonPreset, &QToolButton::clicked, this, &DovrinCenterWidget::on_buttonPreset_clicked);
    connect(m_buttonAllCut, &QToolButton::clicked, this, &DovrinCenterWidget::on_buttonAllCut_clicked);
    connect(m_buttonAllTake, &QToolButton::clicked, this, &DovrinCenterWidget::on_buttonAllTake_clicked);
}

// The panels are held by shared pointers but are also Qt children of m_frameContent. Letting go of
// them here destroys them while that parent still exists; a dying child leaves its parent, so the
// later child cleanup does not delete it a second time.
DovrinCenterWidget::~DovrinCenterWidget()
{
    m_shownPages.clear();
    m_pages.clear();
}

// Builds the whole widget tree once; rebuilds later on change only the panels and the list
// contents. In the joined style sheet the themed part comes last, so its rules win over the button
// look where both match with equal specificity.
void DovrinCenterWidget::setupUi()
{
    setObjectName(QStringLiteral("DovrinCenterWidget"));
    resize(1059, 656);
    // Cut, Preset, All Cut and All Take wear the take pane's button look; the arrows of
    // the panel area show the theme's chevrons.
    setStyleSheet(Mordane::takeButtonSheet()
                  + Korvo::Widgets::Theming::themedStyleSheet(QStringLiteral(":/dovrin/dovrin.css")));
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    m_frameHeader = new QFrame(this);
    m_frameHeader->setObjectName(QStringLiteral("frameHeader"));
    m_frameHeader->setFixedHeight(38);
    auto* headerBox = new QHBoxLayout(m_frameHeader);
    headerBox->setContentsMargins(0, 0, 0, 0);
    m_frameScreens = new Korvo::Widgets::ScreenHeaderListWidget(m_frameHeader);
    m_frameScreens->setObjectName(QStringLiteral("frameScreens"));
    m_frameScreens->setProperty("screenList", true);
    headerBox->addWidget(m_frameScreens);
    left->addWidget(m_frameHeader);
    auto* line3 = new QLabel(this);
    line3->setFixedHeight(1);
    line3->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    left->addWidget(line3);

    auto* middle = new QHBoxLayout;
    // Builds one side strip and hands back the frame and the button through the reference
    // parameters. The stretches above and below keep the arrow centred in height. The strip starts
    // hidden, and viewMultiWidgets shows it once more screens are selected than fit.
    auto arrowFrame = [this](QFrame*& frame, QToolButton*& arrow, const char* frameName, const char* name,
                             const char* prop) {
        frame = new QFrame(this);
        frame->setObjectName(QLatin1String(frameName));
        frame->setFixedWidth(32);
        frame->setProperty("layerLeftRightFrame", true);
        auto* box = new QVBoxLayout(frame);
        box->setContentsMargins(0, 0, 0, 0);
        box->addStretch();
        arrow = new QToolButton(frame);
        arrow->setObjectName(QLatin1String(name));
        arrow->setFixedSize(32, 70);
        arrow->setIconSize(QSize(22, 42));
        arrow->setProperty(prop, true);
        box->addWidget(arrow);
        box->addStretch();
        frame->hide();
    };
    arrowFrame(m_frameLeft, m_arrowLeft, "frame_left", "toolButton_arrow_left", "arrowOrangeLeft");
    arrowFrame(m_frameRight, m_arrowRight, "frame_right", "toolButton_arrow_right", "arrowOrangeRight");
    m_frameContent = new QFrame(this);
    m_frameContent->setObjectName(QStringLiteral("frameContent"));
    m_frameContent->setMinimumSize(100, 100);
    m_contentLayout = new QHBoxLayout(m_frameContent);
    m_contentLayout->setSpacing(5);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(m_frameLeft);
    middle->addWidget(m_frameContent, 1);
    middle->addWidget(m_frameRight);
    left->addLayout(middle, 1);
    auto* line2 = new QLabel(this);
    line2->setFixedHeight(1);
    line2->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(7, 8, 12);}"));
    left->addWidget(line2);

    m_frameBottom = new QFrame(this);
    m_frameBottom->setObjectName(QStringLiteral("frameBottomContent"));
    m_frameBottom->setFixedHeight(118);
    auto* bottom = new QHBoxLayout(m_frameBottom);
    bottom->setSpacing(16);
    bottom->setContentsMargins(16, 0, 16, 0);
    m_buttonClear = new QPushButton(m_frameBottom);
    m_buttonClear->setObjectName(QStringLiteral("buttonClear"));
    m_buttonClear->setFixedSize(59, 32);
    m_buttonClear->setIconSize(QSize(20, 20));
    m_buttonClear->setIcon(themed("pgm_clean"));
    m_buttonClear->setProperty("mvrButtonState", true);
    bottom->addWidget(m_buttonClear);
    auto* vline = new QLabel(m_frameBottom);
    vline->setFixedSize(1, 90);
    vline->setStyleSheet(QStringLiteral("background: rgb(77,82,89);"));
    bottom->addWidget(vline);
    m_buttonCut = bigButton(m_frameBottom, "buttonCut", tr("Cut"), "cut", 48);
    m_buttonCut->setMinimumWidth(70);
    m_buttonCut->setMaximumWidth(90);
    m_buttonCut->setFixedHeight(84);
    bottom->addWidget(m_buttonCut);
    bottom->addStretch();
    m_buttonPreset = new QToolButton(m_frameBottom);
    m_buttonPreset->setObjectName(QStringLiteral("buttonPreset"));
    m_buttonPreset->setMinimumSize(110, 32);
    m_buttonPreset->setProperty("programState", true);
    m_presetButtonGroup = new QButtonGroup(this);
    m_presetButtonGroup->addButton(m_buttonPreset);
    // In extended mode the button is checkable and alone in an exclusive group, so once checked, a
    // click cannot uncheck it. Outside that mode it is a plain push button whose click opens the
    // property popup. The mode is read here once, when the page is built.
    m_presetButtonGroup->setExclusive(Core::ICore::isScreenExtendedMode());
    m_buttonPreset->setCheckable(Core::ICore::isScreenExtendedMode());
    bottom->addWidget(m_buttonPreset);
    left->addWidget(m_frameBottom);
    // The left column has stretch 8 and the right one 0, so extra window width goes to the panels
    // while the source lists keep their fixed width.
    page->addLayout(left, 8);

    auto* vline2 = new QLabel(this);
    vline2->setFixedWidth(1);
    vline2->setStyleSheet(QStringLiteral("background: rgb(0,0,0);"));
    page->addWidget(vline2, 0);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->setFixedWidth(251);
    m_tabs->setProperty("program", true);
    // Both lists are created without a parent; addTab gives them to the tab widget, which then
    // owns them.
    m_frameInput = new Korvo::Widgets::InputListWidget;
    m_frameInput->setObjectName(QStringLiteral("frameInput"));
    m_frameInput->setFixedWidth(250);
    m_frameScreen = new Korvo::Widgets::ScreenListWidget;
    m_frameScreen->setObjectName(QStringLiteral("frameScreen"));
    m_frameScreen->setFixedWidth(250);
    m_tabs->addTab(m_frameInput, tr("Input"));
    m_tabs->addTab(m_frameScreen, tr("Output"));
    m_tabs->setCurrentIndex(0);
    right->addWidget(m_tabs, 1);
    m_frameToolButton = new QFrame(this);
    m_frameToolButton->setObjectName(QStringLiteral("frame_toolButton"));
    m_frameToolButton->setMinimumSize(250, 118);
    auto* tools = new QHBoxLayout(m_frameToolButton);
    tools->setSpacing(26);
    tools->setContentsMargins(26, 16, 26, 16);
    m_buttonAllCut = bigButton(m_frameToolButton, "buttonAllCut", tr("All Cut"), "allCut", 36);
    m_buttonAllCut->setFixedSize(90, 84);
    m_buttonAllTake = bigButton(m_frameToolButton, "buttonAllTake", tr("All Take"), "allTake", 48);
    m_buttonAllTake->setFixedSize(90, 84);
    tools->addWidget(m_buttonAllCut);
    tools->addWidget(m_buttonAllTake);
    right->addWidget(m_frameToolButton);
    page->addLayout(right, 0);

    // The placeholder is a child of the content frame but is not put in its layout here.
    // showEmptyPage adds it when the layout has room for it.
    m_emptyPage = new QWidget(m_frameContent);
    auto* emptyBox = new QHBoxLayout(m_emptyPage);
    emptyBox->addStretch();
    m_emptyButton = new QToolButton(m_emptyPage);
    m_emptyButton->setIcon(themed("icon_null_screen_2x"));
    m_emptyButton->setIconSize(QSize(45, 60));
    m_emptyButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_emptyButton->setEnabled(false);
    emptyBox->addWidget(m_emptyButton);
    emptyBox->addStretch();
    m_emptyPage->hide();
    // Has to stay last: retranslateUi dereferences the widgets made above, and it is the call that
    // gives the empty button, the Preset button and the Clear tooltip their text.
    retranslateUi();
}

// Also runs at the end of setupUi, when no panels exist yet, so the focus page may be gone and the
// panel loop may be empty. Tab indices 0 and 1 depend on the order of the addTab calls there.
void DovrinCenterWidget::retranslateUi()
{
    m_frameInput->retranslateUi();
    m_frameScreen->retranslateUi();
    m_frameScreens->retranslateUi();
    setWindowTitle(tr("AUXPanelWidget"));
    m_buttonPreset->setText(tr("Preset"));
    m_tabs->setTabText(0, tr("Input"));
    m_tabs->setTabText(1, tr("Output"));
    m_emptyButton->setText(tr("Please add screen"));
    m_buttonCut->setText(tr("Cut"));
    m_buttonAllCut->setText(tr("All Cut"));
    m_buttonAllTake->setText(tr("All Take"));
    if (auto focus = m_focusPage.lock())
        focus->centerViews();
    for (const auto& panel : m_pages)
        panel->retranslateUi();
    m_buttonClear->setToolTip(tr("Clear all AUX layer"));
}

// While the page is left, hub signals do not reach it, and Qt does not replay them. The page is
// therefore rebuilt from the hub's present state before listening starts again.
void DovrinCenterWidget::enterWindow()
{
    ICenterWidget::enterWindow();
    slot_deviceChanged();
    initConnetions();
}

// Drops every hub connection to this widget in one call; the button and panel connections have
// other senders and stay.
void DovrinCenterWidget::leaveWindow()
{
    ICenterWidget::leaveWindow();
    if (auto* hub = Model::object_brige::instance())
        disconnect(hub, nullptr, this, nullptr);
}

void DovrinCenterWidget::initConnetions()
{
    auto* hub = Model::object_brige::instance();
    if (!hub)
        return;
    // Removes older connections first, so that a second call does not make each signal run its
    // slot twice.
    disconnect(hub, nullptr, this, nullptr);
    // Queued, so the slot runs from the event loop after the code that changed the selection has
    // returned. It reads the selection and m_loadingPreset at delivery, not at the moment of the
    // signal.
    connect(hub, &Model::object_brige::signal_selectedAuxScreensChanged, this,
            &DovrinCenterWidget::slot_selectedScreensChanged, Qt::QueuedConnection);
    connect(hub, &Model::object_brige::signal_deviceChanged, this, &DovrinCenterWidget::slot_deviceChanged);
    connect(hub, &Model::object_brige::signal_activedAuxScreenChanged, this,
            &DovrinCenterWidget::slot_activeScreenChanged);
    connect(hub, &Model::object_brige::signal_notifyUpdateAuxLayer, this, &DovrinCenterWidget::slot_updateScreenWidget);
    connect(hub, &Model::object_brige::signal_loadPresetSchedule, this, &DovrinCenterWidget::slot_loadPresetSchedule);
}

// Covers the panels of m_shownPages, including those scrolled out of sight, but not panels of
// unselected screens.
void DovrinCenterWidget::updateInputVideo()
{
    m_frameInput->updateInputVideo();
    for (const auto& panel : m_shownPages)
        panel->updateInputVideo();
}

void DovrinCenterWidget::resizeEvent(QResizeEvent* event)
{
    ICenterWidget::resizeEvent(event);
    if (auto focus = m_focusPage.lock())
        focus->centerViews();
}

// Creates a hidden panel and places it in the content layout without recording it in m_pages;
// pageFor does that and sets the index. Call pageFor instead, or the panel dies with the returned
// pointer.
std::shared_ptr<ScreenOperateWidget> DovrinCenterWidget::addPage(const std::shared_ptr<Model::AuxScreen>& screen)
{
    auto panel = std::make_shared<ScreenOperateWidget>(screen, m_frameContent);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel->hide();
    m_contentLayout->addWidget(panel.get());
    connect(panel.get(), &ScreenOperateWidget::signal_resourceChanged, this,
            &DovrinCenterWidget::slot_screenResourceChanged);
    return panel;
}

// Matches by screen object, not by key number, so a new AuxScreen object with a known key number
// gets a panel of its own. An expired or null screen gives an empty result.
std::weak_ptr<ScreenOperateWidget> DovrinCenterWidget::findPage(const std::weak_ptr<Model::AuxScreen>& weak) const
{
    const auto screen = weak.lock();
    if (!screen)
        return {};
    for (const auto& panel : m_pages)
        if (panel->getAuxScreen().lock() == screen)
            return panel;
    return {};
}

// Returns the existing panel or makes one, so rebuilding the shown list keeps the panels already
// there. The screen must not be null, because its key number is read to set the index that
// sortStack orders by.
std::shared_ptr<ScreenOperateWidget> DovrinCenterWidget::pageFor(const std::shared_ptr<Model::AuxScreen>& screen)
{
    if (auto found = findPage(screen).lock())
        return found;
    auto panel = addPage(screen);
    panel->setIndex(screen->getKeyNo());
    m_pages.append(panel);
    return panel;
}

// Destroys the panels by dropping the shared pointers; a deleted widget also leaves its layout.
// The bottom bar stays disabled until slot_activeScreenChanged finds an active AUX screen.
void DovrinCenterWidget::resetPages()
{
    m_pages.clear();
    m_shownPages.clear();
    m_focusPage.reset();
    m_frameBottom->setEnabled(false);
}

void DovrinCenterWidget::showEmptyPage()
{
    // The count check keeps the placeholder from being added again when it is still in the layout
    // from an earlier call.
    if (m_contentLayout->count() == 0)
        m_contentLayout->addWidget(m_emptyPage);
    m_frameHeader->setEnabled(false);
    m_emptyPage->show();
}

// Refills the header strip and recreates a panel for each AUX screen of the device, selected or
// not. Only panels of selected screens enter m_shownPages; the others wait, hidden, in m_pages
// until a selection asks for them.
void DovrinCenterWidget::initScreenHeadFrameList()
{
    m_frameScreens->initListWidgetItem();
    // The panels leave the layout before the lists are cleared, since clearing m_pages may delete
    // them.
    for (const auto& panel : m_pages)
        m_contentLayout->removeWidget(panel.get());
    m_shownPages.clear();
    m_pages.clear();
    const auto device = activeDevice();
    if (!device)
        return;
    if (device->getAuxScreens().empty()) {
        showEmptyPage();
    } else {
        m_frameHeader->setEnabled(true);
        m_emptyPage->hide();
    }
    const auto selected = Model::object_brige::instance()->selectedAuxScreen();
    for (const auto& screen : byKeyNo(device->getAuxScreens())) {
        auto panel = pageFor(screen);
        if (std::find(selected.begin(), selected.end(), screen) != selected.end())
            m_shownPages.push_back(panel);
    }
    sortStack();
    viewMultiWidgets();
}

// Rebuilds the shown list and makes sure something is selected if the device has AUX screens. With
// nothing selected and key numbers 5 and 2, the screen with 2 is selected and made active.
void DovrinCenterWidget::initMulitiScreenShow()
{
    const auto device = activeDevice();
    if (!device)
        return;
    auto* hub = Model::object_brige::instance();
    if (hub->selectedAuxScreen().empty() && !device->getAuxScreens().empty()) {
        const auto first = byKeyNo(device->getAuxScreens()).front();
        hub->appendSelectedAuxScreen(first);
        hub->setActivedAuxScreen(first);
    }
    // The selection is read from the hub again here, after the default screen was added, not taken
    // from an earlier copy.
    m_shownPages.clear();
    for (const auto& screen : byKeyNo(hub->selectedAuxScreen()))
        m_shownPages.push_back(pageFor(screen));
    sortStack();
    viewMultiWidgets();
}

// Puts the shown panels into the layout in index order, whatever order they were collected in.
// With nothing shown it returns before emptying the layout, which leaves the placeholder of
// showEmptyPage in place.
void DovrinCenterWidget::sortStack()
{
    if (m_shownPages.empty())
        return;
    std::stable_sort(m_shownPages.begin(), m_shownPages.end(),
                     [](const auto& a, const auto& b) { return a->getIndex() < b->getIndex(); });
    // Deleting a layout item frees the item alone; the widget in it lives on as a child of
    // m_frameContent. Panels that are not added back keep their hidden state until showFrom
    // changes it.
    while (QLayoutItem* item = m_contentLayout->takeAt(0))
        delete item;
    for (const auto& panel : m_shownPages)
        m_contentLayout->addWidget(panel.get(), 1);
}

// Decides on the arrow strips from the number of screens selected in the hub, then scrolls back to
// the first panel. Every rebuild that comes through here therefore loses the earlier scroll
// position.
bool DovrinCenterWidget::viewMultiWidgets()
{
    const int n = int(Model::object_brige::instance()->selectedAuxScreen().size());
    if (n > kShownAtOnce) {
        m_frameLeft->show();
        m_frameRight->show();
        initScreenScroller();
    } else {
        m_frameLeft->hide();
        m_frameRight->hide();
    }
    if (n > 0)
        slot_scroll(0);
    return true;
}

// Hides every panel and then shows at most four from start on; with 6 shown pages and start 3
// these are indices 3, 4 and 5. The visible panels thus form one unbroken run, which the arrow
// code depends on. Layers are reloaded just before a panel appears, because panels out of sight
// are not refreshed here.
void DovrinCenterWidget::showFrom(int start)
{
    for (const auto& panel : m_pages)
        panel->hide();
    // A single selected screen needs no name to tell it apart, so names appear from two on.
    const bool names = Model::object_brige::instance()->selectedAuxScreen().size() >= 2;
    for (int i = start; i < start + kShownAtOnce && i < int(m_shownPages.size()); ++i) {
        m_shownPages[std::size_t(i)]->reloadLayers();
        m_shownPages[std::size_t(i)]->show();
        m_shownPages[std::size_t(i)]->setScreenNameVisible(names);
    }
}

// Does nothing while isLevave() holds or when no panel is shown. Unlike the arrow slots, it
// centres the views of every panel in m_shownPages, hidden ones too.
void DovrinCenterWidget::slot_scroll(int start)
{
    if (isLevave() || m_shownPages.empty())
        return;
    showFrom(start);
    for (const auto& panel : m_shownPages)
        panel->centerViews();
    initScreenScroller();
}

// Derives the arrow states from the panels' hidden flags. With 6 pages and indices 1 to 4 visible,
// first is 1, so left is enabled, and hidden is 5, so right is enabled. It must run after each
// change of visibility.
void DovrinCenterWidget::initScreenScroller()
{
    int first = -1;
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false when
    // only a parent is off screen, and the position would be lost.
    for (int i = 0; i < int(m_shownPages.size()); ++i)
        if (!m_shownPages[std::size_t(i)]->isHidden()) {
            first = i;
            break;
        }
    int hidden = -1;
    // The test of first keeps both arrows disabled when no panel is visible; without it the search
    // would start at index 0, find a hidden panel and enable the right arrow.
    for (int i = first + 1; first >= 0 && i < int(m_shownPages.size()); ++i)
        if (m_shownPages[std::size_t(i)]->isHidden()) {
            hidden = i;
            break;
        }
    m_arrowLeft->setEnabled(first > 0);
    m_arrowRight->setEnabled(hidden >= 0);
}

// Moves the window back by one panel, not by a whole page. At index 0 it shows the same four
// again. Names are switched on outright, as the arrows are shown only with more than four screens
// selected.
void DovrinCenterWidget::slot_toolButton_arrow_left_clicked()
{
    int first = -1;
    for (int i = 0; i < int(m_shownPages.size()); ++i)
        if (!m_shownPages[std::size_t(i)]->isHidden()) {
            first = i;
            break;
        }
    if (first < 0)
        return;
    if (first > 0)
        --first;
    showFrom(first);
    for (int i = first; i < first + kShownAtOnce && i < int(m_shownPages.size()); ++i) {
        m_shownPages[std::size_t(i)]->setScreenNameVisible(true);
        m_shownPages[std::size_t(i)]->centerViews();
    }
    initScreenScroller();
}

// Moves the window forward by one panel as long as it stays full. With 6 pages, going from 1 to 2
// leaves four panels, 2 to 5, and is done; going from 2 to 3 would leave three, so nothing moves.
void DovrinCenterWidget::slot_toolButton_arrow_right_clicked()
{
    int first = -1;
    for (int i = 0; i < int(m_shownPages.size()); ++i)
        if (!m_shownPages[std::size_t(i)]->isHidden()) {
            first = i;
            break;
        }
    if (first < 0)
        return;
    if (first + 1 < int(m_shownPages.size()))
        ++first;
    if (int(m_shownPages.size()) - first >= kShownAtOnce) {
        showFrom(first);
        // Needs no check against the list size, since the condition above guarantees four panels
        // from first on.
        for (int i = first; i < first + kShownAtOnce; ++i) {
            m_shownPages[std::size_t(i)]->setScreenNameVisible(true);
            m_shownPages[std::size_t(i)]->centerViews();
        }
    }
    initScreenScroller();
}

void DovrinCenterWidget::rebuildSourceLists()
{
    // The callback captures nothing, so it does not depend on this widget's lifetime; frames are
    // fetched by size when the list asks for them.
    m_frameInput->initListWidgetItem(
        [](Model::weak_RInput input, QPixmap& pixmap, const QSize& shownSize) {
            return Core::ICore::getInputVideoFrame(input, pixmap, shownSize);
        });
    m_frameInput->contentFrameResize();
    m_frameScreen->initListWidgetItem();
    m_frameScreen->contentFrameResize();
}

// Rebuilds the whole page for the current device. The order counts: the old panels go first, then
// the panels and the selection are set up, and slot_activeScreenChanged comes last because it
// looks for the active screen among the new panels.
void DovrinCenterWidget::slot_deviceChanged()
{
    auto* configuration = Configuration::ConfigurationModeManager::instance();
    // Runs only while this page is the current configuration mode. A change seen elsewhere is
    // skipped here and picked up by the call in enterWindow.
    if (Core::ModeManager::currentMode() != Zelk::Utils::Id("Configuration") || !configuration
        || configuration->currentMode() != Zelk::Utils::Id("Dovrin"))
        return;
    resetPages();
    initScreenHeadFrameList();
    rebuildSourceLists();
    auto* hub = Model::object_brige::instance();
    if (const auto device = activeDevice()) {
        const bool anyAux = !device->getAuxScreens().empty();
        m_frameInput->setEnabled(anyAux);
        m_frameScreen->setEnabled(anyAux);
        m_frameToolButton->setEnabled(!hub->selectedScreen().empty() || !hub->selectedAuxScreen().empty());
        initMulitiScreenShow();
        slot_activeScreenChanged();
    } else {
        showEmptyPage();
        m_frameInput->setEnabled(false);
        m_frameScreen->setEnabled(false);
    }
}

// Moves the focus to the panel of the active AUX screen and enables the bottom bar. Without an
// active screen the bar is disabled and the focus page is left as it was.
void DovrinCenterWidget::slot_activeScreenChanged()
{
    auto* hub = Model::object_brige::instance();
    const auto active = hub->activeAuxScreen();
    if (!active) {
        m_frameBottom->setEnabled(false);
        return;
    }
    // The old panel must give up its focus window before m_focusPage is overwritten, as that
    // pointer is the way to reach it.
    if (auto focus = m_focusPage.lock())
        focus->setFocusWindow(ScreenOperateWidget::NoWindow);
    if (auto panel = findPage(active).lock()) {
        m_focusPage = panel;
    } else if (!m_pages.isEmpty()) {
        // The active screen has no panel, so the screen of the first panel is made active instead.
        // This call stops there and leaves focus and the bottom bar to a later call for the new
        // active screen.
        hub->setActivedAuxScreen(m_pages.front()->getAuxScreen());
        qCritical() << "Current active screen is not find in layer screen ui list, check the first ui screen.";
        return;
    }
    m_frameBottom->setEnabled(true);
    // PGM is given only to a panel with no focused window, so a window that already has the focus
    // keeps it.
    if (auto focus = m_focusPage.lock())
        if (focus->getAuxScreen().lock() == active && focus->getFocusWindow() == ScreenOperateWidget::NoWindow)
            focus->setFocusWindow(ScreenOperateWidget::PGM);
}

void DovrinCenterWidget::slot_selectedScreensChanged()
{
    // Changes during a preset load are skipped, not stored. A later rebuild catches up because it
    // reads the full selection from the hub.
    if (m_loadingPreset)
        return;
    m_shownPages.clear();
    for (const auto& screen : byKeyNo(Model::object_brige::instance()->selectedAuxScreen()))
        m_shownPages.push_back(pageFor(screen));
    sortStack();
    viewMultiWidgets();
}

void DovrinCenterWidget::slot_updateScreenWidget(const std::vector<std::shared_ptr<Model::AuxScreen>>& screens,
                                                 int type)
{
    Q_UNUSED(screens)
    qDebug() << "Start updating the layer interface" << type;
    // Goes on if at least one of the bits 8, 16 and 32 is set: type 24 (8 + 16) passes, type 7
    // does not. The screens argument plays no part; the shown list is rebuilt from the hub
    // whichever screens were named.
    if (!(type & (8 | 16 | 32)) || !activeDevice())
        return;
    m_frameScreens->initListWidgetItem();
    initMulitiScreenShow();
    for (const auto& panel : m_pages)
        panel->updateFollowPreset();
}

void DovrinCenterWidget::slot_loadPresetSchedule(bool loading)
{
    m_loadingPreset = loading;
}

// After one panel reports a resource change, the other shown panels check their PVW and PGM again.
// The sender is recognised by its address and left out.
void DovrinCenterWidget::slot_screenResourceChanged(ScreenOperateWidget* panel)
{
    for (const auto& shown : m_shownPages) {
        if (shown.get() == panel)
            continue;
        shown->checkResources(ScreenOperateWidget::PVW, false);
        shown->checkResources(ScreenOperateWidget::PGM, false);
    }
}

// Last step of a successful cut or take. PVW is announced along with PGM only if the device swaps
// the two. Entries that are not normal screens are mapped back to the device's AUX screens by key
// number, and those without a match are dropped.
void DovrinCenterWidget::afterTake(const std::shared_ptr<Model::Device>& device,
                                   const std::vector<std::shared_ptr<Model::Screen>>& list)
{
    auto* hub = Model::object_brige::instance();
    hub->appendUpdateType(Model::object_brige::PGM);
    if (device->isSwapPgmPvw())
        hub->appendUpdateType(Model::object_brige::PVW);
    // Real screens reach the layer listeners; the AUX stand-ins are announced as AUX screens.
    std::vector<std::shared_ptr<Model::Screen>> real;
    std::vector<std::shared_ptr<Model::AuxScreen>> aux;
    for (const auto& entry : list) {
        if (entry->getScreenType() == Model::ScreenBase::NormalScreen)
            real.push_back(entry);
        else if (auto a = device->findAuxScreen(entry->getKeyNo()))
            aux.push_back(a);
    }
    hub->notifyUpdateLayerWidget(real);
    if (!aux.empty()) {
        hub->appendUpdateType(Model::object_brige::PresetAux);
        hub->notifyUpdateAuxLayerWidget(aux);
    }
    for (const auto& panel : m_shownPages)
        panel->reloadPGMLayers();
}

// Cuts the selected AUX screens only. A second cut is refused while the device is still taking.
void DovrinCenterWidget::on_buttonCut_clicked()
{
    const auto device = activeDevice();
    if (!device)
        return;
    if (device->isTaking()) {
        qWarning() << "CUT ERROR: Please wait for the last operation to end.";
        return;
    }
    std::vector<std::shared_ptr<Model::Screen>> list;
    for (const auto& aux : Model::object_brige::instance()->selectedAuxScreen()) {
        if (!aux)
            continue;
        // ScreenControl::Cut takes Screen objects, so each AUX screen is represented by a
        // temporary one with its key number, the AUX type and the device as parent. The real AUX
        // screen is found again by that key number once the cut has succeeded.
        auto entry = std::make_shared<Model::Screen>();
        entry->setParent(device);
        entry->setKeyNo(aux->getKeyNo());
        entry->setScreenType(Model::ScreenBase::AuxScreenType);
        list.push_back(entry);
    }
    // Nothing to cut: no request, so no take mark that nothing would clear.
    if (list.empty())
        return;
    setPixmapReader(false);
    qDebug() << "Take operator begin to cut.";
    device->startTake();
    if (Tarvik::ScreenControl::Cut(list)) {
        // On success endTake is not called here; the take mark is handed to this helper, with 0
        // for a cut. The failure branch ends the take itself.
        Tarvik::DeviceControler::dropUnconfirmedTakeMark(this, device, 0);
        for (const auto& entry : list)
            if (auto aux = device->findAuxScreen(entry->getKeyNo()))
                Tarvik::AuxScreenControl(aux).syncPGM();
        afterTake(device, list);
    } else {
        qWarning() << "Take operator end: cut failed.";
        device->endTake();
    }
    setPixmapReader(true);
}

// Takes the screens that getTakeScreens picks, AUX and normal alike, with the active screen's
// switch effect. Without an active screen the default effect is used.
void DovrinCenterWidget::on_buttonAllTake_clicked()
{
    const auto device = activeDevice();
    if (!device)
        return;
    if (device->isTaking()) {
        qWarning() << "Take ERROR: Please wait for the last operation to end.";
        return;
    }
    auto* hub = Model::object_brige::instance();
    Model::ScreenswitchEffect effect;
    if (const auto active = hub->activeScreen())
        effect = active->getSwitchEffect();
    // One request carries one effect for all screens, so with two or more entries in
    // selectedScreen() the type is set to Fade. Selected AUX screens do not count here.
    if (hub->selectedScreen().size() >= 2)
        effect.setType(Model::ScreenswitchEffect::Fade);
    const auto list = Tarvik::DeviceControler::getTakeScreens(effect, false);
    if (list.empty()) {
        qCritical() << "Take operator ERROR:No eligible screen.";
        return;
    }
    setPixmapReader(false);
    qDebug() << "Take operator begin to take.";
    device->startTake();
    if (Tarvik::ScreenControl::take(list, effect)) {
        // The last argument follows the length of the effect: a speed of 0.5 gives 500, and any
        // fraction left is cut off by the conversion to int.
        Tarvik::DeviceControler::dropUnconfirmedTakeMark(this, device, int(effect.getSpeed() * 1000));
        for (const auto& entry : list) {
            if (entry->getScreenType() == Model::ScreenBase::NormalScreen) {
                // A normal screen needs its PGM sync enclosed by startTake and endTake of the same
                // control object; an AUX screen is synced alone.
                Tarvik::ScreenControl control(entry);
                control.startTake(false);
                control.syncPGM();
                control.endTake();
            } else if (auto aux = device->findAuxScreen(entry->getKeyNo())) {
                Tarvik::AuxScreenControl(aux).syncPGM();
            }
        }
        afterTake(device, list);
    } else {
        qWarning() << "Take operator end: take failed.";
        device->endTake();
    }
    setPixmapReader(true);
}

// Same course as All Take, but with a default effect, Cut as the request and startCut and endCut
// around the sync.
void DovrinCenterWidget::on_buttonAllCut_clicked()
{
    const auto device = activeDevice();
    if (!device)
        return;
    if (device->isTaking()) {
        qWarning() << "CUT ERROR: Please wait for the last operation to end.";
        return;
    }
    const auto list = Tarvik::DeviceControler::getTakeScreens(Model::ScreenswitchEffect(), false);
    if (list.empty()) {
        qCritical() << "CUT operator ERROR:No eligible screen.";
        return;
    }
    setPixmapReader(false);
    qDebug() << "Take operator begin to cut.";
    device->startTake();
    if (Tarvik::ScreenControl::Cut(list)) {
        Tarvik::DeviceControler::dropUnconfirmedTakeMark(this, device, 0);
        for (const auto& entry : list) {
            if (entry->getScreenType() == Model::ScreenBase::NormalScreen) {
                Tarvik::ScreenControl control(entry);
                control.startCut();
                control.syncPGM();
                control.endCut();
            } else if (auto aux = device->findAuxScreen(entry->getKeyNo())) {
                Tarvik::AuxScreenControl(aux).syncPGM();
            }
        }
        afterTake(device, list);
    } else {
        qWarning() << "Take operator end: cut failed.";
        device->endTake();
    }
    setPixmapReader(true);
}

// Removes the layers of every AUX screen of the device, not just of the selected ones. Any answer
// other than Yes, including closing the box, leaves them alone.
void DovrinCenterWidget::slot_onButtonClear()
{
    const auto device = activeDevice();
    if (!device || device->getAuxScreens().empty())
        return;
    if (Zelk::Widgets::FramelessMessageBox::question(this, tr("Remind"),
                                                     tr("Are you sure to delete all the layers in the screen?"),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    auto* dialog = new Korvo::Widgets::WaitingDialog(Core::ICore::mainWindow());
    dialog->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    // Layers the device kept stay on the canvases; the window tells of each failed removal.
    for (const auto& aux : device->getAuxScreens())
        for (const auto& layer : aux->getLayers())
            Tarvik::AuxScreenControl(aux).removeLayer(layer);
    dialog->hideWaitingDialog();
    // Deletion is put off until control is back in the event loop, so events still pending for the
    // dialog do not meet a deleted object.
    dialog->deleteLater();
}

// In extended mode a click only changes the button's checked state. Otherwise the popup action's
// triggered signal is emitted directly, which, unlike QAction::trigger(), also reaches the
// receivers when the action is disabled. An unregistered command is ignored.
void DovrinCenterWidget::on_buttonPreset_clicked()
{
    if (Core::ICore::isScreenExtendedMode())
        return;
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup");
    if (command && command->action())
        emit command->action()->triggered(false);
}

} // namespace Internal
} // namespace Dovrin
