/*
 * Drives a vertical slider and a column of thin labels that work as a level meter. The slider
 * holds the value: setValue() and user moves both reach slot_setLightLitUp() through its
 * valueChanged signal, which passes the value on and recolours the column.
 */
#include <vantrel/tbarslider.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace Vantrel {
namespace Internal {

// The widget pointers here don't own anything; the labels and the slider are children of the
// TBarSlider, which deletes them.
struct TBarSlider::Private
{
    int lightCount = 20;
    QString offStyle = QStringLiteral("QLabel{background-color:rgb(211,219,227);border:2px;border-radius:2px;}");
    QString onStyle = QStringLiteral("QLabel{background-color:rgb(252,213,93);border:2px;border-radius:2px;}");
    QList<QLabel*> lights; // index 0 at the top
    QSlider* slider = nullptr;
    int lit = 0;
};

TBarSlider::TBarSlider(QWidget* parent)
    : QFrame(parent)
    , d(new Private)
{
    auto* outer = new QHBoxLayout(this);
    outer->setAlignment(Qt::AlignVCenter);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(32);
    // Made without a parent, since addLayout() below hands it to the outer layout.
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignVCenter);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (int i = 0; i < d->lightCount; ++i) {
        auto* light = new QLabel(this);
        light->setFixedSize(15, 2);
        light->setStyleSheet(d->offStyle);
        light->setProperty("lightLabel", true);
        column->addWidget(light);
        d->lights.append(light);
    }
    d->slider = new QSlider(Qt::Vertical, this);
    d->slider->setFixedWidth(66);
    d->slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical  {  width:40px;height:200px;border-image: url(\":/darkstyle/tbar_groove_normal.png\");border-radius:6px; }"
        "QSlider::handle:vertical{margin-left:-13px;margin-right:-10px;width:66px;height:34px;"
        "background-image:url(\":/darkstyle/tbar_rod_normal.png\");}"));
    outer->addStretch();
    outer->addLayout(column);
    outer->addWidget(d->slider);
    outer->addStretch();
    // Connected once the lights exist, because the slot indexes all of them.
    connect(d->slider, &QSlider::valueChanged, this, &TBarSlider::slot_setLightLitUp);
}

// Defined here, where Private is complete, as unique_ptr needs the full type to delete it.
TBarSlider::~TBarSlider() = default;

void TBarSlider::setRange(int min, int max)
{
    d->slider->setRange(min, max);
}

void TBarSlider::setSingleStep(int step)
{
    d->slider->setSingleStep(step);
}

// QSlider bounds the value to its range and signals only a change, so setting the current value
// again neither emits nor repaints.
void TBarSlider::setValue(int value)
{
    d->slider->setValue(value);
}

int TBarSlider::litCount() const
{
    return d->lit;
}

QList<QLabel*> TBarSlider::lights() const
{
    return d->lights;
}

QSlider* TBarSlider::slider() const
{
    return d->slider;
}

// The lights count from the slider's minimum, one per (range / count) values; a range
// smaller than the number of lights counts one light per value.
void TBarSlider::slot_setLightLitUp(int value)
{
    // Goes out before the lights change, so a directly connected listener still reads the previous
    // litCount().
    emit valueChanged(value);
    const int count = d->lightCount;
    const int min = d->slider->minimum();
    const int max = d->slider->maximum();
    // The floor of 1 also prevents a division by zero: range 0 to 9 gives 10 / 20 = 0.
    const int step = std::max(1, (max - min + 1) / count);
    // With range 0 to 255 the step is 256 / 20 = 12: value 50 lights 4, while 255 / 12 = 21 is cut
    // to 20.
    const int n = std::clamp((value - min) / step, 0, count);
    d->lit = n;
    // Index 0 is the top, so the lit ones are the last n: for n = 4, indexes 16 to 19.
    for (int i = 0; i < count; ++i)
        d->lights[i]->setStyleSheet(i >= count - n ? d->onStyle : d->offStyle);
}

} // namespace Internal
} // namespace Vantrel
