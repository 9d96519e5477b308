/*
 * Asks how to bring a picture within its limits: by cutting out a rectangle or by scaling it. A
 * logo is limited by a maximum size, a background by a pixel budget; the dialog's constructors put
 * either into m_limits, and build() hands that to both pages. On the cut page the capture item and
 * four editors show the same rectangle and update each other, with m_showing breaking the loop.
 * The scale page is a preview with computed values. The radio buttons switch between the pages and
 * set the result.
 */
#include <korvowidgets/materailcutdialog.h>

#include "stripparts.h"

#include <korvowidgets/zelkslidereditwidget.h>

#include "captureitem.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <cmath>

namespace Korvo {
namespace Widgets {

namespace {

// Serves as width and height of the dialog, for centring it on its parent, and as the width the
// scale preview is fitted to.
constexpr int kDialogSide = 732;

// The smallest crop side along a picture side, and a range that never turns over.
int smallest(int side)
{
    return int(CaptureItem::smallestSide(side));
}

void setSafeRange(ZelkSliderLineEditWidget* editor, int min, int max)
{
    // A maximum below the minimum is raised to it: 20 and 12 give the range 20 to 20.
    editor->setRange(min, qMax(min, max));
}

ZelkSliderLineEditWidget* makeEditor(QWidget* parent, const char* name, const QString& title)
{
    auto* e = new ZelkSliderLineEditWidget(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setTitle(title);
    e->setSizePolicy(QSizePolicy::Expanding, e->sizePolicy().verticalPolicy());
    return e;
}

} // namespace

// In double precision, with the products ordered so that exact sizes stay exact.
QSize budgetFit(const QSize& picture, quint64 budget)
{
    // Finds the size with the picture's proportions whose area comes to the budget. For 4000 by
    // 1000 and a budget of 1000000, b is sqrt(1000000 * 1000 / 4000) = 500 and the width 4000 *
    // 500 / 1000 = 2000. A budget above the picture's own pixel count gives a size larger than the
    // picture.
    const double w = picture.width(), h = picture.height(), n = double(budget);
    if (w <= 0 || h <= 0)
        return QSize(0, 0);
    if (h < w) {
        const double b = std::sqrt(n * h / w);
        return QSize(int(w * b / h), int(b));
    }
    const double b = std::sqrt(n * w / h);
    return QSize(int(b), int(h * b / w));
}

// m_rect reads the parameter that m_picture then moves from, so m_rect has to be declared ahead of
// m_picture in the class. A null picture gives an empty rectangle.
BackgroundItem::BackgroundItem(std::shared_ptr<QImage> picture)
    : m_rect(0, 0, picture ? picture->width() : 0, picture ? picture->height() : 0), m_picture(std::move(picture))
{
}

void BackgroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_picture)
        painter->drawImage(m_rect, *m_picture);
}

MaterailCutWidget::MaterailCutWidget(const MaterailLimits& limits, std::shared_ptr<QImage> picture, QWidget* parent)
    : QWidget(parent), m_limits(limits), m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("MaterailCutWidget"));
    resize(697, 561);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(column);
    m_scene = new QGraphicsScene(this);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    m_view->setMouseTracking(true);
    column->addWidget(m_view, 11);
    m_x = makeEditor(this, "widget_x", QCoreApplication::translate("MaterailCutWidget", "X"));
    m_y = makeEditor(this, "widget_y", QCoreApplication::translate("MaterailCutWidget", "Y"));
    m_w = makeEditor(this, "widget_width", QCoreApplication::translate("MaterailCutWidget", "Width"));
    m_h = makeEditor(this, "widget_height", QCoreApplication::translate("MaterailCutWidget", "Height"));
    m_w->setMinimumWidth(695);
    m_h->setMinimumWidth(695);
    for (ZelkSliderLineEditWidget* e : {m_x, m_y, m_w, m_h})
        column->addWidget(e, 1);

    const QSize pic = m_limits.pictureSize;
    // Leaves a margin of 2 to the left and above the picture, and of 6 to the right and below.
    m_scene->setSceneRect(-2, -2, pic.width() + 8, pic.height() + 8);
    m_background = new BackgroundItem(m_picture);
    m_background->setPos(0, 0);
    m_capture = new CaptureItem;
    m_capture->setPos(0, 0);
    m_capture->setAreaSize(pic);
    if (m_limits.type == Model::Materail::LOGO) {
        // Each side is limited on its own, so the proportions may differ from the picture's. A
        // maximum of 500 by 500 and a picture of 800 by 300 start with 500 by 300.
        m_initial = QSize(qMin(m_limits.maxSize.width(), pic.width()), qMin(m_limits.maxSize.height(), pic.height()));
        m_capture->setMaxSize(m_initial);
    } else {
        m_initial = budgetFit(pic, m_limits.budget);
        // budgetFit() can return more than the picture has, and a crop cannot reach beyond it.
        m_initial = m_initial.boundedTo(pic);
        // The longest side the budget allows when the other one is at its smallest. The maximum
        // set here bounds each side by itself, not their product; applyRanges() deals with the
        // product.
        const int side = int(m_limits.budget / CaptureItem::kSmallestSide);
        m_capture->setMaxSize(QSize(qMin(side, pic.width()), qMin(side, pic.height())));
    }
    m_capture->setCaptureRect(QRectF(QPointF(0, 0), QSizeF(m_initial)));
    m_scene->addItem(m_background);
    m_scene->addItem(m_capture);
    m_capture->addHandlesToScene();

    const QRect rect(QPoint(0, 0), m_initial);
    // The ranges come before the values, so that the editors already accept the first rectangle
    // when it is shown. Connecting follows last, so filling them does not count as input.
    applyRanges(rect);
    showCaptureRect();
    connect(m_capture, &CaptureItem::capture_changed, this, &MaterailCutWidget::showCaptureRect);
    const auto intSignal = qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
    for (ZelkSliderLineEditWidget* e : {m_x, m_y, m_w, m_h})
        connect(e, intSignal, this, &MaterailCutWidget::slot_rectInfoChanged);
}

