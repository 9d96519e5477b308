/*
 * Shows a screen's mosaic size beside an editable physical size and sends the edited size to the
 * device. setScreen moves the signal connection from the old screen to the new one and loads the
 * boxes, and later mosaic changes reload them through refreshFromScreen. Only a weak pointer to
 * the screen is held, so each method locks it first and does nothing once the screen is gone. The
 * outer widgets have fixed geometries instead of a layout, so fitFrames must run after every
 * change of texts or ranges.
 */
#include "virtualpointwidget.h"

#include "screenpagefields.h"

#include <tarvik/screencontrol.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>

#include <algorithm>

// The widget tree, laid out by fixed geometries.
struct VirtualPointWidget::Form
{
    // The pointers are unset until setupUi has run. The widgets belong to their Qt parents, not to
    // this struct.
    QWidget* layoutWidget1;
    QLabel* screenNameLabel;
    QLabel* label_space;
    QLabel* label_point;
    QWidget* layoutWidget;
    QWidget* widget;
    QFrame* frame;
    QLabel* label_screenW;
    QSpinBox* spinBox_MosaicWidth;
    QLabel* label_pixw;
    QLabel* label_screenH;
    QSpinBox* spinBox_MosaicHeight;
    QLabel* label_pixH;
    QLabel* label_piontIcon;
    QWidget* widget_2;
    QFrame* frame_2;
    QLabel* label_creenEditW;
    QSpinBox* spinBox_PWidth;
    QLabel* label_12;
    QLabel* label_creenEditH;
    QSpinBox* spinBox_PHeight;
    QLabel* label_11;

    void setupUi(QWidget* owner);
};

