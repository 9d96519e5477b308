#pragma once
// A label that keeps a 5:3 shape and centres itself in its parent.

#include <korvowidgets/korvowidgets_global.h>

#include <QLabel>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT FrameSupplementDisplayWidget : public QLabel
{
    Q_OBJECT
public:
    explicit FrameSupplementDisplayWidget(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Width of a 5:3 area of the given height.
inline int fiveThreeWidth(int height)
{
    return int(height * 1.6666666666666667);
}

} // namespace Widgets
} // namespace Korvo
