#pragma once
// Vertical strip of the active device's online inputs; dragging from it carries
// "application/tiven.input.keyno" with the input's 0-based key number.

#include <korvowidgets/inputdetaillistwidgetitem.h>
#include <korvowidgets/navisliderframe.h>

class QMimeData;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT InputListWidget : public NaviSliderFrame
{
    Q_OBJECT
public:
    static const char* const MimeType; // "application/tiven.input.keyno"

    explicit InputListWidget(QWidget* parent = nullptr);

    void initListWidgetItem(InputFrameProvider provider);
    void updateInputVideo();
    void retranslateUi() override;

    uchar pressedKey() const { return m_pressedKey; }
    // The payload and picture of a drag of the pressed input; null when there is none.
    QMimeData* createDragMimeData() const;
    QPixmap createDragPixmap() const;
    // Used by startDrag; replaceable for tests (the default runs QDrag::exec).
    std::function<void(QMimeData*, const QPixmap&)> dragRunner;

protected:
    void setMainLayout() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    virtual void startDrag(QMouseEvent* event);

private slots:
    void slotInputPressed(uchar inputKeyNo);
    void slotInputReleased(uchar inputKeyNo);

private:
    uchar m_pressedKey = 255;
    bool m_rebuilding = false;
    InputFrameProvider m_provider;
};

// Scales a drag picture to 192 x 108 and outlines it in green.
KORVOWIDGETS_EXPORT QPixmap outlinedDragPixmap(const QPixmap& picture, Qt::TransformationMode mode);

} // namespace Widgets
} // namespace Korvo
