#pragma once
// The programming mode's preset page in the property pop-up: it borrows the process's
// single preset grid while it is entered and gives it back when it is left.

#include <coreplugin/propertypopupsubwidget.h>

namespace Programming {
namespace Internal {

class PresetPropertyPage : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit PresetPropertyPage(QWidget* parent = nullptr);
    ~PresetPropertyPage() override;

    void retranslateUi() override;
    QWidget* contentHolder() override { return m_content; }
    QSize propertyPopupSize() override { return QSize(820, 600); }
    void enterWindow() override;
    void leaveWindow() override;
    // True while the grid sits in this page.
    bool holdsGrid() const;

private:
    QWidget* m_content;
};

} // namespace Internal
} // namespace Programming
