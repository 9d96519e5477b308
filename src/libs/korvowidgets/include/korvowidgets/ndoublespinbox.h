#pragma once
// A double spin box and a slider that leave the mouse wheel to their parent.

#include <korvowidgets/korvowidgets_global.h>

#include <QDoubleSpinBox>
#include <QSlider>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT NDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit NDoubleSpinBox(QWidget* parent = nullptr) : QDoubleSpinBox(parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class KORVOWIDGETS_EXPORT NSliderEX : public QSlider
{
    Q_OBJECT
public:
    explicit NSliderEX(Qt::Orientation orientation, QWidget* parent = nullptr) : QSlider(orientation, parent) {}
    explicit NSliderEX(QWidget* parent = nullptr) : QSlider(parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace Widgets
} // namespace Korvo