// The scene (a child of the page) owns the items and the handles.
MaterailCutWidget::~MaterailCutWidget()
{
    detachChildren(this);
}

QRect MaterailCutWidget::cutRect() const
{
    // toRect() rounds the capture item's floating point rectangle to whole pixels.
    return m_capture->captureRect().toRect();
}

void MaterailCutWidget::showCaptureRect()
{
    // Each editor reports its new value to slot_rectInfoChanged(). Without the flag, setting X
    // would send the new X with the old Y, width and height back to the capture item.
    m_showing = true;
    const QRect r = cutRect();
    m_x->setCurValue(r.x());
    m_y->setCurValue(r.y());
    m_w->setCurValue(r.width());
    m_h->setCurValue(r.height());
    m_showing = false;
}

// Derives each editor's range from the other values. For a picture of 800 by 600 and a rectangle
// at (100, 50) of 400 by 300, X runs to 400 and Y to 300, while the width may reach 700 and the
// height 550 before the limits below apply.
void MaterailCutWidget::applyRanges(const QRect& rect)
{
    const QSize pic = m_limits.pictureSize;
    setSafeRange(m_x, 0, pic.width() - rect.width());
    setSafeRange(m_y, 0, pic.height() - rect.height());
    int wLimit = pic.width() - rect.x();
    int hLimit = pic.height() - rect.y();
    if (m_limits.type == Model::Materail::LOGO) {
        wLimit = qMin(wLimit, m_initial.width());
        hLimit = qMin(hLimit, m_initial.height());
    } else {
        // Each side is limited by the budget divided by the other side: with 120000 pixels and a
        // height of 300 the width ends at 400. The tests for zero avoid a division by zero.
        if (rect.height() > 0)
            wLimit = qMin<qint64>(wLimit, qint64(m_limits.budget / quint64(rect.height())));
        if (rect.width() > 0)
            hLimit = qMin<qint64>(hLimit, qint64(m_limits.budget / quint64(rect.width())));
    }
    setSafeRange(m_w, smallest(pic.width()), wLimit);
    setSafeRange(m_h, smallest(pic.height()), hLimit);
}

void MaterailCutWidget::slot_rectInfoChanged()
{
    // Ignores changes that showCaptureRect() makes itself. For user input the four editors
    // together form the new rectangle, which also decides the next ranges.
    if (m_showing)
        return;
    const QRect rect(m_x->getCurValue(), m_y->getCurValue(), m_w->getCurValue(), m_h->getCurValue());
    m_capture->setCaptureRect(rect);
    applyRanges(rect);
    update();
}

