/*
 * Shows the general properties of the selected layers as a page of controls and writes the user's
 * edits back to the model. The page always displays the first selected layer: refreshPage() loads
 * its values into the controls and then decides what may be edited. Edits travel the other way,
 * from a control's signal through its slot to sendToSelection(), sendToLayer() or a ScreenControl.
 * Because loading a control also fires its signals, both directions are bracketed by mute() and
 * unmute(), which drop and rebuild the page's connections. Those connections exist between
 * enterWindow() and leaveWindow(), and slots reached by other routes test isLevave() first.
 */
#include "layersupplementgeneral.h"

#include "layermaskwidget.h"
#include "layerpagehelpers.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvoutils/icon.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Programming {
namespace Internal {

namespace {
Q_LOGGING_CATEGORY(lcGeneral, "tiven.programming.layergeneral")

// How long the refused background tip stays before the box unticks itself.
constexpr int kBackgroundTipMs = 1500;

// Auto-default is switched off because a push button in a dialog would otherwise react to Enter,
// for instance while the layer name is being typed. The dynamic property gives a style sheet
// something to select these buttons by, and it is set before the button is first shown.
QPushButton* typeButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setProperty("SupplementGeneralTypeButton", true);
    return button;
}

// The result is null when there is no device, so callers must handle null;
// slotActivedDeviceChanged() takes it to mean that nothing has to be hidden.
const Model::s_DeviceConfig* configOf(const std::shared_ptr<Model::Device>& device)
{
    if (!device)
        return nullptr;
    return Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
}
} // namespace

// The steps depend on their order. The shape names must be filled before createWidgets(), which
// makes one button per name, and the focus policy loop must come after it, since findChildren()
// sees only widgets that already exist. The lock button is connected here, outside m_connections,
// so mute() does not silence it.
LayerSupplementGeneral::LayerSupplementGeneral(QWidget* parent) : Core::PropertyPopupSubWidget(parent)
{
    setObjectName(QStringLiteral("LayerSupplementGeneral"));
    // The position in this list is the button id in the shape group. Other methods count on
    // exactly seven entries: they loop over ids 1 to 6 and clamp to the range 0 to 6, so a new
    // shape means changing those places too.
    m_shapeNames = QStringList{QStringLiteral("normal"), QStringLiteral("heart"),   QStringLiteral("star"),
                               QStringLiteral("round"),  QStringLiteral("moon"),    QStringLiteral("ellipse"),
                               QStringLiteral("diamond")};
    createWidgets();
    retranslateUi();
    setFocusPolicy(Qt::ClickFocus);
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::ClickFocus);
    connect(m_lockButton, &QToolButton::clicked, this, &LayerSupplementGeneral::slot_lockButtonClicked);
}

LayerSupplementGeneral::~LayerSupplementGeneral()
{
    destroyConnects();
}

// The title is right-aligned because updateLabelWidth() later gives these titles one fixed width,
// which makes their right edges line up down the page. The returned layout has no parent yet; the
// caller has to add it to another layout, which then owns it.
QHBoxLayout* LayerSupplementGeneral::makeRow(QLabel* title, bool spaceAfterTitle)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->setContentsMargins(24, 0, 0, 0);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(title);
    if (spaceAfterTitle)
        row->addSpacing(8);
    return row;
}

// The border section must be built before the mask section, because createMaskSection() calls
// lockRoom(), which measures the lock button made with the border controls. The stretch between
// them takes up spare height and keeps the mask section at the bottom.
void LayerSupplementGeneral::createWidgets()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(8);
    m_mainLayout->setContentsMargins(8, 0, 8, 16);
    createNameSection();
    createFlipSection();
    createShapeSection();
    createBackgroundSection();
    createBorderSection();
    m_mainLayout->addStretch();
    createMaskSection();
}

void LayerSupplementGeneral::createNameSection()
{
    m_nameTitle = new QLabel(this);
    m_nameTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameTitle->setProperty("SupplementLabelStyle", true);
    m_mainLayout->addWidget(m_nameTitle);
    m_nameRowTitle = new QLabel(this);
    m_nameRowTitle->setProperty("StaticLable", true);
    QHBoxLayout* row = makeRow(m_nameRowTitle);
    m_nameEdit = new Korvo::Widgets::FixedBitLineEditEx(this);
    m_nameEdit->setFixedSize(220, 34);
    row->addWidget(m_nameEdit);
    row->addStretch();
    m_mainLayout->addLayout(row);
}

