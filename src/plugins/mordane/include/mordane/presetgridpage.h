#pragma once
// A property pop-up page of another mode that shows the process's single preset grid: it
// borrows the grid while it is entered and gives it back when it is left.

#include <mordane/mordane_global.h>

#include <coreplugin/propertypopupsubwidget.h>

namespace Mordane {

class MORDANE_EXPORT PresetGridPage : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    // modeId names the mode whose pop-up shows the page.
    explicit PresetGridPage(const char* modeId, QWidget* parent = nullptr);
    ~PresetGridPage() override;

    void retranslateUi() override;
    QWidget* navigationHolder() override { return nullptr; }
    QWidget* thumbnailHolder() override { return nullptr; }
    QWidget* contentHolder() override { return m_content; }
    QSize propertyPopupSize() override { return QSize(820, 600); }
    void enterWindow() override;
    void leaveWindow() override;
    // True while the grid sits in this page.
    bool holdsGrid() const;

private:
    QWidget* m_content;
};

} // namespace Mordane
