#pragma once
// The preset mode's centre page: the shared preset grid in a 480-pixel column on the
// left and the take pane on the right.

#include <mordane/mordane_global.h>

#include <korvowidgets/icenterwidget.h>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace Mordane {

class PresetSupplementWidget;

namespace Internal {

class MORDANE_EXPORT PresetCentralWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit PresetCentralWidget(QWidget* parent = nullptr);
    ~PresetCentralWidget() override;

    void enterWindow() override;
    void leaveWindow() override;
    QRect getMaskRect() override { return rect(); }

    PresetSupplementWidget* supplementWidget() const { return m_supplement; }
    QFrame* gridFrame() const { return m_frame; }

private:
    QHBoxLayout* m_layout = nullptr;
    QVBoxLayout* m_frameLayout = nullptr;
    PresetSupplementWidget* m_supplement = nullptr;
    QFrame* m_frame = nullptr;
};

} // namespace Internal
} // namespace Mordane
