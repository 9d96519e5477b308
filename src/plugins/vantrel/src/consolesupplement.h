#pragma once
// The console pages of the property pop-up.

#include <vantrel/vantrel_global.h>

#include <coreplugin/propertypopupsubwidget.h>

class QScrollArea;

namespace Vantrel {
namespace Internal {

class ConsoleDisplayWidget;
class SupplementFunctionMode;

// The function-mode page beside the console unit's status view.
class VANTREL_EXPORT consolesupplement : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit consolesupplement(QWidget* parent = nullptr);

    ConsoleDisplayWidget* displayWidget() const { return m_displayWidget; }
    SupplementFunctionMode* functionMode() const { return m_functionMode; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QSize sizeHint() const override;

public slots:
    void retranslateUi() override;
    void enterWindow() override;

private:
    QScrollArea* m_scrollArea = nullptr;
    ConsoleDisplayWidget* m_displayWidget = nullptr;
    SupplementFunctionMode* m_functionMode = nullptr;
};

// The mode's pop-up page: shows its content page in the content holder.
class VANTREL_EXPORT QzSupplementWidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit QzSupplementWidget(QWidget* parent = nullptr);

    void setContent(Core::PropertyPopupSubWidget* content) { m_content = content; }
    Core::PropertyPopupSubWidget* content() const { return m_content; }

public slots:
    void retranslateUi() override;
    QWidget* navigationHolder() override { return nullptr; }
    QWidget* thumbnailHolder() override { return nullptr; }
    QWidget* contentHolder() override { return m_content; }
    void enterWindow() override;
    void leaveWindow() override;

private:
    Core::PropertyPopupSubWidget* m_content = nullptr;
};

} // namespace Internal
} // namespace Vantrel