// Everything sits in one container widget, so slotActivedDeviceChanged() can hide the whole
// section with a single call on devices without flip.
void LayerSupplementGeneral::createFlipSection()
{
    m_flipRow = new QWidget(this);
    auto* layout = new QVBoxLayout(m_flipRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_flipTitle = new QLabel(m_flipRow);
    m_flipTitle->setProperty("SupplementLabelStyle", true);
    layout->addWidget(m_flipTitle);
    m_flipRowTitle = new QLabel(m_flipRow);
    m_flipRowTitle->setProperty("StaticLable", true);
    QHBoxLayout* row = makeRow(m_flipRowTitle);
    m_flipGroup = new QButtonGroup(this);
    m_flipGroup->setExclusive(true);
    // The index is the button id and can be read as two bits: 1 is horizontal, 2 is vertical and 3
    // is both. Id 0 has no icon and receives a text in retranslateUi(). loadLayerValues() and
    // slot_flipButtonToggled() rely on this numbering.
    const char* icons[] = {nullptr, "icon_mirror_horizontal.png", "icon_mirror_vertical.png",
                           "icon_mirror_horizontal_vertical"};
    for (int id = 0; id < 4; ++id) {
        QPushButton* button = typeButton(m_flipRow);
        if (icons[id]) {
            // The theme looks names up without their extension.
            QString name = QLatin1String(icons[id]);
            // The last name in the table carries no extension, so the suffix is tested before four
            // characters are cut off.
            if (name.endsWith(QLatin1String(".png")))
                name.chop(4);
            button->setIcon(Korvo::Utils::Icon::fromTheme(name, QString()));
            button->setIconSize(QSize(33, 33));
        }
        m_flipGroup->addButton(button, id);
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
    m_mainLayout->addWidget(m_flipRow);
}

// Header, title and buttons start explicitly hidden, and Qt keeps such children hidden when the
// page itself is shown. The group must be complete all the same, because retranslateUi(),
// loadLayerValues() and updateEnabling() look up its buttons by id and use them directly.
void LayerSupplementGeneral::createShapeSection()
{
    m_shapeHeader = new Korvo::Widgets::GroupWidget(this);
    m_shapeRowTitle = new QLabel(this);
    m_shapeRowTitle->setProperty("StaticLable", true);
    QHBoxLayout* row = makeRow(m_shapeRowTitle);
    m_shapeGroup = new QButtonGroup(this);
    m_shapeGroup->setExclusive(true);
    for (int id = 0; id < m_shapeNames.size(); ++id) {
        QPushButton* button = typeButton(this);
        // Each real shape gets a property named after it, for example "star" for id 2, so a style
        // can tell the buttons apart. Id 0 stands for no shape and shows a text instead.
        if (id > 0)
            button->setProperty(m_shapeNames.at(id).toLatin1().constData(), true);
        m_shapeGroup->addButton(button, id);
        row->addWidget(button);
        button->hide();
    }
    row->addStretch();
    m_shapeHeader->hide();
    m_shapeRowTitle->hide();
    m_mainLayout->addWidget(m_shapeHeader);
    m_mainLayout->addLayout(row);
}

void LayerSupplementGeneral::createBackgroundSection()
{
    m_backgroundTitle = new QLabel(this);
    m_backgroundTitle->setProperty("SupplementLabelStyle", true);
    m_mainLayout->addWidget(m_backgroundTitle);
    m_backgroundRowTitle = new QLabel(this);
    QHBoxLayout* row = makeRow(m_backgroundRowTitle, false);
    row->setSpacing(0);
    m_backgroundBox = new QCheckBox(this);
    m_backgroundBox->setLayoutDirection(Qt::RightToLeft);
    m_backgroundBox->setProperty("backgroundBox", true);
    row->addWidget(m_backgroundBox, 0, Qt::AlignLeft);
    // This label stays empty until slot_backgroundStateChanged() has to refuse a background, and
    // it is emptied again when the refusal ends.
    m_backgroundTip = new QLabel(this);
    m_backgroundTip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_backgroundTip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_backgroundTip->setProperty("tipLabel", true);
    row->addWidget(m_backgroundTip);
    row->addStretch();
    m_mainLayout->addLayout(row);
}

void LayerSupplementGeneral::createBorderSection()
{
    m_borderHeader = new Korvo::Widgets::GroupWidget(this);
    m_mainLayout->addWidget(m_borderHeader);
    m_borderTypeTitle = new QLabel(this);
    QHBoxLayout* typeRow = makeRow(m_borderTypeTitle);
    m_borderTypeGroup = new QButtonGroup(this);
    m_borderTypeGroup->setExclusive(true);
    // The ids are the numeric border types, since loadLayerValues() finds the button through
    // int(getBorderType()). There is no button for 2, so a lookup by type can return null and has
    // to be checked.
    for (int id : {0, 1, 3}) {
        QPushButton* button = typeButton(this);
        if (id == 1)
            button->setProperty("softBorder", true);
        if (id == 3) {
            button->setProperty("HaloinBorder", true);
            button->hide();
        }
        m_borderTypeGroup->addButton(button, id);
        typeRow->addWidget(button);
    }
    typeRow->addStretch();
    m_mainLayout->addLayout(typeRow);

    // The size, colour and panel controls share this parent, separate from the row of border type
    // buttons above it. The type row therefore stays outside whatever is done to the area as a
    // whole.
    m_borderArea = new QWidget(this);
    auto* area = new QVBoxLayout(m_borderArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(8);
    auto* sizes = new QHBoxLayout;
    auto* editors = new QVBoxLayout;
    editors->setSpacing(8);
    editors->setContentsMargins(24, 0, 0, 0);
    m_widthEditor = new Korvo::Widgets::ZelkSliderLineEditWidget(m_borderArea);
    m_heightEditor = new Korvo::Widgets::ZelkSliderLineEditWidget(m_borderArea);
    // Both editors are set up in one loop so that width and height keep the same limits, 2 to 255,
    // and the same look.
    for (auto* e : {m_widthEditor, m_heightEditor}) {
        e->setRange(2, 255);
        e->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        e->setLabelProperty("StaticLable", true);
        editors->addWidget(e);
    }
    sizes->addLayout(editors);
    m_lockButton = new QToolButton(m_borderArea);
    m_lockButton->setCheckable(true);
    m_lockButton->setIconSize(QSize(38, 60));
    m_lockButton->setProperty("lockbutton", true);
    sizes->addWidget(m_lockButton, 0, Qt::AlignVCenter);
    area->addLayout(sizes);

    auto* colorRow = new QHBoxLayout;
    m_colorEditor = new Korvo::Widgets::SupplememtColorWidget(m_borderArea);
    m_colorEditor->setAllVisible(false);
    m_colorEditor->setOpacityVisible(false);
    m_colorEditor->setRValueRange(0, 255);
    m_colorEditor->setGValueRange(0, 255);
    m_colorEditor->setBValueRange(0, 255);
    m_colorEditor->setOpacityValueRange(0, 100);
    m_colorEditor->setTitleProperty("StaticLable", true);
    m_colorEditor->setRProperty("Supplement_red", true);
    m_colorEditor->setGProperty("Supplement_green", true);
    m_colorEditor->setBProperty("Supplement_blue", true);
    colorRow->addWidget(m_colorEditor);
    // Room as wide as the lock beside the size editors, so the colour rows line up with them;
    // empty room, so the page's own ground shows there.
    colorRow->addSpacing(lockRoom());
    area->addLayout(colorRow);

    auto* selectRow = new QHBoxLayout;
    selectRow->addSpacing(24);
    m_selectColorTitle = new QLabel(m_borderArea);
    m_selectColorTitle->setProperty("StaticLable", true);
    m_selectColorTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    selectRow->addWidget(m_selectColorTitle);
    selectRow->addSpacing(8);
    m_colorPanelButton = new QToolButton(m_borderArea);
    m_colorPanelButton->setProperty("mvroutputcolorpanel", true);
    selectRow->addWidget(m_colorPanelButton);
    selectRow->addStretch();
    area->addLayout(selectRow);
    m_mainLayout->addWidget(m_borderArea);
}

// The button is polished first because a style sheet can change its size, and an unpolished button
// would report a hint that ignores the style. The lock button must exist already. The callers turn
// the result into fixed spacing once, while the page is being built.
int LayerSupplementGeneral::lockRoom() const
{
    m_lockButton->ensurePolished();
    return m_lockButton->sizeHint().width();
}

void LayerSupplementGeneral::createMaskSection()
{
    m_maskHeader = new Korvo::Widgets::GroupWidget(this);
    m_maskHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_mainLayout->addWidget(m_maskHeader);
    auto* row = new QHBoxLayout;
    m_maskEditor = new LayerMaskWidget(this);
    row->addWidget(m_maskEditor);
    // The same room as beside the border colour editor is left free here, so the mask editor ends
    // at the same right edge as the editors above it.
    row->addSpacing(lockRoom());
    m_mainLayout->addLayout(row);
}

// Can run again after a language change, but only once all widgets exist. The header tips are
// rebuilt as well, because their texts also come from tr(). updateLabelWidth() must stay last: it
// measures the texts just set, and running it earlier would size the column for the old language.
void LayerSupplementGeneral::retranslateUi()
{
    m_nameTitle->setText(tr("General infomation"));
    m_nameRowTitle->setText(tr("Name"));
    m_flipTitle->setText(tr("Flip"));
    m_flipRowTitle->setText(tr("Type "));
    m_flipGroup->button(0)->setText(tr("Normal"));
    m_flipGroup->button(1)->setToolTip(tr("Horizontal"));
    m_flipGroup->button(2)->setToolTip(tr("Vertical"));
    m_flipGroup->button(3)->setToolTip(tr("Diagonal"));
    m_shapeHeader->setTitle(tr("Layer Shap"));
    m_shapeRowTitle->setText(tr("Type "));
    m_shapeGroup->button(0)->setText(tr("Normal"));
    m_backgroundTitle->setText(tr("Background"));
    m_backgroundRowTitle->setText(tr("Background"));
    m_borderHeader->setTitle(tr("Border"));
    m_borderTypeTitle->setText(tr("Type "));
    m_borderTypeGroup->button(0)->setText(tr("None"));
    m_borderTypeGroup->button(1)->setToolTip(tr("Soft"));
    m_borderTypeGroup->button(3)->setToolTip(tr("Halo_in"));
    m_widthEditor->setTitle(tr("Width"));
    m_heightEditor->setTitle(tr("Height"));
    m_colorEditor->setTitle(tr("Color"));
    m_colorEditor->setButtonText(tr("Reset"));
    m_colorEditor->setRLableName(tr("Red"));
    m_colorEditor->setGLableName(tr("Green"));
    m_colorEditor->setBLableName(tr("Blue"));
    m_colorEditor->setOpacityLableName(tr("Opacity"));
    m_selectColorTitle->setText(tr("Select Color"));
    m_maskHeader->setTitle(tr("Layer Mask"));
    m_maskEditor->retranslateUi();
    updateBorderTip();
    updateMaskTip();
    updateShapeTip();
    updateLabelWidth();
}

// Gives all title columns the width of the widest measured text plus a margin of 12 pixels. If the
// mask editor reports 80, "Select Color" takes 66 and the check box text 0, every title becomes 92
// wide. The other titles are not measured, so a translation longer than these three texts has to
// be added to the list.
void LayerSupplementGeneral::updateLabelWidth()
{
    const int w = std::max({m_maskEditor->getMaxLabelLength(),
                            QFontMetrics(m_selectColorTitle->font()).horizontalAdvance(m_selectColorTitle->text()),
                            QFontMetrics(m_backgroundBox->font()).horizontalAdvance(m_backgroundBox->text())})
                  + 12;
    for (QLabel* title : {m_flipRowTitle, m_shapeRowTitle, m_borderTypeTitle, m_nameRowTitle, m_selectColorTitle,
                          m_backgroundRowTitle})
        title->setFixedWidth(w);
    m_colorEditor->setAllLabelWidth(w);
    m_widthEditor->setNameLabelLength(w);
    m_heightEditor->setNameLabelLength(w);
    m_maskEditor->setLabelWidth(w);
}

// Old connections are dropped before new ones are made, so a repeated enter does not leave a slot
// connected twice. The last call attaches the signals that belong to the current first layer, or
// disables the page if nothing is selected.
void LayerSupplementGeneral::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    destroyConnects();
    createConnects();
    refreshPage();
    slot_selectedLayerChanged();
}

// Some connections are kept outside m_connections, such as those to the mask rectangle and to the
// screen's edit state, and they survive this call. Their slots return early through isLevave()
// until the page is entered again.
void LayerSupplementGeneral::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    // A pending background tip belongs to the visit that is ending.
    ++m_backgroundToken;
    destroyConnects();
}

std::shared_ptr<Model::Screen> LayerSupplementGeneral::activeScreen() const
{
    Model::object_brige* hub = Model::object_brige::instance();
    return hub ? hub->activeScreen() : nullptr;
}

// Gives an empty list when there is no hub or no active screen, so callers need only one test.
// Entries are checked for null before use in several places, and the first entry is the layer
// whose values the page shows.
std::vector<std::shared_ptr<Model::Layer>> LayerSupplementGeneral::selection() const
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Screen> screen = hub ? hub->activeScreen() : nullptr;
    if (!screen)
        return {};
    return hub->selectedLayer(screen);
}

