#pragma once
// Base of every centre page: identity, entered/left state and the hooks the host calls.

#include <korvowidgets/korvowidgets_global.h>

#include <zelkutils/id.h>

#include <QFrame>
#include <QRect>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT ICenterWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ICenterWidget(Zelk::Utils::Id id, QWidget* parent = nullptr);

    virtual void setMode(Zelk::Utils::Id mode);
    virtual void enterWindow();
    virtual void leaveWindow();
    virtual void retranslateUi();
    // The area the host's mask panel covers; the whole page by default.
    virtual QRect getMaskRect();

    void raiseWindow();
    Zelk::Utils::Id id() const { return m_id; }

protected:
    bool isLevave() const { return m_leave; }
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createWidgets() {}
    void createConnects() {}

    Zelk::Utils::Id m_id;
    bool m_leave = true;
};

} // namespace Widgets
} // namespace Korvo
