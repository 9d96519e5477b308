/*
 * A fixed-size header button that observes its screen without owning it; a retranslation simply
 * refreshes the screen information.
 */
#pragma once
// A checkable header button naming one AUX screen.

#include <korvowidgets/navislidercontentbutton.h>

#include <model/screenbase.h>

#include <memory>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT ScreenHeaderItem : public NaviSliderContentButton
{
    Q_OBJECT
public:
    explicit ScreenHeaderItem(std::weak_ptr<Model::ScreenBase> screen, QWidget* parent = nullptr);

    std::weak_ptr<Model::ScreenBase> screen() const { return m_screen; }
    void setScreen(std::weak_ptr<Model::ScreenBase> screen);
    void updateScreenInfo();
    // The same 84 appears in sizeHint(); change both together or layout code will disagree with
    // the button.
    static int getMaxWidth() { return 84; }
    QSize sizeHint() const override { return QSize(84, 38); }
    void retranslateUi() override { updateScreenInfo(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A weak pointer does not keep the screen alive. Lock it for each use and handle a null
    // result, as the screen may be gone.
    std::weak_ptr<Model::ScreenBase> m_screen;
};

} // namespace Widgets
} // namespace Korvo
