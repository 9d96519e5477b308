/*
 * Extends an output with an ordered list of windows, a grid span, a background colour and a list
 * of selected layers. Windows are shared objects found by window key or by screen and bus, while
 * span and colour changes go through change() as in the other model classes.
 */
#pragma once
// A multiviewer: an output of the multiviewer card whose windows show inputs and
// screen buses.

#include <model/mvritem.h>
#include <model/output.h>

#include <QColor>
#include <QList>
#include <QSize>

#include <memory>
#include <vector>

namespace Model {

// A layer is named by key numbers and bus, not by pointer, so an entry keeps nothing alive and may
// outlast its layer.
struct s_SelectedLayerInfo
{
    quint8 screenKeyNo = 0;
    quint8 layerKeyNo = 0;
    Layer::SceneType sceneType = Layer::NoScene;
};

class MODEL_EXPORT MVR : public Output, public std::enable_shared_from_this<MVR>
{
    Q_OBJECT
public:
    enum ParameterType {
        Name = 0,
        TestPatternKey = 1,
        CustomImagePath = 2,
        CustomImageName = 3,
        TestPatternGrid = 4,
        TestPatternSpeed = 5,
        TestPatternBright = 6,
        MixTypeKey = 7,
        SDITypeKey = 8,
        BackgroundColor = 9,
        FrameTiming = 10,
        FullDetail = 11
    };

    explicit MVR(QObject* parent = nullptr);
    ~MVR() override;

    // The list is a copy but its pointers are shared: removing an entry leaves the multiviewer
    // alone, editing a window does not.
    QList<std::shared_ptr<MVRItem>> getItems() const { return m_items; }
    std::shared_ptr<MVRItem> addItem(const weak_RInput& input, MVRItem::Type type = MVRItem::InputWindow);
    // An empty window with the smallest free window key.
    std::shared_ptr<MVRItem> add();
    bool remove(const std::shared_ptr<MVRItem>& item);
    void clearItems();
    std::shared_ptr<MVRItem> findMVRItem(uchar windowKeyNo) const;
    std::shared_ptr<MVRItem> findMVRItemByLayerInfo(uchar screenKeyNo, Layer::SceneType scene) const;

    QSize getMVRRowColSpan() const { return m_span; }
    void setMVRRowColSpan(const QSize& span) { change(m_span, span); }
    QColor getBackgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color) { change(m_background, color); }

    // Returns a copy, so changes go through appendSelectedLayer() and clearSelectedLayer().
    std::vector<s_SelectedLayerInfo> getSelectedLayer() const { return m_selected; }
    void appendSelectedLayer(const s_SelectedLayerInfo& info);
    void clearSelectedLayer();

    // Every window has a living source and window keys are unique.
    bool checkData() const override;

private:
    uchar nextWindowKey() const;

    // Owns the windows. They point back weakly, since shared pointers both ways would keep each
    // other alive.
    QList<std::shared_ptr<MVRItem>> m_items;
    QSize m_span{6, 6};
    QColor m_background{Qt::black};
    std::vector<s_SelectedLayerInfo> m_selected;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::MVR::ParameterType)
Q_DECLARE_METATYPE(std::weak_ptr<Model::MVR>)
Q_DECLARE_METATYPE(std::shared_ptr<Model::MVR>)
