#pragma once
// One input of the input source list: thumbnail, name, key, signal format and slot.

#include <korvowidgets/navislidercontentbutton.h>

#include <model/input.h>

#include <QList>
#include <QPixmap>

#include <functional>

class QLabel;

namespace Korvo {
namespace Widgets {

class QWrapLabel;
class VideoPreviewWidget;

// Fills the pixmap with the input's latest frame, brought to `shownSize` when that is
// valid (the size the frame is shown at), so a tile never converts a full-size picture.
using InputFrameProvider = std::function<bool(Model::weak_RInput, QPixmap&, const QSize& shownSize)>;

class KORVOWIDGETS_EXPORT InputDetailListWidgetItem : public NaviSliderContentButton
{
    Q_OBJECT
public:
    InputDetailListWidgetItem(const uchar& keyNo, InputFrameProvider provider, QWidget* parent = nullptr);
    ~InputDetailListWidgetItem() override;

    void createConnects();
    void destroyConnects();
    void setInputKeyNo(const uchar& keyNo) { m_keyNo = keyNo; }
    uchar inputKeyNo() const { return m_keyNo; }
    void updateUIFromData();
    virtual void updateInputVideo();
    void retranslateUi() override;
    QSize sizeHint() const override;

    QWrapLabel* nameLabel() const { return m_name; }
    QLabel* keyLabel() const { return m_key; }
    QLabel* formatLabel() const { return m_format; }
    QLabel* slotLabel() const { return m_slot; }
    VideoPreviewWidget* preview() const { return m_preview; }

    // "In%1", "Out%1", "Exp" or "invalid slot type." for a slot position of a model.
    static QString slotText(quint16 modelId, int pos, bool mvr = false);

signals:
    void inputPressed(uchar keyNo);
    void inputReleased(uchar keyNo);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createWidgets();
    Model::weak_RInput findInput() const;

    QWrapLabel* m_name;
    QLabel* m_key;
    QLabel* m_format;
    QLabel* m_slot;
    VideoPreviewWidget* m_preview;
    uchar m_keyNo;
    InputFrameProvider m_provider;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Widgets
} // namespace Korvo
