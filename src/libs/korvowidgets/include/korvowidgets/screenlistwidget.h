#pragma once
// Vertical strip of the active device's complete screens as PGM and PVW sources;
// dragging carries "application/tiven.pgm.keyno" or "application/tiven.pvw.keyno" with
// the screen's key number.

#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/screendetaillistwidgetitem.h>

#include <functional>

class QMimeData;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT ScreenListWidget : public NaviSliderFrame
{
    Q_OBJECT
public:
    enum SupportScreenTypeFlag { PVWType = 1, PGMType = 2 };
    static const char* const PgmMimeType; // "application/tiven.pgm.keyno"
    static const char* const PvwMimeType; // "application/tiven.pvw.keyno"
    static constexpr quint16 NoPvwModelId = 29960;

    explicit ScreenListWidget(QWidget* parent = nullptr);

    void initListWidgetItem();
    void setSupportScreenTypeFlag(SupportScreenTypeFlag flag, bool on);
    int supportScreenTypeFlags() const { return m_flags; }
    void retranslateUi() override;

    uchar pressedKey() const { return m_pressedKey; }
    QMimeData* createDragMimeData() const;
    QPixmap createDragPixmap();
    // Used by startDrag; replaceable for tests (the default runs QDrag::exec).
    std::function<void(QMimeData*, const QPixmap&)> dragRunner;

protected:
    void setMainLayout() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    virtual void startDrag(QMouseEvent* event);

private slots:
    void slotScreenPressed(uchar screenKeyNo, Model::ScreenBase::OperationTarget screenType, QPixmap screenVideoFrame);
    void slotScreenReleased(uchar inputKeyNo);

private:
    void updateTips();
    void addEntry(uchar keyNo, Model::ScreenBase::OperationTarget target);

    uchar m_pressedKey = 255;
    Model::ScreenBase::OperationTarget m_pressedTarget = Model::ScreenBase::TargetPGM;
    bool m_rebuilding = false;
    QPixmap m_pressedPicture;
    int m_flags = 0;
};

} // namespace Widgets
} // namespace Korvo
