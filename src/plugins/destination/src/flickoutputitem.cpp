/*
 * Shows one output as a small checkable tile that can be dragged by name. Model and device signals
 * reload the labels, while changes of the reference counter check again whether a screen holds the
 * output. Both paths end in updateStyle(), which turns the active, free and used flags into one of
 * four styles. The labels must exist before any of this runs, so the constructor builds them
 * first. A drag carries the name as bytes, and decodeName() turns such bytes back into a name.
 */
#include "flickoutputitem.h"

#include <korvowidgets/qwraplabel.h>
#include <korvowidgets/resolutionformat.h>
#include <model/devicelist.h>
#include <model/ioproperty.h>
#include <model/refrencecounter.h>

#include <QDebug>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace OutputDrag {

// A const array at namespace scope is normally private to its source file. The extern declaration
// in the included header is what lets other files link to it.
const char kMimeType[] = "application/tiven.interface.output";

// The caller owns the returned object until it hands it on, as mouseMoveEvent() does with
// QDrag::setMimeData().
QMimeData* mimeData(const QString& outputName)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), outputName.toUtf8());
    return data;
}

// Cuts at the first NUL: the bytes "Out1", NUL, "x" give "Out1". A payload without a NUL is taken
// whole, and one that starts with NUL gives an empty name.
QString decodeName(const QByteArray& payload)
{
    const int nul = payload.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? payload : payload.left(nul));
}

} // namespace OutputDrag

namespace {

// The style sheets for one state of the tile. The pointers refer to string literals, so nothing
// has to be freed.
struct TileStyle {
    const char* name;
    const char* text;
    const char* keyNo;
};

// Indexed by active * 2 + available.
const TileStyle kStyles[4] = {
    {"QLabel {color :rgb(104,105,106);font-size:14px;}", "QLabel {color :rgb(104,105,106);font-size:12px;}",
     "QLabel {background-color : rgb(65,68,77); color: rgb(147,147,148); border-radius: 2px;font-size:18px;}"},
    {"QLabel {color : #cccccc;font-size:14px;}", "QLabel {color : #cccccc;font-size:12px;}",
     "QLabel {background-color : rgb(116,118,124); color: white; border-radius: 2px;font-size:18px;}"},
    {"QLabel {color : rgb(41,70,109);font-size:14px;}", "QLabel {color :rgb(104,105,106);font-size:12px;}",
     "QLabel {background-color : rgb(3, 102, 26); color: rgb(153,153,153); border-radius: 2px;font-size:18px;}"},
    {"QLabel {color : rgb(66,136,222);font-size:14px;}", "QLabel {color : #cccccc;font-size:12px;}",
     "QLabel {background-color : rgb(6, 175, 46); color: white; border-radius: 2px;font-size:18px;}"},
};

} // namespace

// The output may be null; the tile then has empty labels and counts as free. All connections have
// this tile as receiver, so Qt drops them when the tile is deleted.
flickOutputItem::flickOutputItem(Model::IOProperty* output, QWidget* parent)
    : Korvo::Utils::FlickrItem(parent), m_output(output)
{
    setFixedSize(142, 70);
    setCheckable(true);
    setProperty("output", true);
    setupUi();
    updateContent();
    updateAvailability();
    if (m_output) {
        connect(m_output, &Model::IOProperty::signal_ModelChanged, this, &flickOutputItem::updateContent);
        // An output may come without a counter. Its availability then has no signal to follow, and
        // updateAvailability() treats it as free.
        if (Strell::RefrenceCounter* counter = m_output->refrenceCounter()) {
            connect(counter, &Strell::RefrenceCounter::signal_countIncreased, this,
                    &flickOutputItem::updateAvailability);
            connect(counter, &Strell::RefrenceCounter::signal_countDecreased, this,
                    &flickOutputItem::updateAvailability);
        }
    }
    connect(Model::DeviceList::instance(), &Model::DeviceList::signalDeviceModelChanged, this,
            [this] { updateContent(); });
}

// Creates the labels and lays them out: name and key badge in one row, resolution and position
// below. The inner row has no parent at first and is adopted by addLayout().
void flickOutputItem::setupUi()
{
    m_nameLabel = new Korvo::Widgets::QWrapLabel(this);
    m_resolutionLabel = new QLabel(this);
    m_positionLabel = new QLabel(this);
    m_keyNoLabel = new QLabel(this);
    m_keyNoLabel->setFixedSize(26, 26);
    m_keyNoLabel->setAlignment(Qt::AlignCenter);
    m_keyNoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 2, 2, 0);
    row->addWidget(m_nameLabel);
    row->addWidget(m_keyNoLabel);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(10, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_resolutionLabel, 0, Qt::AlignLeft);
    column->addWidget(m_positionLabel);
    column->addStretch();
}

