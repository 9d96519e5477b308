#pragma once
// Base of the checkable content buttons of a navigation slider strip.

#include <korvowidgets/korvowidgets_global.h>

#include <QToolButton>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT NaviSliderContentButton : public QToolButton
{
    Q_OBJECT
public:
    explicit NaviSliderContentButton(QWidget* parent = nullptr);
    virtual void retranslateUi() {}
};

} // namespace Widgets
} // namespace Korvo
