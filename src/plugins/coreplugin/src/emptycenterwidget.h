#pragma once
// The centre page shown while the current mode has placed no page of its own: the frame
// alone, with no content.

#include <korvowidgets/icenterwidget.h>

namespace Core {
namespace Internal {

class EmptyCenterWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit EmptyCenterWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Internal
} // namespace Core
