#pragma once
// The PGM and PVW previews of the take pane: a caption over a canvas that shows the
// selected screens (area, outline or outputs, background, layers, logo), scaled so that
// all of them fit. They only draw; the pane decides when they refresh.

#include <mordane/mordane_global.h>

#include <fenwald/sizetranslation.h>
#include <model/screen.h>

#include <QColor>
#include <QRect>
#include <QToolButton>

#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsView;
class QLabel;

namespace Fenwald {
template<int N>
class Panel;
class EffectBase;
class LayerItemWidget;
} // namespace Fenwald
namespace Model {
class Layer;
class LayerVideoManager;
} // namespace Model

namespace Mordane {
namespace Internal {

class MORDANE_EXPORT PresetPreviewBase : public QToolButton
{
    Q_OBJECT
public:
    explicit PresetPreviewBase(QWidget* parent = nullptr);
    ~PresetPreviewBase() override;

    void setCaption(const QString& caption);
    QString caption() const;
    void setLayerVideoManager(Model::LayerVideoManager* manager) { m_manager = manager; }
    QGraphicsItem* addEffect(Fenwald::EffectBase* effect);
    void removeEffect();
    int resetPanel();

    Fenwald::Panel<2>* panel() const { return m_panel.get(); }
    QGraphicsView* view() const { return m_view; }
    double scale() const { return m_scale; }
    QRect drawnArea() const { return m_drawn; }
    const std::vector<std::shared_ptr<Model::Screen>>& screens() const { return m_screens; }
    // The shape picture of a layer's shape number; null when the shape is off or unknown.
    static QString shapePath(bool enabled, int shape);

public slots:
    virtual int refreshPreview();
    virtual int collectScreens();
    virtual int drawScreens();
    virtual int applySceneRect();

protected:
    // PGM or PVW layers of a screen, in ascending z-order.
    virtual std::vector<std::shared_ptr<Model::Layer>> layersOf(const Model::Screen& screen) const = 0;
    virtual bool isPGM() const = 0;

    // Screen area in device coordinates; empty for a screen without size.
    static QRect screenArea(const Model::Screen& screen);
    QRect layerUnion(const Model::Screen& screen, const QRect& area) const;
    QRect toPanel(const QRect& rect) const;
    void drawScreen(const std::shared_ptr<Model::Screen>& screen);
    void addPicture(const Model::weak_materail& material, const QRect& target);
    void addLayer(const Model::Screen& screen, const std::shared_ptr<Model::Layer>& layer, const QRect& panelRect);
    void configureLayer(Fenwald::LayerItemWidget* item, const Model::Screen& screen,
                        const std::shared_ptr<Model::Layer>& layer, const QRect& panelRect);
    void stackOnTop(QGraphicsItem* item);
    // A screen's name over its area, raised above every screen once all are drawn.
    void addScreenCaption(const QRect& rect, const QString& name);

    QLabel* m_caption = nullptr;
    QGraphicsView* m_view = nullptr;
    std::shared_ptr<Fenwald::Panel<2>> m_panel;
    Model::LayerVideoManager* m_manager = nullptr;
    Fenwald::SizeTranslation m_translation;
    std::vector<std::shared_ptr<Model::Screen>> m_screens;
    QRect m_fit;
    QRect m_drawn;
    std::vector<QGraphicsItem*> m_screenCaptions;
    double m_scale = 1.0;
    QColor m_outline = QColor(18, 134, 2);
    QColor m_background = QColor(23, 24, 26);
};

class MORDANE_EXPORT PresetPreviewPGM : public PresetPreviewBase
{
    Q_OBJECT
public:
    explicit PresetPreviewPGM(QWidget* parent = nullptr);

public slots:
    int collectScreens() override;
    int drawScreens() override;

protected:
    std::vector<std::shared_ptr<Model::Layer>> layersOf(const Model::Screen& screen) const override;
    bool isPGM() const override { return true; }
    void resizeEvent(QResizeEvent* event) override;
};

class MORDANE_EXPORT PresetPreviewPVW : public PresetPreviewBase
{
    Q_OBJECT
public:
    explicit PresetPreviewPVW(QWidget* parent = nullptr);

public slots:
    int collectScreens() override;
    int drawScreens() override;

protected:
    std::vector<std::shared_ptr<Model::Layer>> layersOf(const Model::Screen& screen) const override;
    bool isPGM() const override { return false; }
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Internal
} // namespace Mordane
