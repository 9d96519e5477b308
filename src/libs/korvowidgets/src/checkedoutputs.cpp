/*
 * Implements a select-all box with a list of the selected names, a search field with a button
 * inside it, and a frame with a close button on its top right corner. They are independent of each
 * other and pass user actions on as signals. The frame also hands drag and drop data to its
 * listeners and lets their answer decide whether a drag is accepted.
 */
#include <korvowidgets/checkedoutputs.h>

#include <korvoutils/icon.h>

#include <QCheckBox>
#include <QDebug>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

CheckedOutputs::CheckedOutputs(QWidget* parent) : QFrame(parent)
{
    initOutputsFrame();
}

void CheckedOutputs::initOutputsFrame()
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    first->setObjectName(QStringLiteral("pHoriLayout"));
    first->setSpacing(16);
    first->setContentsMargins(0, 0, 0, 0);
    m_pAllCheckBox = new QCheckBox(tr("Select All"), this);
    m_pAllCheckBox->setObjectName(QStringLiteral("CheckBoxAllChecked"));
    first->addWidget(m_pAllCheckBox);
    first->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(first);
    auto* second = new QHBoxLayout;
    second->setObjectName(QStringLiteral("pHoriLayout_1"));
    second->setSpacing(16);
    second->setContentsMargins(0, 0, 0, 0);
    auto* type = new QLabel(tr("Selected"), this);
    type->setObjectName(QStringLiteral("labelType"));
    type->setMinimumSize(60, 20);
    type->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pOutputsLabel = new QLabel(this);
    m_pOutputsLabel->setObjectName(QStringLiteral("CheckedOutputsVal"));
    second->addWidget(type);
    second->addWidget(m_pOutputsLabel);
    second->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(second);
    // The queued connection delays the slot until control returns to the event loop, so listeners
    // run after the check box has finished handling the click. Since clicked does not follow
    // setChecked, setAllOutputsChecked can update the box without a report.
    connect(m_pAllCheckBox, &QCheckBox::clicked, this, &CheckedOutputs::slot_outputsCheckboxClicked,
            Qt::QueuedConnection);
}

void CheckedOutputs::setOutputsNameList(const QStringList& names)
{
    m_pOutputsLabel->setText(names.join(QLatin1Char(',')));
}

void CheckedOutputs::setAllOutputsChecked(bool checked)
{
    m_pAllCheckBox->setChecked(checked);
}

bool CheckedOutputs::getAllOutputsChecked() const
{
    // A partially checked box counts as checked here.
    return m_pAllCheckBox->checkState() != Qt::Unchecked;
}

void CheckedOutputs::slot_outputsCheckboxClicked(bool checked)
{
    emit signal_AllOutputsChecked(checked);
}

SearchWidget::SearchWidget(QWidget* parent) : QFrame(parent)
{
    initWidget();
}

void SearchWidget::initWidget()
{
    // Created without a parent; the splitter takes ownership when the field is added to it below.
    m_field = new QLineEdit;
    m_field->setPlaceholderText(tr("search"));
    m_field->setMinimumSize(80, 25);
    m_pSearchButton = new QToolButton(m_field);
    m_pSearchButton->setToolTip(tr("search"));
    m_pSearchButton->setFixedSize(32, 32);
    m_pSearchButton->setIconSize(QSize(16, 16));
    m_pSearchButton->setAutoRaise(true);
    m_pSearchButton->setCursor(Qt::ArrowCursor);
    // A layout on the line edit itself keeps the button at the right end inside the field,
    // whatever the field's width.
    auto* inner = new QHBoxLayout(m_field);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addStretch();
    inner->addWidget(m_pSearchButton);
    // Reserves the button's 32 pixels so that typed text does not run beneath it. The width is
    // read here, so setFixedSize has to come first.
    m_field->setTextMargins(0, 0, m_pSearchButton->width(), 0);
    auto* splitter = new QSplitter(this);
    splitter->setFrameShape(QFrame::NoFrame);
    splitter->setHandleWidth(1);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_field);
    splitter->setStretchFactor(0, 8);
    // The splitter fills the widget.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

void SearchWidget::setSearchButtonIcon(const QIcon& icon)
{
    m_pSearchButton->setIcon(icon);
}

} // namespace Widgets
} // namespace Korvo

CloseableFrame::CloseableFrame(QWidget* parent) : QFrame(parent)
{
    initCloseButton();
}

CloseableFrame::~CloseableFrame()
{
    // The button belongs to the frame's parent, so it would outlive the frame without this.
    // Deferred deletion matters when the frame is destroyed in response to closeClicked, while the
    // button is still handling its click.
    if (m_pCloseButton)
        m_pCloseButton->deleteLater();
}

void CloseableFrame::initCloseButton()
{
    const QPixmap pixmap(Korvo::Utils::Icon::imageFileName(QStringLiteral("layer_choiced_close_normal"), QString()));
    // The button is a sibling of the frame, not a child, so that the frame's border does not clip
    // it where it overlaps the corner. In return it does not follow the frame by itself: position,
    // visibility and deletion are handled in this class.
    m_pCloseButton = new QToolButton(parentWidget());
    m_pCloseButton->setIcon(QIcon(pixmap));
    m_pCloseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pCloseButton->setIconSize(QSize(24, 24));
    AlignButton();
    connect(m_pCloseButton, &QToolButton::clicked, this, &CloseableFrame::closeClicked);
}

void CloseableFrame::showCloseButton(bool show)
{
    m_pCloseButton->setVisible(show);
}

void CloseableFrame::AlignButton()
{
    if (!m_pCloseButton)
        return;
    // The button's position is in the parent's coordinates, so the corner has to be mapped. For a
    // frame at (100, 50) that is 200 wide, the corner (199, 0) becomes (299, 50), and Radio is
    // then subtracted from both values.
    const QPoint corner = parentWidget() ? mapToParent(rect().topRight()) : rect().topRight();
    const QPoint at = corner - QPoint(Radio, Radio);
    qDebug() << "CloseableFrame::AlignButton" << corner << at;
    m_pCloseButton->move(at);
}

void CloseableFrame::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    // Moving the frame does not move a sibling, so the button is placed again here and likewise
    // after a resize.
    AlignButton();
}

void CloseableFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    AlignButton();
}

void CloseableFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // The signal's return value is that of the connected slot. With nothing connected it is a
    // default value, so the drag is refused.
    if (emit dragEnter(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void CloseableFrame::dragMoveEvent(QDragMoveEvent* event)
{
    if (emit dragMove(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void CloseableFrame::dropEvent(QDropEvent* event)
{
    // A drop arrives only after the drag has been accepted, so there is no second question to the
    // listener.
    emit drop(event->mimeData());
    event->accept();
    QWidget::dropEvent(event);
}
