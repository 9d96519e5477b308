#pragma once
// The view of one canvas of a screen operation widget. It reports keyboard focus
// changes, classifies what is dragged over it (a capacity type, an input or a material
// picture) and hands every decision to the screen widget through its signals. While a
// drag is over it, live layer video is slowed down.

#include <korvowidgets/touchgraphicsview.h>

#include <QPointF>
#include <QString>

#include <memory>

class QMimeData;

namespace Fenwald {
class LayerItemWidget;
}

namespace Model {
class LayerVideoManager;
class Screen;
} // namespace Model

class PVMPanelView : public Korvo::Widgets::TouchGraphicsView
{
    Q_OBJECT
public:
    enum class DragType { layer = 0, input = 1, materail = 2, unknown = 3 };
    Q_ENUM(DragType)

    static const char* const kCapacityFormat;
    static const char* const kInputFormat;
    static const char* const kMaterailFormat;

    explicit PVMPanelView(QWidget* parent = nullptr);
    ~PVMPanelView() override;

    void setLayerVideoManager(const std::weak_ptr<Model::LayerVideoManager>& manager) { m_videoManager = manager; }
    void setScreen(const std::weak_ptr<Model::Screen>& screen) { m_screen = screen; }

    // Cuts a payload at every ',' keeping empty fields; fewer than two fields give none.
    static QStringList splitPayload(const QString& payload);
    // A material payload "key,type": both decimal in 0..255, else false.
    static bool parseMaterailPayload(const QString& payload, uchar& keyNo, uchar& type);
    // The layer item whose centre square holds the scene point, or null.
    Fenwald::LayerItemWidget* layerItemAt(const QPointF& scenePt) const;

signals:
    void focusChanged(bool focused);
    void signal_inputDropped(QString strInput, QPointF scenePt, Fenwald::LayerItemWidget* item);
    void signal_layerDropped(QString capacity, QString type, QPointF scenePt);
    void signal_materailDropped(uchar keyNo, uchar type, QPointF scenePt, Fenwald::LayerItemWidget* item);
    bool dragMove(QPointF scenePt, QString payload, PVMPanelView::DragType type);
    bool dragEnter(QPointF scenePt, PVMPanelView::DragType type, QString layerType);
    bool dragLeave();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pauseLayerVideo();
    void resumeLayerVideo();
    static QString payloadOf(const QMimeData* mime, const char* format);

    std::weak_ptr<Model::LayerVideoManager> m_videoManager;
    std::weak_ptr<Model::Screen> m_screen;
};

Q_DECLARE_METATYPE(PVMPanelView::DragType)