// Called by enterWindow() and again by each outermost unmute(), so it must be able to rebuild the
// complete set. The hub's signals are part of that set: while the page is muted, a change of
// selection or device does not reach it.
void LayerSupplementGeneral::createConnects()
{
    if (!m_connections.empty())
        destroyConnects();
    Model::object_brige* hub = Model::object_brige::instance();
    auto& c = m_connections;
    if (hub)
        c.push_back(connect(hub, &Model::object_brige::signal_deviceChanged, this,
                            &LayerSupplementGeneral::slotActivedDeviceChanged));
    // All selected layers are watched, not just the displayed one, so a model change in any of
    // them reloads the page. The connection holds no ownership, and Qt removes it when the layer
    // is destroyed.
    for (const auto& layer : selection())
        if (layer)
            c.push_back(connect(layer.get(), &Model::Layer::signal_ModelChanged, this,
                                &LayerSupplementGeneral::slot_layerModelChanged));
    c.push_back(connect(m_shapeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
                        &LayerSupplementGeneral::slot_shapeButtonClicked));
    // buttonToggled also fires when code checks a button, and in an exclusive group it fires twice
    // per change, once for the button released and once for the one pressed. The slot therefore
    // filters on the checked flag and on m_refreshing. The shape group uses buttonClicked, which
    // setChecked() does not trigger.
    c.push_back(connect(m_flipGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
                        &LayerSupplementGeneral::slot_flipButtonToggled));
    c.push_back(connect(m_borderTypeGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
                        &LayerSupplementGeneral::slot_borderTypeChanged));
    c.push_back(connect(m_colorEditor, &Korvo::Widgets::SupplememtColorWidget::signal_rgbValueChanged, this,
                        &LayerSupplementGeneral::slot_borderColorChanged));
    c.push_back(connect(m_backgroundBox, &QCheckBox::stateChanged, this,
                        &LayerSupplementGeneral::slot_backgroundStateChanged));
    c.push_back(connect(m_widthEditor, QOverload<int>::of(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged),
                        this, &LayerSupplementGeneral::slot_borderWidthValueChanged));
    c.push_back(connect(m_heightEditor,
                        QOverload<int>::of(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged), this,
                        &LayerSupplementGeneral::slot_borderHeightValueChanged));
    c.push_back(connect(m_colorEditor, &Korvo::Widgets::SupplememtColorWidget::signal_buttonClicked, this,
                        &LayerSupplementGeneral::slot_resetColor));
    if (hub) {
        c.push_back(connect(hub, &Model::object_brige::signal_selectedLayersChanged, this,
                            &LayerSupplementGeneral::slot_selectedLayerChanged));
        c.push_back(connect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
                            &LayerSupplementGeneral::slot_screenChanged));
    }
    c.push_back(connect(m_nameEdit, &QLineEdit::editingFinished, this, &LayerSupplementGeneral::slot_layerNameChanged));
    // The handle is kept on its own rather than in the list, so destroyConnects() has to
    // disconnect it separately.
    m_colorPanelConnection =
        connect(m_colorPanelButton, &QToolButton::clicked, this, &LayerSupplementGeneral::slot_selectedColor);
    c.push_back(connect(m_maskEditor, &LayerMaskWidget::signal_stateChanged, this,
                        &LayerSupplementGeneral::slot_maskStateChanged));
    if (hub)
        c.push_back(connect(hub, &Model::object_brige::signal_addLayerFocusOut, this,
                            &LayerSupplementGeneral::slot_addLayerFocusOut));
}

