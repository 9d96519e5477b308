/*
 * A panel that turns five slider values into one colour plus a separate all-channels number.
 * Setters load the sliders, and slider changes reach the two public slots, which lead to the
 * signals. Connections are kept as handles so they can be taken down and restored around changes
 * made by code. Many methods forward a range, name or visibility to one slider each.
 */
#pragma once
// Colour panel: a title and a button above five sliders (all channels, red, green, blue,
// opacity in percent); every change reports the colour and the all-channels value.

#include <korvowidgets/korvowidgets_global.h>

#include <QColor>
#include <QList>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace Korvo {
namespace Widgets {

class ZelkSliderLineEditWidget;

class KORVOWIDGETS_EXPORT SupplememtColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SupplememtColorWidget(QWidget* parent = nullptr);
    ~SupplememtColorWidget() override;

    // Call this and its counterpart in pairs: connecting twice without a disconnect between would
    // deliver each slider change twice.
    void createConnects();
    void destroyConnects();
    // QColor holds red, green, blue and alpha but has no place for the all-channels value, which
    // is why that value is read and set separately.
    QColor getColorData() const;
    int getAllValue() const;
    void setValue(const QColor& color);
    void setAllValue(int value);
    void setAllValueRange(const int& min, const int& max);
    void setRValueRange(const int& min, const int& max);
    void setGValueRange(const int& min, const int& max);
    void setBValueRange(const int& min, const int& max);
    // Percent is coarser than QColor's 8-bit alpha: 50 percent is 127.5 of 255, while alpha 128 is
    // about 50.2 percent. A colour may therefore return with a slightly different alpha.
    void setOpacityValueRange(const int& min, const int& max);
    void setAllLableName(const QString& name);
    void setRLableName(const QString& name);
    void setGLableName(const QString& name);
    void setBLableName(const QString& name);
    void setOpacityLableName(const QString& name);
    // Qt style sheets that select on a property are not re-evaluated when it changes; the widget
    // has to be polished again for a new look.
    void setRProperty(const char* name, const QVariant& value);
    void setGProperty(const char* name, const QVariant& value);
    void setBProperty(const char* name, const QVariant& value);
    void setTitleProperty(const char* name, const QVariant& value);
    void setAllVisible(bool visible);
    void setRWidgetVisible(bool visible);
    void setGWidgetVisible(bool visible);
    void setBWidgetVisible(bool visible);
    void setOpacityVisible(bool visible);
    void setButtonVisible(bool visible);
    void setButtonText(const QString& text);
    void setRGBWidgetISEnabled(bool enabled);
    void setLabelWidth(int width);
    void setAllLabelWidth(int width);
    void setNameLabelLength();
    int getMaxLabel() const;
    // Ignores its argument; the title text can be changed through titleLabel().
    void setTitle(const QString&) {}

    ZelkSliderLineEditWidget* allSlider() const { return m_all; }
    ZelkSliderLineEditWidget* redSlider() const { return m_red; }
    ZelkSliderLineEditWidget* greenSlider() const { return m_green; }
    ZelkSliderLineEditWidget* blueSlider() const { return m_blue; }
    ZelkSliderLineEditWidget* opacitySlider() const { return m_opacity; }
    QPushButton* button() const { return m_button; }
    QLabel* titleLabel() const { return m_label; }

signals:
    void signal_rgbValueChanged(QColor color, int all);
    void signal_buttonClicked();
    void signal_AllColorChanged(int value);

public slots:
    void slot_rgbValueChanged();
    // Takes the new value as an argument, while the slot above has none and must read the sliders
    // for its data.
    void slot_rgbAllValueChanged(int value);

private:
    QList<ZelkSliderLineEditWidget*> sliders() const;

    QFrame* m_frame;
    QLabel* m_label;
    QPushButton* m_button;
    ZelkSliderLineEditWidget* m_all;
    ZelkSliderLineEditWidget* m_red;
    ZelkSliderLineEditWidget* m_green;
    ZelkSliderLineEditWidget* m_blue;
    ZelkSliderLineEditWidget* m_opacity;
    // Holding the handles lets exactly these connections be removed, leaving those made by other
    // code intact. Clear the list after disconnecting, or dead handles pile up.
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Widgets
} // namespace Korvo