MaterailScaleWidget::MaterailScaleWidget(const MaterailLimits& limits, std::shared_ptr<QImage> picture,
                                         int dialogWidth, QWidget* parent)
    : QWidget(parent), m_limits(limits), m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("MaterailScaleWidget"));
    resize(889, 638);
    createWidget(dialogWidth);
}

// Computes the size the picture is to be scaled to. For a logo the longer side takes its maximum
// and the other follows the proportions: 1000 by 400 with a maximum of 500 by 500 gives 500 by
// 200. A square picture takes the second branch. An unknown type is logged and gives 0 by 0.
QSize MaterailScaleWidget::calSaveSize() const
{
    const double w = m_limits.pictureSize.width(), h = m_limits.pictureSize.height();
    switch (m_limits.type) {
    case Model::Materail::LOGO:
        if (w <= 0 || h <= 0)
            return QSize(0, 0);
        if (h < w)
            return QSize(m_limits.maxSize.width(), int(m_limits.maxSize.width() * h / w));
        return QSize(int(m_limits.maxSize.height() * w / h), m_limits.maxSize.height());
    case Model::Materail::BKG:
        return budgetFit(m_limits.pictureSize, m_limits.budget);
    default:
        qCritical() << "Materail Type not found: " << int(m_limits.type);
        return QSize(0, 0);
    }
}

