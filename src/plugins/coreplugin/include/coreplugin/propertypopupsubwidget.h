#pragma once
// Base of the pages shown in the property pop-up: a page hands the frame up to three
// holders (navigation column, thumbnail strip, content).

#include <coreplugin/core_global.h>

#include <zelkutils/id.h>

#include <QSize>
#include <QWidget>

namespace Core {

class CORE_EXPORT PropertyPopupSubWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyPopupSubWidget(QWidget* parent = nullptr);

    Zelk::Utils::Id modeId() const { return m_modeId; }
    bool isCustomTitle() const { return m_customTitle; }

public slots:
    virtual void retranslateUi() {}
    virtual QWidget* navigationHolder() { return nullptr; }
    virtual QWidget* thumbnailHolder() { return nullptr; }
    virtual QWidget* contentHolder() { return nullptr; }
    virtual QSize propertyPopupSize() { return QSize(800, 600); }
    // "<device name> <IP address>" of the active device; a null text without one.
    virtual QString propertyPopupTitle();
    virtual void enterWindow() { m_leave = false; }
    virtual void leaveWindow() { m_leave = true; }
    virtual bool beforeClose() { return true; }
    virtual void beforeShow() {}

protected:
    bool isLevave() const { return m_leave; }
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void createWidgets() {}
    virtual void createConnects() {}

    Zelk::Utils::Id m_modeId;
    bool m_customTitle = false;

private:
    bool m_leave = true;
};

// The page of a mode that has none: one empty content widget.
class CORE_EXPORT EmptyPropertyPopupSubWidget : public PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit EmptyPropertyPopupSubWidget(QWidget* parent = nullptr);
    QWidget* contentHolder() override { return m_content; }

private:
    QWidget* m_content;
};

} // namespace Core