// Copies the output's data into the labels. When the output is gone the labels keep their last
// text and just the availability is worked out again.
void flickOutputItem::updateContent()
{
    if (m_output) {
        m_nameLabel->setText(m_output->getName());
        m_positionLabel->setText(m_output->getPositionName());
        // Must be set before updateAvailability() below, because the style chosen there depends on
        // it.
        m_active = m_output->isActive();
        m_resolutionLabel->setText(
            Korvo::Widgets::resolutionText(m_output->getFrameRate(), double(m_output->getRefreshRate()), false));
        // Key numbers count from 0 in the model and from 1 on the tile, so key 0 shows "1".
        m_keyNoLabel->setText(QString::number(int(m_output->getKeyNo()) + 1));
    }
    updateAvailability();
}

// The output is free while the counter has no entry for either kind of screen; one holder of
// either kind is enough to disable the tile.
void flickOutputItem::updateAvailability()
{
    bool free = true;
    if (m_output) {
        if (Strell::RefrenceCounter* counter = m_output->refrenceCounter())
            free = counter->count(QByteArrayLiteral("Model::Screen")) < 1
                   && counter->count(QByteArrayLiteral("Model::AuxScreen")) < 1;
    }
    setEnabled(free);
    m_free = free;
    updateStyle();
}

void flickOutputItem::setUsed(bool used)
{
    m_used = used;
    setEnabled(!used);
    updateStyle();
}

void flickOutputItem::updateStyle()
{
    // Active adds 2, free and not used adds 1. An active output held by a screen gives 2 + 0 = 2,
    // an inactive free one 0 + 1 = 1. The order of kStyles must match.
    const TileStyle& style = kStyles[(m_active ? 2 : 0) + (m_free && !m_used ? 1 : 0)];
    m_nameLabel->setStyleSheet(QString::fromLatin1(style.name));
    m_resolutionLabel->setStyleSheet(QString::fromLatin1(style.text));
    m_positionLabel->setStyleSheet(QString::fromLatin1(style.text));
    m_keyNoLabel->setStyleSheet(QString::fromLatin1(style.keyNo));
}

void flickOutputItem::retranslateUi()
{
    updateContent();
}

// Reads the name from the model, unlike the accessors below, which return what the labels show. It
// is empty once the output is gone.
QString flickOutputItem::nameText() const { return m_output ? m_output->getName() : QString(); }
QString flickOutputItem::resolutionText() const { return m_resolutionLabel->text(); }
QString flickOutputItem::keyNoText() const { return m_keyNoLabel->text(); }
QString flickOutputItem::positionText() const { return m_positionLabel->text(); }
QString flickOutputItem::nameStyle() const { return m_nameLabel->styleSheet(); }
QString flickOutputItem::resolutionStyle() const { return m_resolutionLabel->styleSheet(); }
QString flickOutputItem::keyNoStyle() const { return m_keyNoLabel->styleSheet(); }

// Refuses while the right button is among those held, even together with the left, or while the
// tile is disabled. Each refusal is also logged.
bool flickOutputItem::dragRefused(Qt::MouseButtons buttons) const
{
    if (!(buttons & Qt::RightButton) && isEnabled())
        return false;
    qWarning() << "drag to add output to screen failed " << buttons << isEnabled();
    return true;
}

void flickOutputItem::mousePressEvent(QMouseEvent* event)
{
    // The result is not needed: the call is made for its warning, and the press goes to the base
    // class either way.
    dragRefused(event->buttons());
    Korvo::Utils::FlickrItem::mousePressEvent(event);
}

void flickOutputItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragRefused(event->buttons()) && m_output) {
        qDebug() << "drag to add output to screen started, output name is " << m_output->getName();
        // exec() runs its own event loop until the drop, and this tile can be deleted meanwhile.
        // The QPointer then turns null, and no member, nor the base class handler, may be touched
        // after that.
        QPointer<flickOutputItem> self(this);
        auto* drag = new QDrag(this);
        drag->setMimeData(OutputDrag::mimeData(m_output->getName()));
        drag->exec(Qt::MoveAction);
        // The strip may have been rebuilt while the drag ran.
        if (!self)
            return;
    }
    Korvo::Utils::FlickrItem::mouseMoveEvent(event);
}

void flickOutputItem::mouseReleaseEvent(QMouseEvent* event)
{
    Korvo::Utils::FlickrItem::mouseReleaseEvent(event);
}
