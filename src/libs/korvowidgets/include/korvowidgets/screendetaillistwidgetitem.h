/*
 * A button for one screen source that carries its key number, its PGM or PVW role and its picture
 * together. Press and release are overridden to support signals that identify the entry by key
 * number, in the shape ScreenListWidget's slots take.
 */
#pragma once
// One PGM or PVW entry of the screen source list: picture, name and format.

#include <korvowidgets/navislidercontentbutton.h>

#include <model/screenbase.h>

#include <QPixmap>

class QLabel;

namespace Korvo {
namespace Widgets {

class QWrapLabel;
class VideoPreviewWidget;

class KORVOWIDGETS_EXPORT ScreenDetailListWidgetItem : public NaviSliderContentButton
{
    Q_OBJECT
public:
    ScreenDetailListWidgetItem(const uchar& keyNo, const Model::ScreenBase::OperationTarget& target,
                               QWidget* parent = nullptr);

    // The key number and the role form one identity and are passed together; the same key number
    // can stand for a PGM or a PVW entry.
    void setScreenKeyNo(const uchar& keyNo, const Model::ScreenBase::OperationTarget& target);
    uchar screenKeyNo() const { return m_keyNo; }
    Model::ScreenBase::OperationTarget target() const { return m_target; }
    void updateUIFromData();
    // Deliberately empty override: a retranslation call changes nothing here, so displayed texts
    // are refreshed by other means.
    void retranslateUi() override {}
    QSize sizeHint() const override;

    QWrapLabel* nameLabel() const { return m_name; }
    QLabel* formatLabel() const { return m_format; }
    VideoPreviewWidget* preview() const { return m_preview; }
    QPixmap picture() const { return m_picture; }

signals:
    // QPixmap is implicitly shared, so passing it by value copies a handle and not the pixels.
    void screenPressed(uchar keyNo, Model::ScreenBase::OperationTarget target, QPixmap picture);
    void screenReleased(uchar keyNo);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createWidgets();

    QWrapLabel* m_name;
    QLabel* m_format;
    VideoPreviewWidget* m_preview;
    uchar m_keyNo;
    Model::ScreenBase::OperationTarget m_target;
    QPixmap m_picture;
};

} // namespace Widgets
} // namespace Korvo