// Can be called at any time, even twice in a row: disconnecting a handle that is already dead does
// nothing in Qt. Clearing the list matters, because createConnects() takes a non-empty list as a
// sign that connections still exist.
void LayerSupplementGeneral::destroyConnects()
{
    for (const QMetaObject::Connection& c : m_connections)
        disconnect(c);
    m_connections.clear();
    disconnect(m_colorPanelConnection);
    // Every selected layer's model signal, also one made by the selection handler.
    for (const auto& layer : selection())
        if (layer)
            disconnect(layer.get(), &Model::Layer::signal_ModelChanged, this,
                       &LayerSupplementGeneral::slot_layerModelChanged);
}

// Calls may nest, and only the step from 0 to 1 disconnects. If a rename mutes the page (depth 1)
// and a reload inside it mutes again (depth 2), the inner unmute() brings the depth back to 1
// without reconnecting. Signals resume when the rename itself unmutes. Every mute() needs its
// unmute() on each path out of the caller.
void LayerSupplementGeneral::mute()
{
    if (m_muteDepth++ == 0)
        destroyConnects();
}

// The depth test ignores a surplus call instead of letting the counter go negative. After the page
// has been left the counter still goes down, but nothing is reconnected; the next enterWindow()
// does that.
void LayerSupplementGeneral::unmute()
{
    if (m_muteDepth > 0 && --m_muteDepth == 0 && !isLevave())
        createConnects();
}

