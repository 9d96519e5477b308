/*
 * Declares a pop-up page built around a crop editor, a passive check box and a colour editor, with
 * the captions that go with them. Two of its private slots receive the crop flag and the crop
 * rectangle by value, while the others carry no data and have to read the state they need
 * themselves. The handles of its signal connections are kept in members so that they can be
 * dropped again later.
 */
#pragma once
// The "Input" page of the layer property pop-up: the crop of the first selected layer's
// input, switching the selected layers between their input and passive, and the layer
// colour with its opacity.

#include <coreplugin/propertypopupsubwidget.h>

#include <QColor>
#include <QList>
#include <QMetaObject>

#include <functional>

// Forward declarations are enough because the header holds just pointers and references to these
// classes; code that calls into a returned widget has to include that widget's own header.
class QCheckBox;
class QColorDialog;
class QFrame;
class QLabel;
class QToolButton;

namespace Korvo {
namespace Widgets {
class GroupWidget;
class SupplememtColorWidget;
class SupplememtInterceptWidget;
} // namespace Widgets
} // namespace Korvo

namespace Programming {
namespace Internal {

class LayerSupplementInput : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit LayerSupplementInput(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // Tests answer the colour dialog instead of running it: the hook sets the dialog's
    // colour and returns its result.
    using ColorDialogHook = std::function<int(QColorDialog& dialog)>;
    // The setter is static and so not tied to one page: a hook that a test installs can outlive
    // the page it was meant for.
    static void setColorDialogHook(ColorDialogHook hook);

    // The getters hand out the stored pointers as they are, which means null until the page has
    // assigned them.
    Korvo::Widgets::GroupWidget* interceptHeader() const { return m_interceptHeader; }
    QFrame* interceptFrame() const { return m_interceptFrame; }
    QCheckBox* cropCheckBox() const { return m_cropEnabled; }
    Korvo::Widgets::SupplememtInterceptWidget* cropEditor() const { return m_cropEditor; }
    QCheckBox* passiveCheckBox() const { return m_passive; }
    QLabel* passiveLabel() const { return m_passiveLabel; }
    Korvo::Widgets::SupplememtColorWidget* colorEditor() const { return m_color; }
    QToolButton* selectColorButton() const { return m_selectButton; }

private slots:
    // As declared slots these are also reachable by name through the meta-object, so a rename can
    // break a string-based connection without a compile error.
    void slot_selectedLayerChanged();
    void slot_layerModelValueChanged();
    void slot_selectColor();
    void slot_layerModelChanged();
    void slot_screenChanged();
    void slot_PGMEditEnableChanged();
    void slot_cropStateChanged(bool checked);
    void slot_cropDataChanged(QRect rect);
    void slot_layerCropChanged();
    void slotActivedDeviceChanged();

private:
    void initForm();
    void createConnects() override;
    void destroyConnects();
    void refreshPage();
    void updateCropRange();
    void applyLayerColor(const QColor& color, int all);
    void setColorLabelsEnabled(bool enabled);
    void setColorControlsEnabled(bool enabled);
    void alignLabelWidth();
    void initColorWidget();
    void passiveClicked(bool checked);
    void resetColor();
    void showCrop(const QRect& crop);

    Korvo::Widgets::GroupWidget* m_interceptHeader = nullptr;
    QFrame* m_interceptFrame = nullptr;
    QLabel* m_enabledLabel = nullptr;
    QCheckBox* m_cropEnabled = nullptr;
    QLabel* m_xLabel = nullptr;
    QLabel* m_yLabel = nullptr;
    QLabel* m_wLabel = nullptr;
    QLabel* m_hLabel = nullptr;
    Korvo::Widgets::SupplememtInterceptWidget* m_cropEditor = nullptr;
    QLabel* m_sourceTitle = nullptr;
    QFrame* m_sourceFrame = nullptr;
    QLabel* m_passiveLabel = nullptr;
    QCheckBox* m_passive = nullptr;
    QLabel* m_layerTitle = nullptr;
    QFrame* m_colorFrame = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_color = nullptr;
    QLabel* m_redLabel = nullptr;
    QLabel* m_greenLabel = nullptr;
    QLabel* m_blueLabel = nullptr;
    QLabel* m_opacityLabel = nullptr;
    QLabel* m_selectLabel = nullptr;
    QToolButton* m_selectButton = nullptr;
    // A default-constructed handle is invalid, and disconnecting it does nothing, so these may be
    // disconnected before they were ever set.
    QList<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_selectConnection;
    QMetaObject::Connection m_passiveConnection;
    QMetaObject::Connection m_pgmEditConnection;
    // Held apart from m_connections, so that these can be dropped without touching the rest.
    QList<QMetaObject::Connection> m_firstLayerConnections;
};

} // namespace Internal
} // namespace Programming