void MaterailScaleWidget::createWidget(int dialogWidth)
{
    auto* layout = new QVBoxLayout(this);
    m_preview = new QLabel(QStringLiteral("TextLabel"), this);
    m_preview->setFixedHeight(350);
    m_preview->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_preview);
    const double w = m_limits.pictureSize.width(), h = m_limits.pictureSize.height();
    if (m_picture && w > 0 && h > 0) {
        // One factor for both sides keeps the proportions, and the smaller one makes the picture
        // fit both ways. With a dialog width of 732, a picture of 1000 by 1400 gets 0.25 and
        // becomes 250 by 350. Small pictures are enlarged: 100 by 100 gets 3.5.
        const float x = float(qMin(double(dialogWidth - 60) / w, 350.0 / h));
        m_preview->setPixmap(QPixmap::fromImage(
            m_picture->scaled(int(w * x), int(h * x), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    m_save = calSaveSize();
    const QString titles[] = {QStringLiteral("X"), QStringLiteral("Y"), tr("Width"), tr("Height")};
    const int values[] = {0, 0, m_save.width(), m_save.height()};
    const int maxima[] = {m_save.width(), m_save.height(), m_save.width(), m_save.height()};
    for (int i = 0; i < 4; ++i) {
        auto* e = new ZelkSliderLineEditWidget(this);
        e->setTitle(titles[i]);
        e->setRange(0, maxima[i]);
        e->setCurValue(values[i]);
        // These editors only display the result; the size follows from the limits and cannot be
        // changed here.
        e->setEnabled(false);
        if (i >= 2)
            e->setMinimumWidth(695);
        layout->addWidget(e);
    }
}

MaterailCutDialog::MaterailCutDialog(const QSize& maxSize, std::shared_ptr<QImage> picture, const QSize& pictureSize,
                                     Model::Materail::Type type, QWidget* parent, Qt::WindowFlags flags)
    : FramelessDialog(parent, flags)
{
    // m_limits has to be complete before build(), which passes it to both pages and reads the type
    // for its layout.
    m_limits.maxSize = maxSize;
    m_limits.pictureSize = pictureSize;
    m_limits.type = type;
    if (type != Model::Materail::LOGO) {
        // A background given a maximum size: limited to the picture's own pixels.
        qWarning() << "MaterailCutDialog: a maximum size given for material type" << int(type);
        m_limits.budget = quint64(pictureSize.width()) * quint64(qMax(0, pictureSize.height()));
    }
    prepare(parent);
    build(std::move(picture));
}

MaterailCutDialog::MaterailCutDialog(quint64 budget, std::shared_ptr<QImage> picture, const QSize& pictureSize,
                                     Model::Materail::Type type, QWidget* parent, Qt::WindowFlags flags)
    : FramelessDialog(parent, flags)
{
    m_limits.budget = budget;
    m_limits.pictureSize = pictureSize;
    m_limits.type = type;
    if (type == Model::Materail::LOGO) {
        // A logo given a pixel budget: limited to the picture's own size.
        qWarning() << "MaterailCutDialog: a pixel budget given for a logo";
        m_limits.maxSize = pictureSize;
    }
    prepare(parent);
    build(std::move(picture));
}

void MaterailCutDialog::prepare(QWidget* parent)
{
    setWindowTitle(tr("Clipping pictures"));
    setMinButtonVisible(false);
    setMaxButtonVisible(false);
    setDefaultButton(false);
    setModal(true);
    resize(kDialogSide, kDialogSide);
    // Centres the dialog on the parent: for one at (100, 50) of 1000 by 800 it goes to (234, 84).
    // Without a parent no position is set here.
    if (parent)
        move(parent->x() + (parent->width() - kDialogSide) / 2, parent->y() + (parent->height() - kDialogSide) / 2);
}

QString MaterailCutDialog::getTip() const
{
    if (m_limits.type != Model::Materail::LOGO)
        return QString();
    // Each arg() fills the lowest numbered placeholder still open, so the order of the calls must
    // match %1 to %4.
    return tr("Maximum support resolution:%1*%2,current resolution:%3*%4.")
        .arg(m_limits.maxSize.width())
        .arg(m_limits.maxSize.height())
        .arg(m_limits.pictureSize.width())
        .arg(m_limits.pictureSize.height());
}

void MaterailCutDialog::build(std::shared_ptr<QImage> picture)
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(30, 8, 30, 24);
    auto* tip = new QLabel(tr("Picture beyond maximum limit."), this);
    tip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tip->setFixedHeight(36);
    tip->setProperty("tipLabel", true);
    layout->addWidget(tip);
    if (m_limits.type == Model::Materail::LOGO) {
        auto* detail = new QLabel(getTip(), this);
        detail->setObjectName(QStringLiteral("detailedLabel"));
        detail->setFixedHeight(36);
        detail->setProperty("detailedLabel", true);
        layout->addWidget(detail);
    }
    auto* modes = new QHBoxLayout;
    modes->setSpacing(56);
    modes->setContentsMargins(0, 0, 0, 0);
    m_cutButton = new QRadioButton(tr("Cutting"), this);
    m_scaleButton = new QRadioButton(tr("Auto scaling"), this);
    m_cutButton->setChecked(true);
    m_modes = new QButtonGroup(this);
    // The ids 0 and 1 are also the page indexes in m_stack, since slot_buttonToggled() passes the
    // id on as an index. Buttons and pages must therefore be added in the same order.
    m_modes->addButton(m_cutButton, 0);
    m_modes->addButton(m_scaleButton, 1);
    modes->addWidget(m_cutButton);
    modes->addWidget(m_scaleButton);
    modes->addStretch();
    layout->addLayout(modes);
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0);
    pages->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_cut = new MaterailCutWidget(m_limits, picture, m_stack);
    m_scale = new MaterailScaleWidget(m_limits, picture, kDialogSide, m_stack);
    m_stack->addWidget(m_cut);
    m_stack->addWidget(m_scale);
    pages->addStretch();
    pages->addWidget(m_stack);
    pages->addStretch();
    layout->addLayout(pages);
    setLayout(layout);
    // Connected after the cut button was checked, so building the dialog does not run the slot.
    connect(m_modes, &QButtonGroup::idToggled, this, &MaterailCutDialog::slot_buttonToggled);
}

void MaterailCutDialog::slot_buttonToggled(int index, bool checked)
{
    // A switch toggles two buttons, one off and one on; only the one turned on counts.
    if (!checked)
        return;
    m_stack->setCurrentIndex(index);
    m_result = index != 0 ? Scale : Cut;
}

// Answers from the cut page whichever mode is chosen, as getScaleSize() does from the scale page;
// the caller picks by the result.
QRect MaterailCutDialog::getCutRect() const
{
    return m_cut->cutRect();
}

QSize MaterailCutDialog::getScaleSize() const
{
    return m_scale->saveSize();
}

void MaterailCutDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning without the base class keeps these keys from closing the dialog or pressing a
        // button in it, as QDialog would do with them.
        return;
    default:
        FramelessDialog::keyPressEvent(event);
    }
}

} // namespace Widgets
} // namespace Korvo
