#pragma once
// The live input preview of the layer pop-up: a video preview that keeps a 5:3 shape
// and stays centred in its parent whenever it is resized.

#include <korvowidgets/videopreviewwidget.h>

namespace Programming {
namespace Internal {

class InputVideoPreviewWidget : public Korvo::Widgets::VideoPreviewWidget
{
    Q_OBJECT
public:
    explicit InputVideoPreviewWidget(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_adjusting = false;
};

} // namespace Internal
} // namespace Programming
