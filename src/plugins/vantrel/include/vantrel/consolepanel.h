#pragma once
// The console page of the settings section: the on-screen keypad.

#include <vantrel/vantrel_global.h>

#include <korvowidgets/icenterwidget.h>

namespace Vantrel {
namespace Internal {

class keypad;

class VANTREL_EXPORT ConsolePanel : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit ConsolePanel(QWidget* parent = nullptr);

    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;
    QRect getMaskRect() override { return rect(); }

    keypad* keys() const { return m_keypad; }

private:
    keypad* m_keypad = nullptr;
};

} // namespace Internal
} // namespace Vantrel
