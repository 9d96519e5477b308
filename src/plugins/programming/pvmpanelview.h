#pragma once
// The view of one canvas of a screen operation widget. It reports keyboard focus
// changes and carries the screen and the layer-video manager for the canvas code.

#include <korvowidgets/touchgraphicsview.h>

#include <memory>

namespace Model {
class LayerVideoManager;
class Screen;
} // namespace Model

class PVMPanelView : public Korvo::Widgets::TouchGraphicsView
{
    Q_OBJECT
public:
    enum DragType { input = 0, materail = 1, layer = 2, unknown = 3 };
    Q_ENUM(DragType)

    explicit PVMPanelView(QWidget* parent = nullptr);

    void setLayerVideoManager(const std::weak_ptr<Model::LayerVideoManager>& manager) { m_videoManager = manager; }
    void setScreen(const std::weak_ptr<Model::Screen>& screen) { m_screen = screen; }

signals:
    void focusChanged(bool focused);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::weak_ptr<Model::LayerVideoManager> m_videoManager;
    std::weak_ptr<Model::Screen> m_screen;
};
