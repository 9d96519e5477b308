#pragma once
// Base of supplementary windows: a frameless dialog showing a title line that names the
// active device and a central area that subclasses fill. With two or more screens it
// fills the second screen when shown.

#include <korvowidgets/korvowidgets_global.h>

#include <zelkutils/id.h>
#include <zelkwidgets/framelessdialog.h>

#include <QList>
#include <QRect>

#include <memory>

class QLabel;

namespace Model {
class Device;
}

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT FramelessSupplementWidget : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    enum enCentralWidget { CentralLeft = 0, CentralMiddleTop = 1, CentralMiddleBottom = 2, CentralRight = 3 };

    // The device the title names; held weakly, so a removed device is not kept alive.
    static std::weak_ptr<Model::Device> m_pCurrentDevice;

    explicit FramelessSupplementWidget(QWidget* parent = nullptr);

    virtual void setMode(Zelk::Utils::Id mode) { m_mode = mode; }
    Zelk::Utils::Id id() const { return m_mode; }
    virtual void activateWindow() {}

    // Where the window goes on a desktop of these screens: the second screen's own
    // geometry, or nothing (a null rectangle) with fewer than two screens.
    static QRect placementFor(const QList<QRect>& screens);

    QLabel* titleLabel() const { return m_pTitleLabel; }
    QWidget* centralMainWidget() const { return m_pCentralMainWidget; }

protected:
    void createWidget();
    void setCentralVisible(enCentralWidget part, bool visible);
    void setLayout(QLayout* layout);
    QLayout* layout() const { return m_pCentralLayout; }
    void setSupplementTitle(const QString& text, Qt::Alignment alignment);
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QWidget* centralPart(enCentralWidget part) const;

private:
    void InitWidget();
    void InitParamer();

    Zelk::Utils::Id m_mode;
    QWidget* m_pCentralMainWidget = nullptr;
    QWidget* m_pCentralLeft = nullptr;
    QWidget* m_pCentralMiddleTop = nullptr;
    QWidget* m_pCentralMiddleBottom = nullptr;
    QWidget* m_pCentralRight = nullptr;
    QLayout* m_pCentralLayout = nullptr;
    QLabel* m_pTitleLabel = nullptr;
};

} // namespace Widgets
} // namespace Korvo