// Passes the whole selection in one call. False comes back without anything being sent when the
// selection is empty; otherwise the return value is that of handleEditResult(), which is also
// given a reload of the page to use.
bool LayerSupplementGeneral::sendToSelection(const Tarvik::LayerParameters& map)
{
    const auto layers = selection();
    if (layers.empty())
        return false;
    return handleEditResult(Tarvik::LayerControl::updateLayerData(map, layers, true), [this] { refreshPage(); });
}

// The counterpart of sendToSelection() for edits whose values differ between layers, or which
// concern one layer alone, such as the name.
bool LayerSupplementGeneral::sendToLayer(const std::shared_ptr<Model::Layer>& layer,
                                         const Tarvik::LayerParameters& map)
{
    Tarvik::LayerControl control(layer);
    return handleEditResult(control.updateLayerData(map, true), [this] { refreshPage(); });
}

// The flag covers the loading of values, so that slots which test m_refreshing do not take these
// control changes for edits. The enabling step has to follow the loading: loadLayerValues() sets
// the shape buttons by a narrower test, and updateEnabling() then has the last word.
void LayerSupplementGeneral::refreshPage()
{
    m_refreshing = true;
    loadLayerValues();
    m_refreshing = false;
    slot_PGMEditEnableChanged();
}

void LayerSupplementGeneral::loadLayerValues()
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    // Returning here, before mute(), keeps the mute depth balanced. An early return added further
    // down would have to call unmute() first.
    const auto layers = selection();
    if (!device || layers.empty() || !layers.front())
        return;
    const std::shared_ptr<Model::Layer>& l = layers.front();
    // Our own control changes below must not come back as edits.
    mute();
    m_nameEdit->setText(l->getName());
    const bool hor = l->getHoriImageEnabled();
    const bool vert = l->getVertImageEnabled();
    // Turns the two model flags into a button id. Horizontal false and vertical true give 2; both
    // true give 3. Checking that button releases the previous one, because the group is exclusive.
    const int flip = hor && vert ? 3 : hor ? 1 : vert ? 2 : 0;
    m_flipGroup->button(flip)->setChecked(true);
    // The model counts shapes from 0, while button 0 is taken by "normal", hence the shift by one:
    // shape 2 checks button 3, "round". slot_shapeButtonClicked() subtracts the one again. The
    // clamp below keeps an unexpected value on an existing button.
    const int shape = l->getShapeEnable() ? l->getShape() + 1 : 0;
    if (QAbstractButton* b = m_shapeGroup->button(std::clamp(shape, 0, 6)))
        b->setChecked(true);
    const auto source = l->getLayerSource();
    const Model::weak_RInput input = device->findInput(source.second);
    const bool shapeAllowed = input.isValid() && !l->getSourceCrop(input).isEnabled();
    for (int id = 1; id < 7; ++id)
        m_shapeGroup->button(id)->setEnabled(shapeAllowed);
    if (QAbstractButton* b = m_borderTypeGroup->button(int(l->getBorderType())))
        b->setChecked(true);
    m_backgroundBox->setChecked(l->getBackgroundEnable());
    updateBorderSizes();
    m_colorEditor->setValue(l->getBorderColor());
    m_maskEditor->refreshMask();
    unmute();
}

