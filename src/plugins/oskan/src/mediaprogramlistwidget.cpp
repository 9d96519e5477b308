/*
 * Shows the active server's programs as a reusable pool of tiles and lets the user drag one out as
 * MIME data. Registry signals do not touch the layout much themselves: most only mark the list
 * dirty and start a zero-interval timer, and runRebuild() then fills tiles in progIndex order, in
 * slices if the list is long. A press on a tile passes the list's event filter first, which notes
 * the point, and then the tile's own handler, whose signal sets pressedId. A later move past the
 * drag distance turns pressedId into the drag's text and payload. The form must be built before
 * the signals are connected or texts are set.
 */
#include "mediaprogramlistwidgetprivate.h"
#include "widgetstyle.h"

#include <oskan/mediaprogramlistwidget.h>

#include <oskan/mediaserverlist.h>

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <korvoutils/icon.h>
#include <zelkutils/flowlayout.h>

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace Oskan {
namespace Internal {

// The restyle flag marks a style change that has not been polished yet; applyStyle() sets and
// clears it.
class MediaProgramItemPrivate
{
public:
    QLabel* label = nullptr;
    int id = MediaProgramItem::NoProgramId;
    bool restyle = false;
};

} // namespace Internal

MediaProgramItem::MediaProgramItem(QWidget* parent)
    : QPushButton(parent)
    , d(new Internal::MediaProgramItemPrivate)
{
    setObjectName(QStringLiteral("MediaProgramItem"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addItem(new QSpacerItem(20, 49, QSizePolicy::Minimum, QSizePolicy::Expanding));
    d->label = new QLabel(this);
    d->label->setObjectName(QStringLiteral("lblProgramName"));
    d->label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    d->label->setStyleSheet(QStringLiteral("QLabel{border: 0px}"));
    d->label->setAlignment(Qt::AlignCenter);
    d->label->setFixedWidth(91);
    d->label->setProperty("MediaProgramName", true);
    Internal::showAsText(d->label);
    // The label covers much of the button. Letting mouse events through makes the tile their
    // receiver, so its press handler and the list's event filter see them.
    d->label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(d->label);
    layout->addItem(new QSpacerItem(20, 49, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setFixedSize(109, 58);
    // Set before the tile is first shown, so a later applyStyle("empty") finds no change and skips
    // the repolish.
    setProperty("MediaProgramItem", QStringLiteral("empty"));
}

MediaProgramItem::~MediaProgramItem()
{
    delete d;
}

void MediaProgramItem::setProgramId(int id)
{
    d->id = id;
    updateItem();
}

int MediaProgramItem::programId() const
{
    return d->id;
}

QString MediaProgramItem::labelText() const
{
    return d->label->text();
}

QSize MediaProgramItem::sizeHint() const
{
    return QSize(109, 58);
}

QSize MediaProgramItem::minimumSizeHint() const
{
    return QSize(109, 58);
}

// The unbind tile returns before the look-up because its id belongs to no program. For other ids,
// a missing server or program leads to an empty tile that still keeps its id.
void MediaProgramItem::updateItem()
{
    if (d->id == UnbindId) {
        d->label->setText(tr("NULL"));
        setToolTip(tr("Unbind the console buttons"));
        applyStyle(QStringLiteral("null"));
        return;
    }
    const auto server = MediaServerList::instance()->activeMediaServer().lock();
    showProgram(d->id, server ? server->findMediaProgram(d->id).lock() : nullptr);
}

// Unlike setProgramId(), this takes the program from the caller, which spares a rebuild one server
// look-up per tile.
void MediaProgramItem::showProgram(int id, const std::shared_ptr<MediaProgram>& program)
{
    d->id = id;
    QString style = QStringLiteral("empty");
    if (program) {
        const QString name = program->progName();
        d->label->setAlignment(Qt::AlignCenter);
        // The text is cut to 80 pixels to fit the 91-pixel label; the tooltip carries the full
        // name.
        d->label->setText(QFontMetrics(d->label->font()).elidedText(name, Qt::ElideRight, 80));
        setToolTip(Internal::textToolTip(name));
        style = program->isEmpty() ? QStringLiteral("unEmpty") : QStringLiteral("empty");
    } else {
        d->label->clear();
        setToolTip(QString());
    }
    applyStyle(style);
}

// Qt does not re-evaluate style sheet rules on a dynamic property when the property changes, so
// the tile has to be repolished. The comparison saves that work for tiles whose style stays the
// same through a rebuild.
void MediaProgramItem::applyStyle(const QString& style)
{
    if (property("MediaProgramItem").toString() != style) {
        setProperty("MediaProgramItem", style);
        d->restyle = true;
    }
    if (d->restyle) {
        Internal::repolish(this);
        d->restyle = false;
    }
}

// Only the unbind tile shows translated text; program names come from the server and stay as they
// are.
void MediaProgramItem::retranslateUi()
{
    if (d->id == UnbindId) {
        d->label->setText(tr("NULL"));
        setToolTip(tr("Unbind the console buttons"));
    }
}

// Event filters run before this handler, so the list already has its press point when the signal
// sets the pressed id.
void MediaProgramItem::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    emit mediaProgramPressed(d->id);
}

void MediaProgramItem::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    emit mediaProgramReleased(d->id);
}

namespace Internal {

MediaProgramListWidgetPrivate::MediaProgramListWidgetPrivate(MediaProgramListWidget* q)
    : q(q)
{
}

void MediaProgramListWidgetPrivate::buildForm()
{
    q->setObjectName(QStringLiteral("MediaProgramListWidget"));
    q->resize(695, 287);
    q->setWindowTitle(QStringLiteral("Form"));
    auto* vertical = new QVBoxLayout(q);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);

    scrollArea = new QScrollArea(q);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setContentsMargins(0, 0, 0, 0);
    scrollArea->setAttribute(Qt::WA_AcceptTouchEvents);
    // Created without a parent because QScrollArea::setWidget() takes ownership.
    mediaContents = new QWidget;
    mediaContents->setObjectName(QStringLiteral("mediaContents"));
    mediaContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mediaContents->setProperty("mediaContents", true);
    flow = new Zelk::Utils::FlowLayout(mediaContents, 0, 8, 8);
    flow->setContentsMargins(24, 8, 8, 24);
    scrollArea->setWidget(mediaContents);
    vertical->addWidget(scrollArea);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(24, 0, 24, 0);
    labIcon = new QLabel(q);
    labIcon->setObjectName(QStringLiteral("labIcon"));
    labIcon->setFixedSize(16, 16);
    labIcon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labIcon->setPixmap(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_setting_info_2x"), QString()).pixmap(16, 16));
    labTip = new QLabel(q);
    labTip->setObjectName(QStringLiteral("labTip"));
    labTip->setMinimumSize(100, 50);
    auto makeScroll = [this](const char* name, const char* property) {
        auto* button = new QToolButton(q);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(62, 50);
        button->setIconSize(QSize(100, 60));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setProperty(property, true);
        // Disabled until a scroll bar change or updateScrollButtons() finds room to move.
        button->setEnabled(false);
        return button;
    };
    scrollUp = makeScroll("toolBtn_ScrollUp", "ScrollButtonUp");
    scrollDown = makeScroll("toolBtn_ScrollDown", "ScrollButtonDown");
    auto* gap = new QLabel(q);
    gap->setObjectName(QStringLiteral("label"));
    gap->setFixedSize(30, 50);
    auto* labEmpty = new QLabel(q);
    labEmpty->setObjectName(QStringLiteral("labEmpty"));
    labEmpty->setFixedSize(100, 50);
    auto* label2 = new QLabel(q);
    label2->setObjectName(QStringLiteral("label_2"));
    label2->setFixedSize(16, 16);
    row->addWidget(labIcon);
    row->addWidget(labTip);
    row->addItem(new QSpacerItem(93, 47, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(scrollUp);
    row->addWidget(gap);
    row->addWidget(scrollDown);
    row->addItem(new QSpacerItem(118, 47, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(labEmpty);
    row->addWidget(label2);
    vertical->addLayout(row);

    // Needs the flow layout made above, and has to run before any program tile is added so that
    // the unbind tile stays first.
    createNullProgramItem();
}

void MediaProgramListWidgetPrivate::createNullProgramItem()
{
    // Uses addTile() rather than createTile(), which keeps this tile out of the tiles list.
    // hideAllTiles(), firstTileWith() and the rebuild therefore never hide it or give it another
    // id.
    unbindTile = addTile(q);
    unbindTile->setProgramId(MediaProgramItem::UnbindId);
}

// Requires buildForm() to have run, since the scroll area and both buttons are used here.
void MediaProgramListWidgetPrivate::connectRegistry()
{
    // A single shot of 0 ms fires once control is back in the event loop, which is what lets
    // several signals share one rebuild.
    rebuildTimer.setSingleShot(true);
    rebuildTimer.setInterval(0);
    connect(&rebuildTimer, &QTimer::timeout, this, &MediaProgramListWidgetPrivate::runRebuild);
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MediaProgramListWidgetPrivate::slotSliderMoved);
    connect(scrollUp, &QToolButton::clicked, this, &MediaProgramListWidgetPrivate::slotScrollUp);
    connect(scrollDown, &QToolButton::clicked, this, &MediaProgramListWidgetPrivate::slotScrollDown);
    MediaServerList* registry = MediaServerList::instance();
    connect(registry, &MediaServerList::signalMediaProgramAdded, this,
            &MediaProgramListWidgetPrivate::slotMediaProgramAdded);
    connect(registry, &MediaServerList::signalMediaProgramRemoved, this,
            &MediaProgramListWidgetPrivate::slotMediaProgramRemoved);
    connect(registry, &MediaServerList::signalMediaProgramCleared, this,
            &MediaProgramListWidgetPrivate::slotMediaProgramCleared);
    connect(registry, &MediaServerList::signalMediaProgramUpdated, this,
            &MediaProgramListWidgetPrivate::slotMediaProgramUpdated);
}

MediaProgramItem* MediaProgramListWidgetPrivate::addTile(QWidget* parent)
{
    auto* tile = new MediaProgramItem(parent);
    flow->addWidget(tile);
    // The tile takes its own mouse events, so the list can only start a drag from it by filtering
    // them.
    tile->installEventFilter(q);
    connect(tile, &MediaProgramItem::mediaProgramPressed, this, &MediaProgramListWidgetPrivate::slotMediaProgramPressed);
    connect(tile, &MediaProgramItem::mediaProgramReleased, this,
            &MediaProgramListWidgetPrivate::slotMediaProgramReleased);
    return tile;
}

// The list only grows here: a rebuild puts program i on tile i and hides the surplus. Its order is
// thus also the display order.
MediaProgramItem* MediaProgramListWidgetPrivate::createTile(QWidget* parent)
{
    MediaProgramItem* tile = addTile(parent);
    tiles.append(tile);
    return tile;
}

// Searches hidden tiles too, and those hidden as surplus still carry their last id. With
// duplicates the earliest created tile wins.
MediaProgramItem* MediaProgramListWidgetPrivate::firstTileWith(int id) const
{
    for (MediaProgramItem* tile : tiles)
        if (tile->programId() == id)
            return tile;
    return nullptr;
}

// An expired pointer on either side gives false. Address and port are compared as well because two
// distinct objects can describe the same server.
bool MediaProgramListWidgetPrivate::isActiveServer(const std::weak_ptr<MediaServer>& server) const
{
    const auto active = MediaServerList::instance()->activeMediaServer().lock();
    const auto signalling = server.lock();
    // Two servers on one host differ by their port.
    return active && signalling
        && (active == signalling
            || (active->ipAddress() == signalling->ipAddress() && active->softPort() == signalling->softPort()));
}

void MediaProgramListWidgetPrivate::hideAllTiles()
{
    for (MediaProgramItem* tile : tiles)
        tile->hide();
}

// With a maximum of 120, value 120 disables only the down button and value 0 only the up button;
// with a maximum of 0 both are disabled.
void MediaProgramListWidgetPrivate::slotSliderMoved(int iValue)
{
    QScrollBar* bar = scrollArea->verticalScrollBar();
    scrollDown->setEnabled(iValue != bar->maximum());
    scrollUp->setEnabled(iValue != 0);
}

void MediaProgramListWidgetPrivate::slotScrollUp()
{
    scrollBy(-1);
}

void MediaProgramListWidgetPrivate::slotScrollDown()
{
    scrollBy(1);
}

void MediaProgramListWidgetPrivate::slotSelectNullProgram()
{
}

void MediaProgramListWidgetPrivate::slotMediaProgramPressed(int nMediaProgramId)
{
    pressedId = nMediaProgramId;
}

// A release of a different id leaves the pressed one alone, so only the matching release ends the
// press.
void MediaProgramListWidgetPrivate::slotMediaProgramReleased(int nMediaProgramId)
{
    if (nMediaProgramId == pressedId)
        pressedId = MediaProgramItem::NoProgramId;
}

// Imitates a user dragging the slider, so the bar emits its pressed and released signals around
// the move. QAbstractSlider clamps the position: from 110 with a step of 20 and a maximum of 120,
// one step down ends at 120.
void MediaProgramListWidgetPrivate::scrollBy(int direction)
{
    QScrollBar* bar = scrollArea->verticalScrollBar();
    bar->setSliderDown(true);
    bar->setSliderPosition(bar->sliderPosition() + direction * bar->singleStep());
    bar->setSliderDown(false);
    updateScrollButtons();
}

// Does nothing while neither the "Custel" mode nor the "Oskan" page is current. A program added
// then gets its tile at the next rebuild that something else starts.
void MediaProgramListWidgetPrivate::slotMediaProgramAdded(std::weak_ptr<MediaServer> server,
                                                          std::shared_ptr<MediaProgram> program)
{
    if (!program)
        return;
    const bool settingsShown = Core::ModeManager::currentMode() == "Custel";
    const bool pageShown = Custel::CustelModeManager::instance()
        && Custel::CustelModeManager::instance()->currentMode() == "Oskan";
    if (!settingsShown && !pageShown)
        return;
    if (!isActiveServer(server))
        return;
    // The rebuild gives the program its tile (a new one when none is spare).
    scheduleRebuild();
}

void MediaProgramListWidgetPrivate::slotMediaProgramRemoved(std::weak_ptr<MediaServer> server,
                                                            std::shared_ptr<MediaProgram> program)
{
    if (!program)
        return;
    if (!Custel::CustelModeManager::instance() || !(Custel::CustelModeManager::instance()->currentMode() == "Oskan"))
        return;
    if (!isActiveServer(server))
        return;
    const auto active = MediaServerList::instance()->activeMediaServer().lock();
    // If the active server still lists the program, its tile goes at once instead of waiting for
    // the queued rebuild. The reset id keeps firstTileWith() from matching that tile again.
    if (active && active->containsMediaProgram(int(program->progId()))) {
        if (MediaProgramItem* tile = firstTileWith(int(program->progId()))) {
            tile->hide();
            tile->setProgramId(MediaProgramItem::NoProgramId);
        }
    }
    scheduleRebuild();
}

void MediaProgramListWidgetPrivate::slotMediaProgramCleared(std::weak_ptr<MediaServer> server)
{
    qDebug() << "MediaProgramListWidget: programs cleared";
    if (!isActiveServer(server))
        return;
    // The tiles are hidden, not deleted, and wait for reuse. With no rebuild between slices this
    // is enough; with one, its timer is already running, so the dirty flag alone makes it start
    // over.
    hideAllTiles();
    // A rebuild under way starts again from the emptied list.
    if (!rebuildTarget.isEmpty())
        rebuildDirty = true;
    updateScrollButtons();
}

void MediaProgramListWidgetPrivate::slotMediaProgramUpdated(std::weak_ptr<MediaServer>,
                                                            std::shared_ptr<MediaProgram> program)
{
    // The rebuild refreshes every shown tile, this program's included.
    if (program)
        scheduleRebuild();
}

void MediaProgramListWidgetPrivate::refreshProgramItems(bool onlyUnempty)
{
    // Remembered because later rebuilds started by registry signals use the same filter.
    unemptyOnly = onlyUnempty;
    // The first part at once: a short list is complete on return.
    rebuildTimer.stop();
    // Discards the progress of a sliced rebuild, so runRebuild() fetches a fresh list and starts
    // at the first tile. The timer was stopped so that a queued run does not repeat the work.
    rebuildDirty = true;
    runRebuild();
}

// Also works between two slices: the timer is then already active, and its next run sees the flag
// and restarts.
void MediaProgramListWidgetPrivate::scheduleRebuild()
{
    rebuildDirty = true;
    if (!rebuildTimer.isActive())
        rebuildTimer.start();
}

// An empty result is a normal outcome when no server is active; the rebuild then hides all program
// tiles.
QList<std::shared_ptr<MediaProgram>> MediaProgramListWidgetPrivate::programsToShow(bool onlyUnempty) const
{
    const auto active = MediaServerList::instance()->activeMediaServer().lock();
    if (!active)
        return {};
    const auto server = MediaServerList::instance()->findMediaServer(active->ipAddress(), active->softPort());
    if (!server)
        return {};
    QList<std::shared_ptr<MediaProgram>> programs =
        onlyUnempty ? server->emptyMediaProgramList() : server->mediaProgramList();
    // Stable, so programs with equal progIndex keep the order the server returned and do not swap
    // places between rebuilds.
    std::stable_sort(programs.begin(), programs.end(),
                     [](const auto& a, const auto& b) { return a->progIndex() < b->progIndex(); });
    return programs;
}

// Continues at rebuildNext unless the dirty flag asks for a restart. rebuildTarget holds shared
// pointers, so programs removed between slices stay alive until the list is replaced or cleared.
void MediaProgramListWidgetPrivate::runRebuild()
{
    QElapsedTimer clock;
    clock.start();
    if (rebuildDirty) {
        rebuildDirty = false;
        rebuildTarget = programsToShow(unemptyOnly);
        rebuildNext = 0;
        // With 10 programs and 25 tiles, tiles 10 to 24 are hidden here. Tiles below that keep
        // their old content until the loop reaches them.
        for (int i = rebuildTarget.size(); i < tiles.size(); ++i)
            tiles.at(i)->hide();
    }
    while (rebuildNext < rebuildTarget.size()) {
        // rebuildNext passes the end of the pool by at most one, so a single new tile is enough.
        // The layout gives it its parent.
        if (rebuildNext >= tiles.size())
            createTile(nullptr);
        MediaProgramItem* tile = tiles.at(rebuildNext);
        const std::shared_ptr<MediaProgram>& program = rebuildTarget.at(rebuildNext);
        tile->showProgram(int(program->progId()), program);
        tile->show();
        ++rebuildNext;
        // The clock is read only after every 16th tile. With 40 programs, a slow run can stop at
        // 16 and again at 32, then finish at 40. The last condition avoids an extra turn when
        // nothing is left, so lists of up to 16 programs always finish in one call.
        if (rebuildNext % 16 == 0 && clock.elapsed() >= kSliceMs && rebuildNext < rebuildTarget.size()) {
            rebuildTimer.start();
            return;
        }
    }
    // An empty target tells slotMediaProgramCleared() that no rebuild is under way. The signal
    // below is sent only here, not after a partial slice.
    rebuildTarget.clear();
    rebuildNext = 0;
    updateScrollButtons();
    emit q->programTilesShown();
}

void MediaProgramListWidgetPrivate::updateScrollButtons()
{
    // The scroll range follows the layout, which may not have run yet, so the bar is read 300 ms
    // later. Passing this as context drops the call if the object is destroyed first.
    QTimer::singleShot(300, this, [this] {
        QScrollBar* bar = scrollArea->verticalScrollBar();
        scrollUp->setEnabled(bar->sliderPosition() > bar->minimum());
        scrollDown->setEnabled(bar->sliderPosition() < bar->maximum());
    });
}

} // namespace Internal

const char* const MediaProgramListWidget::MimeType = "application/tiven.DwProgramItem.key";

MediaProgramListWidget::MediaProgramListWidget(QWidget* parent)
    : QWidget(parent)
    , d(new Internal::MediaProgramListWidgetPrivate(this))
{
    // The order matters: connectRegistry() uses the scroll area and buttons, and retranslateUi()
    // uses the tip label and the unbind tile.
    d->buildForm();
    d->connectRegistry();
    retranslateUi();
}

MediaProgramListWidget::~MediaProgramListWidget()
{
    // Tiles made without a parent belong to mediaContents through the layout.
    delete d;
}

// Runs the first slice before returning, while requestUnemptyOnly() only stores the filter and
// queues the work.
void MediaProgramListWidget::setUnemptyOnly(bool unemptyOnly)
{
    d->unemptyOnly = unemptyOnly;
    d->refreshProgramItems(unemptyOnly);
}

void MediaProgramListWidget::requestUnemptyOnly(bool unemptyOnly)
{
    d->unemptyOnly = unemptyOnly;
    d->scheduleRebuild();
}

void MediaProgramListWidget::retranslateUi()
{
    d->labTip->setText(tr("Program binding"));
    d->unbindTile->retranslateUi();
}

MediaProgramItem* MediaProgramListWidget::unbindTile() const
{
    return d->unbindTile;
}

QList<MediaProgramItem*> MediaProgramListWidget::programTiles() const
{
    return d->tiles;
}

QList<MediaProgramItem*> MediaProgramListWidget::visibleTiles() const
{
    QList<MediaProgramItem*> shown;
    for (int i = 0; i < d->flow->count(); ++i) {
        auto* tile = qobject_cast<MediaProgramItem*>(d->flow->itemAt(i)->widget());
        // isHidden() looks at the tile's own state, so tiles still count while the list itself is
        // not on screen.
        if (tile && tile != d->unbindTile && !tile->isHidden())
            shown.append(tile);
    }
    return shown;
}

int MediaProgramListWidget::pressedProgramId() const
{
    return d->pressedId;
}

// Negative ids wrap to unsigned: 7 gives "7", and the unbind id -2 gives "4294967294".
QByteArray MediaProgramListWidget::payloadOf(int programId)
{
    return QByteArray::number(quint32(programId));
}

// Without an active server no drag starts, not even from the unbind tile. An id whose program can
// no longer be found still returns true, with an empty text. Either output pointer may be null.
bool MediaProgramListWidget::dragContents(QString* text, QByteArray* payload) const
{
    const auto server = MediaServerList::instance()->activeMediaServer().lock();
    if (!server)
        return false;
    const auto program = server->findMediaProgram(d->pressedId).lock();
    QString dragText;
    if (program)
        dragText = program->progName();
    else if (d->pressedId == MediaProgramItem::UnbindId)
        dragText = tr("Unbind");
    else if (d->pressedId == MediaProgramItem::NoProgramId)
        return false;
    if (text)
        *text = dragText;
    if (payload)
        *payload = payloadOf(d->pressedId);
    return true;
}

QPixmap MediaProgramListWidget::dragPixmap(const QString& text)
{
    const QFontMetrics metrics(QApplication::font());
    // At least one pixel each way, because an empty text would otherwise give a null pixmap that
    // QPainter cannot paint on.
    QPixmap pixmap(qMax(1, metrics.horizontalAdvance(text)), qMax(1, metrics.height()));
    pixmap.fill(QColor(23, 24, 26, 128));
    QPainter painter(&pixmap);
    painter.setFont(QApplication::font());
    // One pixel smaller each way, since drawRect() with a one-pixel pen covers width + 1 by height
    // + 1 pixels. The frame is drawn before the green pen is set, so only the text is green.
    const QRect frame(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    painter.drawRect(frame);
    painter.setPen(QColor(Qt::green));
    painter.drawText(frame, Qt::AlignCenter, text);
    return pixmap;
}

void MediaProgramListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        d->pressPoint = event->pos();
    QWidget::mousePressEvent(event);
}

// The distance is the sum of both axes: with a drag distance of 10, a move of (3, 4) counts 7 and
// does nothing, while (6, 4) counts 10 and starts. True means startProgramDrag() was called, not
// that it had anything to drag.
bool MediaProgramListWidget::dragIfMoved(const QPoint& pos, Qt::MouseButtons buttons)
{
    if (!(buttons & Qt::LeftButton) || (pos - d->pressPoint).manhattanLength() < QApplication::startDragDistance()
        || !isEnabled())
        return false;
    startProgramDrag();
    return true;
}

void MediaProgramListWidget::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragged = dragIfMoved(event->pos(), event->buttons());
    QWidget::mouseMoveEvent(event);
    // The drag takes over the mouse, so the tile's release signal cannot be relied on to clear the
    // pressed id.
    if (dragged)
        d->pressedId = MediaProgramItem::NoProgramId;
}

bool MediaProgramListWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* tile = qobject_cast<MediaProgramItem*>(watched);
    if (tile && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press point is kept in list coordinates, so tile positions are mapped before they
        // are stored or compared.
        const QPoint pos = tile->mapTo(this, mouse->pos());
        if (event->type() == QEvent::MouseButtonPress) {
            if (mouse->button() == Qt::LeftButton)
                d->pressPoint = pos;
        } else if (dragIfMoved(pos, mouse->buttons())) {
            // The drag ended the press: the tile must not keep its pressed look.
            tile->setDown(false);
            d->pressedId = MediaProgramItem::NoProgramId;
            // Swallows the move that started the drag. Presses are always passed on, because the
            // tile needs them to emit the signal that sets pressedId.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Text and payload are taken before the drag begins, so a rebuild during it does not change what
// is dropped.
void MediaProgramListWidget::startProgramDrag()
{
    QString text;
    QByteArray payload;
    if (!dragContents(&text, &payload))
        return;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(MimeType), payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(dragPixmap(text));
    // Blocks until the drop or cancel while events are still processed, so registry signals can
    // arrive meanwhile. Rebuilds reuse tiles instead of deleting them, which keeps the filtered
    // tile valid for the code after the drag. A drop target has to accept the link action.
    drag->exec(Qt::LinkAction);
}

} // namespace Oskan
