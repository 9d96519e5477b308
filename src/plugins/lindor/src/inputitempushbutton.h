#pragma once
// One tile of the input page: the input's picture, connector kind, number, name,
// resolution and position. A left click selects its input; a double click opens the
// property pop-up.

#include "lindor_global.h"

#include <model/input.h>

#include <QList>

#include <memory>
#include <QMetaObject>
#include <QPushButton>

class QLabel;

namespace Model {
class Device;
}

namespace Korvo {
namespace Widgets {
class VideoPreviewWidget;
}
} // namespace Korvo

namespace Lindor {
namespace Internal {

class LINDOR_EXPORT InputItemPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit InputItemPushButton(QWidget* parent = nullptr);
    ~InputItemPushButton() override;

    void setInput(int ioType, quint8 keyNo);
    void initContent();
    void updateInputVideo();
    void retranslateUi();
    QSize sizeHint() const override;

    int ioType() const { return m_ioType; }
    quint8 keyNo() const { return m_keyNo; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* resolutionLabel() const { return m_resolution; }
    QLabel* typeLabel() const { return m_type; }
    QLabel* indexLabel() const { return m_index; }
    QLabel* positionLabel() const { return m_position; }
    // Connector signal connections held for the shown input.
    int connectionCount() const { return m_connections.size(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Model::weak_RInput lookUpInput(bool* deviceAlive = nullptr) const;
    void dropConnections();
    void fetchFrame();

    int m_ioType = 1;
    quint8 m_keyNo = 255;
    Korvo::Widgets::VideoPreviewWidget* m_preview;
    QLabel* m_type;
    QLabel* m_index;
    QLabel* m_name;
    QLabel* m_resolution;
    QLabel* m_position;
    QList<QMetaObject::Connection> m_connections;
    // A new frame was announced and is copied when the preview next paints, so tiles
    // scrolled out of sight cost nothing per refresh.
    bool m_frameStale = false;
    // The input last looked up and its device: reused while both live and the device is
    // still the active one, so a refresh of many tiles does not scan the inputs per tile.
    mutable Model::weak_RInput m_cached;
    mutable std::weak_ptr<Model::Device> m_cachedDevice;
};

} // namespace Internal
} // namespace Lindor