// Decides which controls are usable, assuming the page as a whole is enabled. Name, flip,
// background, mask and border need exactly one selected layer, while shapes may be set on several.
// Border, shape and mask exclude each other: a layer with a border cannot edit its mask, and one
// with a shape or mask cannot choose a border type.
void LayerSupplementGeneral::updateEnabling()
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    const std::shared_ptr<Model::Layer>& l = layers.front();
    const bool single = layers.size() == 1;
    // One unsuitable layer is enough to block shapes for the entire selection. Each layer must
    // show an input source that is valid and not intercepted, and the first layer must not be
    // cropped either. Without a device the buttons are off from the start.
    bool shapes = device != nullptr;
    for (const auto& x : layers) {
        const auto source = x->getLayerSource();
        const Model::weak_RInput in = device ? device->findInput(source.second) : Model::weak_RInput();
        if (source.first != Model::Layer::InputSource || !in.isValid() || in->getInterceptEnable())
            shapes = false;
    }
    if (device) {
        const Model::weak_RInput own = device->findInput(l->getLayerSource().second);
        if (!own.isValid() || l->getSourceCrop(own).isEnabled())
            shapes = false;
    }
    for (int id = 1; id < 7; ++id)
        m_shapeGroup->button(id)->setEnabled(shapes);
    updateShapeTip();
    m_nameEdit->setEnabled(single);
    for (QAbstractButton* b : m_flipGroup->buttons())
        b->setEnabled(single);
    m_backgroundBox->setEnabled(single);
    m_maskEditor->setEnabled(single && l->getBorderType() == Model::Layer::BorderNone);
    updateMaskTip();
    const bool typeEnabled = single && !l->getShapeEnable() && !l->getMaskEnable();
    for (QAbstractButton* b : m_borderTypeGroup->buttons())
        b->setEnabled(typeEnabled);
    // The size and colour controls need more than the type buttons do: there must already be a
    // border to edit. With type "none" the user can pick a type but cannot yet change its size.
    setBorderEditEnabled(typeEnabled && l->getBorderType() != Model::Layer::BorderNone, l->getBorderLock());
}

// The condition is the exact opposite of the one that enables the mask editor in updateEnabling(),
// so a disabled editor comes with its explanation. Change the two together.
void LayerSupplementGeneral::updateMaskTip()
{
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    if (layers.size() != 1 || layers.front()->getBorderType() != Model::Layer::BorderNone) {
        m_maskHeader->setTip(tr("(Border is turned on, cannot be adjusted temporarily)"));
        m_maskHeader->setTipVisible(true);
    } else {
        m_maskHeader->setTip(QString());
        m_maskHeader->setTipVisible(false);
    }
}

// The passive source of the first layer is tested first because it has its own text. After that,
// the first layer in the selection that fails the source test decides, and the return keeps the
// lines at the end from clearing its tip.
void LayerSupplementGeneral::updateShapeTip()
{
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    if (layers.front()->getLayerSource().first == Model::Layer::PassiveSource) {
        m_shapeHeader->setTip(tr("(Passive layer is turned on, cannot be adjusted temporarily)"));
        m_shapeHeader->setTipVisible(true);
        return;
    }
    for (const auto& x : layers) {
        const auto source = x->getLayerSource();
        const Model::weak_RInput in = device ? device->findInput(source.second) : Model::weak_RInput();
        if (source.first != Model::Layer::InputSource || !in.isValid() || in->getInterceptEnable()) {
            m_shapeHeader->setTip(tr("(This input source has been intercepted, cannot be adjusted temporarily)"));
            m_shapeHeader->setTipVisible(true);
            return;
        }
    }
    m_shapeHeader->setTip(QString());
    m_shapeHeader->setTipVisible(false);
}

// Rebinds the page to the new first layer. An empty selection disables the page and leaves the old
// values in place. The page is enabled before refreshPage(), whose last step may disable it again
// for a programme layer that must not be edited.
void LayerSupplementGeneral::slot_selectedLayerChanged()
{
    if (isLevave())
        return;
    const std::shared_ptr<Model::Screen> screen = activeScreen();
    if (!screen)
        return;
    // Another layer: a pending background tip no longer applies.
    ++m_backgroundToken;
    const auto layers = selection();
    if (layers.empty() || !layers.front()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    Model::Layer* l = layers.front().get();
    // createConnects() may already have connected this layer, and a second connection would reload
    // the page twice per change. Disconnecting first leaves exactly one.
    disconnect(l, &Model::Layer::signal_ModelChanged, this, &LayerSupplementGeneral::slot_layerModelChanged);
    connect(l, &Model::Layer::signal_ModelChanged, this, &LayerSupplementGeneral::slot_layerModelChanged);
    // The stored handle still refers to the previously shown layer, so dropping it stops that
    // layer from refreshing the mask editor. The second disconnect covers the new layer.
    disconnect(m_maskRectConnection);
    disconnect(l, &Model::Layer::signal_maskRectChanged, this, &LayerSupplementGeneral::slot_layerMaskChanged);
    m_maskRectConnection =
        connect(l, &Model::Layer::signal_maskRectChanged, this, &LayerSupplementGeneral::slot_layerMaskChanged);
    refreshPage();
}

// Reloads everything, whatever changed in the model. The page's own edits are sent while muted, so
// they do not come back through here and reset a control in use.
void LayerSupplementGeneral::slot_layerModelChanged()
{
    if (isLevave())
        return;
    refreshPage();
}

// Refreshes the mask editor alone, so a change of the mask rectangle does not reload the name
// field and the other controls.
void LayerSupplementGeneral::slot_layerMaskChanged()
{
    if (isLevave())
        return;
    m_maskEditor->refreshMask();
}

// A layer in the PGM scene may be edited only while the screen allows PGM editing and is not
// frozen; layers in other scenes skip this test. refreshPage() also ends here, so every reload
// checks this condition again.
void LayerSupplementGeneral::slot_PGMEditEnableChanged()
{
    if (isLevave())
        return;
    const auto layers = selection();
    const std::shared_ptr<Model::Screen> screen = activeScreen();
    if (layers.empty() || !layers.front() || !screen)
        return;
    if (layers.front()->getSceneType() == Model::Layer::PGMScene
        && (!screen->getPGMEditEnable() || screen->isPGMFrozen())) {
        setEnabled(false);
        return;
    }
    // Enabling the parent does not override a child that was disabled on its own, so
    // updateEnabling() must run afterwards to set the individual controls.
    setEnabled(true);
    updateEnabling();
}

void LayerSupplementGeneral::slot_screenChanged()
{
    if (isLevave())
        return;
    const std::shared_ptr<Model::Screen> screen = activeScreen();
    if (!screen)
        return;
    // Disconnecting first keeps a single connection when the same screen is reported again. It is
    // not listed in m_connections, so muting the page does not interrupt it.
    disconnect(screen.get(), &Model::Screen::signal_PGMEditEnableChanged, this,
               &LayerSupplementGeneral::slot_PGMEditEnableChanged);
    connect(screen.get(), &Model::Screen::signal_PGMEditEnableChanged, this,
            &LayerSupplementGeneral::slot_PGMEditEnableChanged);
}

// A section is hidden only if a configuration was found and says the feature is absent. With no
// device or an unknown model, both flip and mask stay visible.
void LayerSupplementGeneral::slotActivedDeviceChanged()
{
    if (isLevave())
        return;
    Model::object_brige* hub = Model::object_brige::instance();
    const Model::s_DeviceConfig* config = configOf(hub ? hub->activeDevice() : nullptr);
    m_flipRow->setVisible(!config || config->layerFlip);
    const bool mask = !config || config->layerMask;
    m_maskHeader->setVisible(mask);
    m_maskEditor->setVisible(mask);
}

// Commits text still being typed by emitting the editor's own editingFinished signal. A
// half-entered layer name, for example, then goes through slot_layerNameChanged() just as if the
// user had pressed Enter.
void LayerSupplementGeneral::slot_addLayerFocusOut()
{
    if (isLevave())
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) {
        emit edit->editingFinished();
        qCDebug(lcGeneral) << "slot_addLayerFocusOut finished";
    }
}

