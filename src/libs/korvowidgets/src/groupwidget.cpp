/*
 * Lays out a title label and a tip label side by side and paints its own background through the
 * style. The labels themselves hold the texts and visibility, so the getters read them back and no
 * copy has to be kept in step.
 */
#include <korvowidgets/groupwidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace Korvo {
namespace Widgets {

// Freed by the GroupWidget destructor. The labels are children of the widget, so Qt deletes them
// and this structure must not.
class GroupWidgetPrivate
{
public:
    GroupWidget* q;
    QLabel* title;
    QLabel* tip;
};

GroupWidget::GroupWidget(QWidget* parent) : QWidget(parent), d(new GroupWidgetPrivate)
{
    d->q = this;
    d->title = new QLabel(this);
    d->title->setObjectName(QStringLiteral("Title"));
    d->tip = new QLabel(this);
    d->tip->setObjectName(QStringLiteral("Tip"));
    // Lets the tip take the spare width while its vertical policy stays unchanged.
    d->tip->setSizePolicy(QSizePolicy::Expanding, d->tip->sizePolicy().verticalPolicy());
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->title);
    layout->addWidget(d->tip);
}

GroupWidget::~GroupWidget()
{
    delete d;
}

void GroupWidget::setTitle(const QString& title)
{
    d->title->setText(title);
}

QString GroupWidget::title() const
{
    return d->title->text();
}

void GroupWidget::setTip(const QString& tip)
{
    d->tip->setText(tip);
}

QString GroupWidget::tip() const
{
    return d->tip->text();
}

void GroupWidget::setTitleVisible(bool visible)
{
    d->title->setVisible(visible);
}

// Tells whether the title would show if the group were shown. isVisible() would return false
// whenever the group itself is hidden.
bool GroupWidget::isTitleVisible() const
{
    return d->title->isVisibleTo(const_cast<GroupWidget*>(this));
}

void GroupWidget::setTipVisible(bool visible)
{
    d->tip->setVisible(visible);
}

bool GroupWidget::isTipVisible() const
{
    return d->tip->isVisibleTo(const_cast<GroupWidget*>(this));
}

// A plain QWidget subclass does not draw style sheet backgrounds or borders by itself; drawing
// PE_Widget makes them appear.
void GroupWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

} // namespace Widgets
} // namespace Korvo
