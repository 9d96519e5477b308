#pragma once
// The frameless pop-up in which the current mode shows the properties of the selected
// object, with a navigation column, a thumbnail strip and the content, a loading mask
// while the active device loads, and a drawn shadow of SHADOW_WIDTH pixels.

#include <coreplugin/core_global.h>

#include <zelkutils/id.h>

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QPointer>

#include <memory>

class QStackedLayout;
class QSplitter;

namespace Model {
class Device;
}
namespace Zelk {
namespace Widgets {
class TitleBar;
class FramelessHelper;
} // namespace Widgets
} // namespace Zelk

namespace Korvo {
namespace Widgets {
class MaskPanelWidget;
}
} // namespace Korvo

namespace Core {

class IMode;
class PropertyPopupSubWidget;
class EmptyPropertyPopupSubWidget;

class CORE_EXPORT PropertyPopupPlaceHolder : public QDialog
{
    Q_OBJECT
public:
    static const int SHADOW_WIDTH;
    static QColor DEFAULT_BACKGROUND;
    static QColor DEFAULT_BORDER_COLOR;

    PropertyPopupPlaceHolder(bool followModeChanges, QWidget* parent = nullptr);
    ~PropertyPopupPlaceHolder() override;

    static PropertyPopupPlaceHolder* getInstance() { return m_pInstance; }
    static void destroyInstance();

    // Fills the frame for the current mode and runs it modally.
    void resetLayout();
    void fireCurrentModeChanged(IMode* mode, IMode* oldMode);
    void updateDeviceLoadStatus();

    void setWindowTitle(const QString& title);
    QString windowTitle() const;
    void setCloseButtonVisible(bool visible);
    void setMaxButtonVisible(bool visible);
    void setTitleBarVisible(bool visible);
    void setContentHolder(bool visible);
    void setDialogMovable(bool movable);
    void setDialogResizable(bool resizable);
    void setRubberBandOnMove(bool on);
    void setRubberBandOnResize(bool on);
    void setDialogEnable(bool) {}
    void show();

    Zelk::Widgets::TitleBar* titleBar() const { return m_titleBar; }
    QWidget* navigationArea() const { return m_navigation; }
    QWidget* thumbnailArea() const { return m_thumbnail; }
    QWidget* contentArea() const { return m_content; }
    QStackedLayout* navigationStack() const { return m_navigationStack; }
    QStackedLayout* thumbnailStack() const { return m_thumbnailStack; }
    QStackedLayout* contentStack() const { return m_contentStack; }
    QWidget* loadingMask() const;

public slots:
    virtual void retranslateUi() {}

protected:
    static PropertyPopupPlaceHolder* m_pInstance;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void slotCurrentModeChanged(Zelk::Utils::Id mode, Zelk::Utils::Id oldMode);
    void slotDeviceModelChanged(std::weak_ptr<Model::Device> device);
    void slotCheckPosTimer();

private:
    void createWidgets();
    void objectAdded(PropertyPopupSubWidget* page);
    void removeSubWidget();
    void toggleMaximized();
    void placeMask();
    PropertyPopupSubWidget* currentPage() const;

    // The page that lent each holder shown here; the holder goes back to it (or, when the
    // page is gone, with the frame) as the frame lets it go.
    QHash<QWidget*, QPointer<PropertyPopupSubWidget>> m_holderPages;
    Zelk::Widgets::TitleBar* m_titleBar = nullptr;
    QWidget* m_navigation = nullptr;
    QWidget* m_thumbnail = nullptr;
    QWidget* m_content = nullptr;
    QStackedLayout* m_navigationStack = nullptr;
    QStackedLayout* m_thumbnailStack = nullptr;
    QStackedLayout* m_contentStack = nullptr;
    QSplitter* m_mainSplitter = nullptr;
    Zelk::Widgets::FramelessHelper* m_helper = nullptr;
    Korvo::Widgets::MaskPanelWidget* m_mask = nullptr;
    EmptyPropertyPopupSubWidget* m_emptyPage = nullptr;
    PropertyPopupSubWidget* m_page = nullptr;
};

} // namespace Core