// Stores the new name if it is usable and otherwise puts the old one back, so the field does not
// keep a rejected text. The page takes the focus away from the editor first, and a name clash
// gives it back for another try.
void LayerSupplementGeneral::slot_layerNameChanged()
{
    if (isLevave())
        return;
    const auto layers = selection();
    const std::shared_ptr<Model::Screen> screen = activeScreen();
    if (layers.empty() || !layers.front() || !screen)
        return;
    const std::shared_ptr<Model::Layer>& l = layers.front();
    setFocus(Qt::OtherFocusReason);
    // The trimmed text is what is checked and what is stored.
    const QString name = m_nameEdit->text().trimmed();
    qCDebug(lcGeneral) << "rename" << l->getName() << "to" << name;
    // An empty name, an unchanged one, or a field for which showsCut() reports true for the
    // current name does not count as a rename. Without the last test, merely leaving the field
    // could store a shortened name.
    if (name.isEmpty() || name == l->getName() || m_nameEdit->showsCut(l->getName())) {
        m_nameEdit->setText(l->getName());
        return;
    }
    // The search is limited to the layer's own scene type. On a clash the old name returns to the
    // field before it gets the focus, so leaving it untouched afterwards ends in the
    // unchanged-name case above.
    if (screen->isExsitLayer(name, l->getSceneType())) {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        Zelk::Widgets::FramelessMessageBox::warning(popup, tr("Warning"),
                                                    tr("the modify layer name [%1] is existed,please reset").arg(name),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        m_nameEdit->setText(l->getName());
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    mute();
    sendToLayer(l, {{Model::Layer::Name, name}});
    unmute();
}

// Ignores the signal of the button being released, since each change in the exclusive group
// reports both buttons; otherwise one click would send two different flips.
void LayerSupplementGeneral::slot_flipButtonToggled(int id, bool checked)
{
    if (m_refreshing || !checked)
        return;
    if (selection().empty())
        return;
    mute();
    // Splits the button id back into two flags, the reverse of loadLayerValues(): id 2 gives
    // horizontal false and vertical true, id 3 sets both. The combined Flip value goes out in a
    // second call, and only after the first was accepted.
    Tarvik::LayerParameters map{{Model::Layer::HorImageEnable, id == 1 || id == 3},
                                {Model::Layer::VertImageEnable, id == 2 || id == 3}};
    if (sendToSelection(map)) {
        map[Model::Layer::Flip] = Model::Layer::FlipType(id);
        sendToSelection(map);
    }
    unmute();
}

// Switches the layer's background on or off. Success is judged by reading getBackgroundEnable()
// back from the model after the call; if it does not match the request, the edit is handled as
// refused and the page can be reloaded.
void LayerSupplementGeneral::slot_backgroundStateChanged(int state)
{
    if (isLevave())
        return;
    const auto layers = selection();
    const std::shared_ptr<Model::Screen> screen = activeScreen();
    if (layers.empty() || !layers.front() || !screen)
        return;
    const std::shared_ptr<Model::Layer> l = layers.front();
    Tarvik::ScreenControl control(screen);
    if (state != Qt::Unchecked) {
        // The resource check uses the screen's whole mosaic rectangle, not the area the layer
        // covers at the moment.
        const QRectF r(screen->getScreenMosaicRect());
        if (::CheckOperationResources(screen, r, l, l->getSceneType())) {
            // The old background of the same bus must go before this layer takes over. It happens
            // only after the resource check has passed, so a refused request leaves the existing
            // background alone.
            releaseBusBackground(l);
            m_backgroundTip->clear();
            mute();
            control.backgroundLayer(l, true);
            unmute();
            if (!l->getBackgroundEnable())
                handleEditResult(false, [this] { refreshPage(); });
        } else {
            m_backgroundTip->setText(tr("Tip:No enough resource,can not enable background."));
            // The timer remembers the number valid at this moment. If the counter goes from 4 to 5
            // here and the user then selects another layer, it becomes 6, and the timer carrying 5
            // does nothing. A second refusal outdates the first in the same way.
            const quint64 token = ++m_backgroundToken;
            QTimer::singleShot(kBackgroundTipMs, this, [this, token] { backgroundRefusalEnded(token); });
        }
    } else {
        m_backgroundTip->clear();
        // Unticking the box for a layer that has no background only clears the tip, and nothing is
        // sent to the screen.
        if (l->getBackgroundEnable()) {
            mute();
            control.backgroundLayer(l, false);
            unmute();
            if (l->getBackgroundEnable())
                handleEditResult(false, [this] { refreshPage(); });
        }
    }
    if (l->getMaskEnable())
        m_maskEditor->refreshMask();
}

void LayerSupplementGeneral::backgroundRefusalEnded(quint64 token)
{
    // Only the tip of this visit and selection unticks the box; a newer tip, a leave
    // or another layer made it stale.
    if (token != m_backgroundToken || isLevave())
        return;
    // Muted, because unticking the box would otherwise run slot_backgroundStateChanged() as if the
    // user had done it.
    mute();
    m_backgroundBox->setChecked(false);
    m_backgroundTip->clear();
    unmute();
}

// Clears whatever acts as background on the layer's bus: first a bound background source, then the
// background state of every layer on it. A layer in neither PGM nor PVW leaves the list empty, so
// nothing happens.
void LayerSupplementGeneral::releaseBusBackground(const std::shared_ptr<Model::Layer>& layer)
{
    const std::shared_ptr<Model::Screen> screen = activeScreen();
    if (!screen || !layer)
        return;
    Tarvik::ScreenControl control(screen);
    // The layers are collected into a separate list first, so the loop at the end does not depend
    // on the screen's own container while backgroundLayer() is working on that screen. It also
    // evens out the two sources, since the PGM entries hold the layer as the first half of a pair.
    std::vector<std::shared_ptr<Model::Layer>> bus;
    if (layer->getSceneType() == Model::Layer::PGMScene) {
        if (screen->getPGMBKG().isValid())
            control.unbindPGMBKG();
        for (const auto& entry : screen->getPGMLayers())
            bus.push_back(entry.first);
    } else if (layer->getSceneType() == Model::Layer::PVWScene) {
        if (screen->getPVWBKG().isValid())
            control.unbindPVWBKG();
        bus = screen->getPVWLayers();
    }
    for (const auto& x : bus)
        if (x && x->getBackgroundEnable())
            control.backgroundLayer(x, false);
}

// Applies the rule that mask and border exclude each other as soon as the mask box changes. It
// uses the state carried by the signal, not the model's mask flag, so the border controls follow
// the click directly.
void LayerSupplementGeneral::slot_maskStateChanged(int state)
{
    if (isLevave())
        return;
    const auto layers = selection();
    if (layers.empty() || !layers.front())
        return;
    const std::shared_ptr<Model::Layer>& l = layers.front();
    const bool enabled = layers.size() == 1 && !l->getShapeEnable() && state == Qt::Unchecked;
    for (QAbstractButton* b : m_borderTypeGroup->buttons())
        b->setEnabled(enabled);
    setBorderEditEnabled(enabled && l->getBorderType() != Model::Layer::BorderNone, l->getBorderLock());
}

// Applies the chosen shape to each selected layer separately, because what else must be switched
// off depends on that layer. A shape excludes shadow and border, so both are removed where
// present. Id 0 only turns the shape off and leaves the stored shape number as it is.
void LayerSupplementGeneral::slot_shapeButtonClicked(int id)
{
    if (isLevave() || m_refreshing)
        return;
    if (!activeScreen())
        return;
    mute();
    const bool single = selection().size() == 1;
    for (const auto& x : selection()) {
        if (!x)
            continue;
        Tarvik::LayerParameters map{{Model::Layer::ShapeEnable, false}};
        if (id >= 1) {
            map[Model::Layer::ShapeEnable] = true;
            // Removes the offset for the "normal" button: clicking id 3, "round", sends shape 2.
            map[Model::Layer::Shape] = id - 1;
            if (x->getShadowEnable())
                map[Model::Layer::ShadowEnable] = false;
            // Called directly as a function, so it works although the page is muted and the button
            // group's signals are disconnected. The border goes before the shape is sent.
            if (x->getBorderType() != Model::Layer::BorderNone)
                slot_borderTypeChanged(0, true);
        }
        sendToLayer(x, map);
        const bool enabled = single && id < 1 && !x->getMaskEnable();
        for (QAbstractButton* b : m_borderTypeGroup->buttons())
            b->setEnabled(enabled);
        // Shows the border type the model now holds. The surrounding mute() keeps this
        // programmatic check from arriving at slot_borderTypeChanged() as a new edit.
        if (QAbstractButton* b = m_borderTypeGroup->button(int(x->getBorderType())))
            b->setChecked(true);
        setBorderEditEnabled(enabled && x->getBorderType() != Model::Layer::BorderNone, x->getBorderLock());
    }
    unmute();
}

} // namespace Internal
} // namespace Programming
