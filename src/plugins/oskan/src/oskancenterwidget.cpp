/*
 * Builds the media server page: the server list on the left, and on the right the active server's
 * properties, its program tiles and the preset keys, or a single empty-state button while no
 * server is known. The widget owns a private object that creates the controls and receives their
 * signals along with those of the registry. Checking a list item makes that server active in
 * MediaServerList, then refreshes the property labels and the tiles. The constructor must build
 * the form and the empty-state button before it sets texts and connects signals, since those steps
 * use the controls without checking them.
 */
#include "oskancenterwidgetprivate.h"
#include "widgetstyle.h"

#include <oskan/oskancenterwidget.h>

#include <oskan/dwmediaserverencoder.h>
#include <oskan/dwmediaserverprober.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/ecpresetwidget.h>
#include <oskan/mediadatastorage.h>
#include <oskan/mediaprogramlistwidget.h>
#include <oskan/mediaserverlist.h>
#include <oskan/peripherallistwidget.h>

#include <korvoutils/icon.h>
#include <korvowidgets/theming.h>
#include <model/objectbrige.h>
#include <zelkutils/filereader.h>

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace Oskan {
namespace Internal {

namespace {

// The dynamic properties are there for style sheet selectors to match, so they are set along with
// the name before the frame is shown.
QFrame* separator(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setProperty("isBackgroundSeparator", true);
    frame->setProperty("isSpecialBackgroundSeparator", true);
    return frame;
}

} // namespace

OskanCenterWidgetPrivate::OskanCenterWidgetPrivate(OskanCenterWidget* host)
    : host(host)
{
}

// A width of 0 or less leaves the label free to follow its layout; the height is 30 in either
// case. The object name matters beyond styling, because OskanCenterWidget::label() finds labels by
// it.
QLabel* OskanCenterWidgetPrivate::addLabel(QWidget* parent, const char* name, int width)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(30);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

// Creates and arranges the controls but sets no visible text; retranslateForm does that, so a
// language change can repeat it without rebuilding. emptyState is not made here but in the
// widget's constructor.
void OskanCenterWidgetPrivate::buildForm()
{
    host->setObjectName(QStringLiteral("OskanCenterWidget"));
    host->resize(1221, 813);
    host->setMinimumWidth(1);
    auto* outer = new QHBoxLayout(host);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));

    auto* frame2 = new QFrame(host);
    frame2->setObjectName(QStringLiteral("frame_2"));
    frame2->setFixedWidth(230);
    auto* left = new QVBoxLayout(frame2);
    left->setObjectName(QStringLiteral("verticalLayout"));
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    tools->setObjectName(QStringLiteral("horizontalLayout_2"));
    tools->setContentsMargins(4, 8, 4, 8);
    refresh = new QPushButton(frame2);
    refresh->setObjectName(QStringLiteral("pBtn_refresh"));
    deleteDevice = new QPushButton(frame2);
    deleteDevice->setObjectName(QStringLiteral("pushBtn_DeleteDevice"));
    // Lets eventFilter refit the button's text when its style or font changes or it is shown.
    deleteDevice->installEventFilter(this);
    tools->addWidget(refresh);
    tools->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    tools->addWidget(deleteDevice);
    left->addLayout(tools);
    auto* bar = new QFrame(frame2);
    bar->setObjectName(QStringLiteral("frameMediaServerBar"));
    bar->setFixedSize(230, 34);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setObjectName(QStringLiteral("horizontalLayout_13"));
    barRow->setSpacing(0);
    barRow->setContentsMargins(15, 0, 0, 0);
    serverBarLabel = new QLabel(bar);
    serverBarLabel->setObjectName(QStringLiteral("label_6"));
    expand = new QToolButton(bar);
    expand->setObjectName(QStringLiteral("buttonMediaServerExpand"));
    expand->setMinimumSize(42, 34);
    expand->setArrowType(Qt::NoArrow);
    barRow->addWidget(serverBarLabel);
    barRow->addItem(new QSpacerItem(141, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    barRow->addWidget(expand);
    left->addWidget(bar);
    serverList = new PeripheralListWidget(frame2);
    serverList->setObjectName(QStringLiteral("framePeripheralList"));
    serverList->setFixedWidth(230);
    serverList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    serverList->setFrameShape(QFrame::StyledPanel);
    serverList->setFrameShadow(QFrame::Raised);
    left->addWidget(serverList);
    outer->addWidget(frame2);

    auto* frame4 = separator(host, "frame_4");
    frame4->setFixedWidth(1);
    outer->addWidget(frame4);

    // Kept as a member because the constructor later adds the empty-state button to this same
    // column.
    right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    right->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setContentsMargins(12, 8, -1, 8);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    const char* captionNames[4] = {"label_ServerType", "label_Name", "label_Ip", "label_Property"};
    const char* valueNames[4] = {"label_PeripheralType", "label_PeripheralName", "label_PeripheralIp",
                                 "label_PeripheralVersion"};
    // The three column arrays belong together by index: pair 0 has its caption in column 0, value
    // in 2 and gap in 3; pair 1 uses 4, 5 and 6; pair 3 uses 10, 12 and 13. Columns 1 and 11 stay
    // empty. A new pair needs an entry in each array and a higher loop bound.
    const int captionColumns[4] = {0, 4, 7, 10};
    const int valueColumns[4] = {2, 5, 8, 12};
    const char* gapNames[4] = {"label", "label_2", "label_3", "label_4"};
    const int gapColumns[4] = {3, 6, 9, 13};
    for (int i = 0; i < 4; ++i) {
        captions[i] = addLabel(host, captionNames[i]);
        captions[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values[i] = addLabel(host, valueNames[i]);
        showAsText(values[i]);
        captions[i]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        values[i]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        grid->addWidget(captions[i], 0, captionColumns[i]);
        grid->addWidget(values[i], 0, valueColumns[i]);
        // The gaps between the pairs give way before any caption or value is cut.
        QLabel* gap = addLabel(host, gapNames[i]);
        gap->setMinimumWidth(4);
        gap->setMaximumWidth(40);
        gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(gap, 0, gapColumns[i]);
    }
    header->addLayout(grid);
    auto* lineRow = new QHBoxLayout;
    lineRow->setObjectName(QStringLiteral("horizontalLayout_10"));
    lineRow->setContentsMargins(0, 4, 0, 4);
    line1 = new QFrame(host);
    line1->setObjectName(QStringLiteral("frame_line1"));
    line1->setFixedSize(1, 24);
    line1->setProperty("DeviceFunctionLine", true);
    lineRow->addWidget(line1);
    header->addLayout(lineRow);
    header->addWidget(addLabel(host, "label_5", 24));
    unempty = new QCheckBox(host);
    unempty->setObjectName(QStringLiteral("chkNullProgram"));
    unempty->setFixedHeight(30);
    header->addWidget(unempty);
    header->addWidget(addLabel(host, "label_7", 16));
    sync = new QPushButton(host);
    sync->setObjectName(QStringLiteral("pBtn_refreshlist"));
    sync->setFixedHeight(30);
    header->addWidget(sync);
    // The spacer only takes room the header row does not need.
    header->addItem(new QSpacerItem(0, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    right->addLayout(header);
    line2 = separator(host, "frame_line2");
    line2->setFixedHeight(2);
    right->addWidget(line2);
    programs = new MediaProgramListWidget(host);
    programs->setObjectName(QStringLiteral("mediaProgramListWidget"));
    programs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    right->addWidget(programs);
    // The 32 keys keep the console's key size: where the page is narrower than their rows,
    // the key page scrolls sideways instead of squeezing them on top of each other.
    presetKeysArea = new QScrollArea(host);
    presetKeysArea->setObjectName(QStringLiteral("presetKeyScrollArea"));
    presetKeysArea->setFrameShape(QFrame::NoFrame);
    // The key page grows with the area but not below its minimum width; past that point the
    // horizontal bar appears.
    presetKeysArea->setWidgetResizable(true);
    presetKeysArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    presetKeysArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    presetKeys = new ECPresetWidget;
    presetKeys->setObjectName(QStringLiteral("ecPresetKey"));
    presetKeys->setFixedHeight(328);
    presetKeysArea->setWidget(presetKeys);
    // Room for the horizontal bar is added beforehand. The vertical bar is switched off, so
    // without it the bar would cover the lowest keys with no way to scroll to them. A bar 16
    // pixels high gives 344.
    presetKeysArea->setFixedHeight(328 + presetKeysArea->horizontalScrollBar()->sizeHint().height());
    right->addWidget(presetKeysArea);
    // The stretch gives extra page width to the right side; the left panel stays at 230.
    outer->addLayout(right, 1);
}

// Relies on the button row being the first item in the left panel's layout. If a plain widget came
// first, row would be null and margins and spacing would count as 0.
void OskanCenterWidgetPrivate::fitToolRow()
{
    // The left panel has a fixed width: the delete button takes what the refresh button
    // leaves and elides its text when that is too little.
    auto* row = refresh->parentWidget()->layout()->itemAt(0)->layout();
    const QMargins margins = row ? row->contentsMargins() : QMargins();
    const int spacing = row ? std::max(0, row->spacing()) : 0;
    // Applies the style sheet now, so that the size hint below already uses the final font and
    // padding.
    refresh->ensurePolished();
    // What is left of the panel for the delete button: with a width of 230, margins of 4 on both
    // sides, a spacing of 6 and a refresh button 80 wide, 136 remain.
    const int room = refresh->parentWidget()->width() - margins.left() - margins.right() - spacing
                     - refresh->sizeHint().width();
    fitButtonText(deleteDevice, OskanCenterWidget::tr("Delete Peripheral"), room);
}

bool OskanCenterWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // Queued, so the fit runs after the button has handled the event and its new style or font is
    // in effect. The event itself is passed on, not consumed.
    if (watched == deleteDevice && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange
                                    || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(this, [this] { fitToolRow(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

// Sets the fixed texts. values[1] to values[3] are left out because updateServerProperties fills
// them from the active server.
void OskanCenterWidgetPrivate::retranslateForm()
{
    host->setWindowTitle(QStringLiteral("Form"));
    refresh->setText(OskanCenterWidget::tr("Refresh"));
    // Must follow the refresh button's text, whose width decides how much room the delete button
    // gets.
    fitToolRow();
    serverBarLabel->setText(OskanCenterWidget::tr("Meida Server"));
    captions[0]->setText(OskanCenterWidget::tr("Peripheral Type:"));
    values[0]->setText(OskanCenterWidget::tr("Media Server"));
    captions[1]->setText(OskanCenterWidget::tr("Peripheral Name:"));
    captions[2]->setText(OskanCenterWidget::tr("IP："));
    captions[3]->setText(OskanCenterWidget::tr("Property:"));
    unempty->setText(OskanCenterWidget::tr("Unempty"));
    sync->setText(OskanCenterWidget::tr("Sync"));
    emptyState->setText(OskanCenterWidget::tr("No external device, please connect the device"));
}

// Registry signals may be emitted in another thread. These default connections then queue the call
// to the thread this object lives in, so the slots can touch widgets, but the registry may have
// changed again by the time they run.
void OskanCenterWidgetPrivate::connectAll()
{
    // clicked comes from user actions, not from setChecked(), so setting the box in code does not
    // filter the tiles.
    connect(unempty, &QCheckBox::clicked, this, &OskanCenterWidgetPrivate::slot_selectNullProgram);
    connect(expand, &QToolButton::clicked, this, &OskanCenterWidgetPrivate::slotMediaServerExpand);
    connect(refresh, &QPushButton::clicked, this, &OskanCenterWidgetPrivate::slot_RefreshDevice);
    connect(deleteDevice, &QPushButton::clicked, this, &OskanCenterWidgetPrivate::slot_DeleteDevice);
    connect(sync, &QPushButton::clicked, this, &OskanCenterWidgetPrivate::slot_RefreshProgList);
    connect(this, &OskanCenterWidgetPrivate::signalActivatedItem, serverList, &PeripheralListWidget::setActivatedServer);
    connect(serverList, &PeripheralListWidget::itemToggled, this,
            &OskanCenterWidgetPrivate::slotDwMediaServerListWidgetItemToggled);
    MediaServerList* registry = MediaServerList::instance();
    connect(registry, &MediaServerList::signalMediaServerActived, this, &OskanCenterWidgetPrivate::slotMediaServerActived);
    connect(registry, &MediaServerList::signalMediaServerOnlineStatusChanged, this,
            &OskanCenterWidgetPrivate::slotMediaServerOnlineStatusChanged);
    connect(registry, &MediaServerList::signalMediaServerAdded, this, &OskanCenterWidgetPrivate::slotMediaServerAdded);
    connect(registry, &MediaServerList::signalMediaServerRemoved, this,
            &OskanCenterWidgetPrivate::slotMediaServerRemoved);
    connect(this, &OskanCenterWidgetPrivate::signalBindKeyRelationCleared, presetKeys,
            &ECPresetWidget::slotBindKeyRelationCleared);
}

void OskanCenterWidgetPrivate::slot_selectNullProgram(bool checked)
{
    programs->setUnemptyOnly(checked);
}

// The expanded state is kept in the button's materailBar property, with true for expanded. The
// constructor sets it to true, so the first click collapses the list.
void OskanCenterWidgetPrivate::slotMediaServerExpand()
{
    setServerListExpanded(!expand->property("materailBar").toBool());
}

// Sends the discovery package and returns at once; a server that gets registered later reaches the
// page through slotMediaServerAdded.
void OskanCenterWidgetPrivate::slot_RefreshDevice()
{
    DwMediaServerProber::instance()->sendMediaServerDiscoveryPackage();
}

void OskanCenterWidgetPrivate::slotMediaServerActived()
{
}

// Shows either the controls of the right side or the empty-state button, decided by the registry's
// count and not by the list widget. Needs emptyState to exist already.
void OskanCenterWidgetPrivate::updateEmptyState()
{
    const bool empty = MediaServerList::instance()->mediaServerCount() == 0;
    QList<QWidget*> parts{presetKeysArea, programs, line2, line1, unempty, sync};
    for (int i = 0; i < 4; ++i)
        parts << captions[i] << values[i];
    for (QWidget* widget : parts)
        widget->setVisible(!empty);
    emptyState->setVisible(empty);
}

void OskanCenterWidgetPrivate::setServerListExpanded(bool expanded)
{
    serverList->contentButtonsHide(expanded);
    expand->setProperty("materailBar", expanded);
    // A style sheet does not react to a changed dynamic property by itself, so the button is
    // polished again to show its new state.
    repolish(expand);
}

// Without an active server the labels keep their last texts.
void OskanCenterWidgetPrivate::updateServerProperties()
{
    const auto active = MediaServerList::instance()->activeMediaServer().lock();
    if (!active)
        return;
    values[1]->setText(active->softName());
    values[2]->setText(active->ipAddress());
    values[3]->setText(active->softVersion());
}

// Deletes the active server after a confirmation; an answer other than 0x4000 leaves everything as
// it was. The active server is looked up after the question, so it is the one active when the user
// answers, and the shared pointer keeps it alive until the end.
void OskanCenterWidgetPrivate::slot_DeleteDevice()
{
    const int answer = Model::object_brige::instance()->signal_framelessmessageboxShowMsg(
        0, OskanCenterWidget::tr("Are you sure to delete  server?"));
    if (answer != 0x4000)
        return;
    const auto active = MediaServerList::instance()->activeMediaServer().lock();
    if (!active)
        return;
    // Sent before the removal, so the preset keys can drop their bindings while the server is
    // still registered. The save is requested last, after both changes.
    emit signalBindKeyRelationCleared(active);
    MediaServerList::instance()->removeMediaServer(std::weak_ptr<MediaServer>(active));
    MediadataStorage::instance()->requestSave();
}

void OskanCenterWidgetPrivate::slot_RefreshProgList()
{
    if (const auto active = MediaServerList::instance()->activeMediaServer().lock())
        MediaServerList::instance()->requestProgramList(active);
}

// Unchecking an item toggles it too, so only the item that gained the check selects a server. A
// button of another type gives a null cast and is ignored.
void OskanCenterWidgetPrivate::slotDwMediaServerListWidgetItemToggled(QAbstractButton* button, bool checked)
{
    auto* item = qobject_cast<DwMediaServerListWidgetItem*>(button);
    if (checked && item)
        slotMediaServerPressed(item->serverKey(), item->serverPort());
}

void OskanCenterWidgetPrivate::slotMediaServerOnlineStatusChanged(std::weak_ptr<MediaServer> server)
{
    const auto s = server.lock();
    if (!s)
        return;
    MediaServerList* registry = MediaServerList::instance();
    // A server coming online does not take over the selection: the active server is highlighted
    // again, and the first in the list stands in when none is active.
    if (s->onlineStatus() && registry->mediaServerCount() > 0) {
        auto active = registry->activeMediaServer().lock();
        emit signalActivatedItem(active ? active : registry->mediaServerAt(0));
    }
    serverList->updateServerOnlineStatus(s);
}

// The item has to be created before findServerItem can return it for the expand step.
void OskanCenterWidgetPrivate::slotMediaServerAdded(std::shared_ptr<MediaServer> server)
{
    serverList->addServerItem(server);
    updateEmptyState();
    // The new item follows the list's expanded or collapsed state, which the others
    // already show: expanded, it is the one checked last and so the active server.
    if (server)
        serverList->setItemExpanded(serverList->findServerItem(server->ipAddress(), server->softPort()),
                                    expand->property("materailBar").toBool());
}

void OskanCenterWidgetPrivate::slotMediaServerRemoved(std::shared_ptr<MediaServer> server)
{
    qDebug() << "OskanCenterWidget: media server removed";
    if (server)
        qDebug() << "OskanCenterWidget: removed" << server->ipAddress() << server->softPort();
    // The registry cuts its connections to a server on removal and sends no cleared signal for its
    // programs. It is emitted here in the registry's name, so that listeners to program changes
    // also drop this server's programs.
    emit MediaServerList::instance()->signalMediaProgramCleared(server);
    serverList->removeServerItem(server);
    updateEmptyState();
}

// The server is made active first because updateServerProperties reads it back from the registry.
// If the key and port are no longer listed, the lookup gives null and the active server is reset.
void OskanCenterWidgetPrivate::slotMediaServerPressed(const QString& strPeripheralKey, ushort port)
{
    MediaServerList* registry = MediaServerList::instance();
    registry->setActiveMediaServer(registry->findMediaServer(strPeripheralKey, port));
    updateServerProperties();
    // The tiles follow on the next turn: a run of selections (an expanded list checks
    // every item in turn) rebuilds them once.
    programs->requestUnemptyOnly(unempty->isChecked());
}

} // namespace Internal

using Internal::OskanCenterWidgetPrivate;

Internal::OskanCenterWidget::OskanCenterWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Oskan.Central", parent)
    , d(new OskanCenterWidgetPrivate(this))
{
    d->buildForm();
    setAcceptDrops(true);
    d->serverList->setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(
        QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/navisliderframe.css"))))));
    d->deleteDevice->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_pgm_remove_normal"), QString()));
    d->deleteDevice->setIconSize(QSize(18, 18));
    d->refresh->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("btn_fresh_normal"), QString()));
    d->refresh->setIconSize(QSize(18, 18));
    d->expand->parentWidget()->setProperty("materailServerBar", true);
    // The list starts expanded. slotMediaServerExpand and slotMediaServerAdded read this property,
    // so it must be set before they can run.
    d->expand->setProperty("materailBar", true);
    d->unempty->setProperty("nullProgram", true);

    d->emptyState = new QToolButton(this);
    d->emptyState->setObjectName(QStringLiteral("emptyStateButton"));
    d->emptyState->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    d->emptyState->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_peripheral_empty_big_2x"), QString()));
    d->emptyState->setIconSize(QSize(79, 72));
    // Shares the column with the controls that updateEmptyState hides, so the button is centred in
    // the space they leave.
    d->right->addWidget(d->emptyState, 0, Qt::AlignCenter);
    d->updateEmptyState();
    // Has to come after emptyState is created, since retranslateUi returns early without it and
    // the controls would stay without text.
    retranslateUi();

    // The registry's signals carry shared and weak pointers, which Qt can queue between threads
    // only if their types are registered.
    MediaServer::registerMetaTypes();
    d->connectAll();
}

// Deleting d also ends its registry connections, so no later signal reaches a page being torn
// down. The controls d points to are children of this widget and are deleted afterwards by the
// base class.
Internal::OskanCenterWidget::~OskanCenterWidget()
{
    delete d;
}

// Whatever the state before, the bar is marked expanded once the page has been entered. The
// property is read before the reload, and the button is polished again only if it was collapsed.
void Internal::OskanCenterWidget::enterWindow()
{
    ICenterWidget::enterWindow();
    const bool expanded = d->expand->property("materailBar").toBool();
    d->serverList->reloadMediaServers();
    if (!expanded) {
        d->expand->setProperty("materailBar", true);
        Internal::repolish(d->expand);
    }
}

void Internal::OskanCenterWidget::leaveWindow()
{
    ICenterWidget::leaveWindow();
}

// The check covers a call that comes before the constructor has created the empty-state button,
// which retranslateForm uses.
void Internal::OskanCenterWidget::retranslateUi()
{
    ICenterWidget::retranslateUi();
    if (!d->emptyState)
        return;
    d->retranslateForm();
    d->programs->retranslateUi();
    d->presetKeys->retranslateUi();
    d->serverList->retranslateUi();
}

PeripheralListWidget* Internal::OskanCenterWidget::serverList() const
{
    return d->serverList;
}

MediaProgramListWidget* Internal::OskanCenterWidget::programList() const
{
    return d->programs;
}

ECPresetWidget* Internal::OskanCenterWidget::presetKeys() const
{
    return d->presetKeys;
}

QToolButton* Internal::OskanCenterWidget::emptyStateButton() const
{
    return d->emptyState;
}

// Searches the whole widget tree below the page and gives null for an unknown name. For example,
// "label_PeripheralName" finds values[1], the label with the active server's name.
QLabel* Internal::OskanCenterWidget::label(const char* objectName) const
{
    return findChild<QLabel*>(QString::fromLatin1(objectName));
}

} // namespace Oskan