namespace {

// The rule has no selector, so it also reaches the child widgets. The frames and captions inside a
// bordered box therefore set kNoBorder for themselves.
const QString kBorder = QStringLiteral("border:2px solid rgb(81, 84, 91)");
const QString kNoBorder = QStringLiteral("border:0px");

template<class T>
T* named(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* caption(QWidget* parent, const char* name, int minimumWidth, const QString& text)
{
    auto* label = named<QLabel>(parent, name);
    label->setMinimumWidth(minimumWidth);
    label->setStyleSheet(kNoBorder);
    label->setText(text);
    return label;
}

QSpinBox* sizeBox(QWidget* parent, const char* name, bool readOnly)
{
    auto* box = named<QSpinBox>(parent, name);
    box->setMinimumSize(50, 25);
    box->setReadOnly(readOnly);
    return box;
}

// Widens a size frame to what its grid asks for: the captions, each box wide enough for
// the texts of its range with its buttons, and the whole unit text. A frame never gets
// narrower than the form made it.
void fitFrame(QFrame* frame, int formWidth)
{
    // An unpolished widget does not have its style sheet applied yet, and its size hint would be
    // measured with the wrong look.
    frame->ensurePolished();
    // Drops the cached hint, so that new texts and ranges count.
    frame->layout()->invalidate();
    // With a form width of 181, a hint of 210 gives 210 and a hint of 150 gives 181. The current
    // width is not considered, so a frame can shrink again after a shorter translation.
    frame->resize(std::max(formWidth, frame->layout()->sizeHint().width()), frame->height());
}

QGridLayout* sizeGrid(QFrame* frame)
{
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    // Must follow setSpacing, which sets both directions. Columns end up 8 apart and rows stay at
    // 6.
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(0, 3);
    return grid;
}

} // namespace

void VirtualPointWidget::Form::setupUi(QWidget* owner)
{
    owner->setObjectName(QStringLiteral("VirtualPointWidget"));
    owner->setWindowTitle(QStringLiteral("VirtualPointWidget"));
    owner->resize(550, 173);
    owner->setMinimumSize(550, 173);

    layoutWidget1 = named<QWidget>(owner, "layoutWidget1");
    // The left edge of 10, the width of 531 and 9 spare pixels make up the form's width of 550.
    // fitFrames uses the same sum.
    layoutWidget1->setGeometry(10, 10, 531, 21);
    auto* horizontalLayout_2 = new QHBoxLayout(layoutWidget1);
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    screenNameLabel = named<QLabel>(layoutWidget1, "screenNameLabel");
    label_space = named<QLabel>(layoutWidget1, "label_space");
    label_point = named<QLabel>(layoutWidget1, "label_point");
    // The stretches 3, 1 and 3 repeat those of the row below, which keeps each title over its box.
    horizontalLayout_2->addWidget(screenNameLabel, 3);
    horizontalLayout_2->addWidget(label_space, 1);
    horizontalLayout_2->addWidget(label_point, 3);

    layoutWidget = named<QWidget>(owner, "layoutWidget");
    layoutWidget->setGeometry(10, 40, 531, 121);
    auto* horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    widget = named<QWidget>(layoutWidget, "widget");
    widget->setStyleSheet(kBorder);
    frame = named<QFrame>(widget, "frame");
    // Placed by hand inside its box, so the box does not learn the frame's size from a layout.
    // fitFrames passes it on as a minimum width.
    frame->setGeometry(20, 20, 181, 81);
    frame->setStyleSheet(kNoBorder);
    auto* gridLayout_4 = sizeGrid(frame);
    label_screenW = caption(frame, "label_screenW", 70, QString());
    spinBox_MosaicWidth = sizeBox(frame, "spinBox_MosaicWidth", true);
    label_pixw = caption(frame, "label_pixw", 35, QStringLiteral("pixels"));
    label_pixw->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_screenH = caption(frame, "label_screenH", 70, QString());
    spinBox_MosaicHeight = sizeBox(frame, "spinBox_MosaicHeight", true);
    label_pixH = caption(frame, "label_pixH", 35, QStringLiteral("pixels"));
    label_pixH->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout_4->addWidget(label_screenW, 0, 0);
    gridLayout_4->addWidget(spinBox_MosaicWidth, 0, 1);
    gridLayout_4->addWidget(label_pixw, 0, 2);
    gridLayout_4->addWidget(label_screenH, 1, 0);
    gridLayout_4->addWidget(spinBox_MosaicHeight, 1, 1);
    gridLayout_4->addWidget(label_pixH, 1, 2);

    label_piontIcon = named<QLabel>(layoutWidget, "label_piontIcon");
    label_piontIcon->setText(QStringLiteral("---->"));

    widget_2 = named<QWidget>(layoutWidget, "widget_2");
    widget_2->setStyleSheet(kBorder);
    frame_2 = named<QFrame>(widget_2, "frame_2");
    frame_2->setGeometry(20, 20, 190, 81);
    frame_2->setMinimumWidth(190);
    frame_2->setStyleSheet(kNoBorder);
    auto* gridLayout_5 = sizeGrid(frame_2);
    label_creenEditW = caption(frame_2, "label_creenEditW", 60, QString());
    spinBox_PWidth = sizeBox(frame_2, "spinBox_PWidth", false);
    label_12 = caption(frame_2, "label_12", 35, QStringLiteral("pixels"));
    label_12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_creenEditH = caption(frame_2, "label_creenEditH", 60, QString());
    spinBox_PHeight = sizeBox(frame_2, "spinBox_PHeight", false);
    label_11 = caption(frame_2, "label_11", 35, QStringLiteral("pixels"));
    label_11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_5->addWidget(label_creenEditW, 0, 0);
    gridLayout_5->addWidget(spinBox_PWidth, 0, 1);
    gridLayout_5->addWidget(label_12, 0, 2);
    gridLayout_5->addWidget(label_creenEditH, 1, 0);
    gridLayout_5->addWidget(spinBox_PHeight, 1, 1);
    gridLayout_5->addWidget(label_11, 1, 2);

    horizontalLayout->addWidget(widget, 3);
    horizontalLayout->addWidget(label_piontIcon, 1, Qt::AlignHCenter);
    horizontalLayout->addWidget(widget_2, 3);
}

VirtualPointWidget::VirtualPointWidget(QWidget* parent) : QWidget(parent), m_ui(new Form)
{
    // Has to come before the pixmap is loaded below, or the resource path would not be found.
    initDestinationPageResources();
    m_ui->setupUi(this);
    // The boxes take their look from the sheet before the frames are measured.
    for (QSpinBox* box : {m_ui->spinBox_MosaicWidth, m_ui->spinBox_MosaicHeight, m_ui->spinBox_PWidth,
                          m_ui->spinBox_PHeight}) {
        box->setProperty("NDoubleSpinBox", true);
        box->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    setMinimumSize(550, 173);
    // Setting a pixmap replaces the "---->" text from setupUi.
    m_ui->label_piontIcon->setPixmap(QPixmap(QStringLiteral(":/darkstyle/icon_arrow_screen.png")));
    // Sets the texts and fits the frames to them.
    retranslate();
}

VirtualPointWidget::~VirtualPointWidget()
{
    // Frees only the table of pointers. The widgets are deleted afterwards by the QWidget base
    // class, as children of this widget.
    delete m_ui;
}

QSpinBox* VirtualPointWidget::mosaicWidthBox() const { return m_ui->spinBox_MosaicWidth; }
QSpinBox* VirtualPointWidget::mosaicHeightBox() const { return m_ui->spinBox_MosaicHeight; }
QSpinBox* VirtualPointWidget::physicalWidthBox() const { return m_ui->spinBox_PWidth; }
QSpinBox* VirtualPointWidget::physicalHeightBox() const { return m_ui->spinBox_PHeight; }

void VirtualPointWidget::setScreen(std::weak_ptr<Model::Screen> screen)
{
    // Must run before m_screen is replaced, because it finds the screen to disconnect through that
    // member. With an empty new pointer the boxes keep their last values and nothing is connected.
    stopFollowingScreen();
    m_screen = std::move(screen);
    refreshFromScreen();
    followScreen();
}

void VirtualPointWidget::followScreen()
{
    if (const auto screen = m_screen.lock())
        connect(screen.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this,
                &VirtualPointWidget::refreshFromScreen, Qt::UniqueConnection);
}

void VirtualPointWidget::stopFollowingScreen()
{
    // When the screen is already destroyed there is nothing to do, since Qt removed its
    // connections with it.
    if (const auto screen = m_screen.lock())
        disconnect(screen.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this, nullptr);
}

void VirtualPointWidget::refreshFromScreen()
{
    const auto screen = m_screen.lock();
    if (!screen)
        return;
    const QRect mosaic = screen->getScreenMosaicRect();
    const QSize physical = screen->getPhysicalScreenSize();
    // Each range is set before its value, because setValue clamps to the current range. If a
    // mosaic grew from 1920 to 3840, the other order would leave the box at 1920.
    m_ui->spinBox_MosaicWidth->setRange(-65535, mosaic.width());
    m_ui->spinBox_MosaicWidth->setValue(mosaic.width());
    m_ui->spinBox_MosaicHeight->setRange(-65535, mosaic.height());
    m_ui->spinBox_MosaicHeight->setValue(mosaic.height());
    // A mosaic 1920 wide allows 64 to 19200. If ten times the mosaic is below 64, as for a width
    // of 0, QSpinBox makes 64 the only legal value. A physical size outside the range is shown
    // clamped.
    m_ui->spinBox_PWidth->setRange(64, mosaic.width() * 10);
    m_ui->spinBox_PHeight->setRange(64, mosaic.height() * 10);
    m_ui->spinBox_PWidth->setValue(physical.width());
    m_ui->spinBox_PHeight->setValue(physical.height());
    // New range limits change how wide the boxes ask to be.
    fitFrames();
}

void VirtualPointWidget::fitFrames()
{
    // The order runs from the inside out: frames, then the boxes around them, then the rows, then
    // the form. Each step reads the widths set by the one before.
    fitFrame(m_ui->frame, 181);
    fitFrame(m_ui->frame_2, 190);
    // Each bordered box keeps its frame's inset on both sides, and each title is at least as
    // wide as the box below it, so that the titles stay over their boxes.
    const std::pair<QWidget*, QFrame*> boxes[] = {{m_ui->widget, m_ui->frame}, {m_ui->widget_2, m_ui->frame_2}};
    for (const auto& box : boxes)
        box.first->setMinimumWidth(2 * box.second->x() + box.second->width());
    m_ui->screenNameLabel->setMinimumWidth(m_ui->widget->minimumWidth());
    m_ui->label_point->setMinimumWidth(m_ui->widget_2->minimumWidth());
    // The two rows grow alike when the boxes no longer fit the form's width.
    const int rowWidth = std::max(531, m_ui->layoutWidget->layout()->minimumSize().width());
    m_ui->layoutWidget->resize(rowWidth, m_ui->layoutWidget->height());
    m_ui->layoutWidget1->resize(rowWidth, m_ui->layoutWidget1->height());
    // A row of 531 gives 10 + 531 + 9 = 550, and a row of 600 gives 619. Only the minimum is set,
    // so a widget that has grown is not forced back.
    setMinimumSize(std::max(550, m_ui->layoutWidget->x() + rowWidth + 9), 173);
}

void VirtualPointWidget::apply()
{
    const auto screen = m_screen.lock();
    if (!screen)
        return;
    // Only the physical size goes out, as the mosaic boxes are read-only.
    Tarvik::ScreenParameters map;
    map[Model::Screen::PhysicalSize] = QSize(m_ui->spinBox_PWidth->value(), m_ui->spinBox_PHeight->value());
    // A refused size leaves the boxes on the size the device still holds.
    if (!Tarvik::ScreenControl(screen).updateModelData(map, true))
        refreshFromScreen();
    // Read from the screen after the update and not from the boxes, so a refused size does not
    // count. For a mosaic of 3840 x 2160, a physical size of 3840 x 2160 pixels gives false, while
    // 1920 x 1080, or any unit other than pixels, gives true.
    const bool differs = screen->getScreenMosaicRect().size() != screen->getPhysicalScreenSize()
                         || screen->getPhysicalScreenUnit() != Model::ScreenBase::Pixel;
    screen->setPhysicalScreenEnable(differs);
}

void VirtualPointWidget::retranslate()
{
    m_ui->screenNameLabel->setText(tr("Configure screen size"));
    m_ui->label_screenW->setText(tr("Width"));
    m_ui->label_creenEditW->setText(tr("Width"));
    m_ui->label_screenH->setText(tr("Height"));
    m_ui->label_creenEditH->setText(tr("Height"));
    m_ui->label_point->setText(tr("Actual screen size"));
    for (QLabel* unit : {m_ui->label_pixw, m_ui->label_pixH, m_ui->label_12, m_ui->label_11})
        unit->setText(tr("pixels"));
    // Translated captions and units can be longer or shorter, so the frames are measured again.
    fitFrames();
}
