/*
 * Declares the page widget with its two panel lists, which share ownership of the panels. Hub
 * signals and buttons enter through the public slots; the private methods turn the hub's selection
 * into panels, layout order and visibility. setupUi runs first in the constructor, since the other
 * methods use the widget pointers it fills.
 */
#pragma once
// The AUX page: one panel per selected AUX screen (four at a time, with arrows beyond),
// the AUX screen header strip, the source lists and Cut, All Take, All Cut, Clear and
// Preset.

#include "dovrin_global.h"

#include <korvowidgets/icenterwidget.h>
#include <model/auxscreen.h>
#include <model/screen.h>

#include <memory>
#include <vector>

class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Korvo {
namespace Widgets {
class InputListWidget;
class ScreenHeaderListWidget;
class ScreenListWidget;
} // namespace Widgets
} // namespace Korvo

namespace Dovrin {
namespace Internal {

class ScreenOperateWidget;

class DOVRIN_TEST_EXPORT DovrinCenterWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit DovrinCenterWidget(QWidget* parent = nullptr);
    ~DovrinCenterWidget() override;

    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;
    QRect getMaskRect() override { return rect(); }
    void updateInputVideo();
    // Can be called repeatedly, as it drops the earlier hub connections before making new ones.
    void initConnetions();

    // Refers to the live list, which rebuilds clear and refill; copy the pointers to keep panels
    // across one. Panels scrolled out of sight are included.
    const std::vector<std::shared_ptr<ScreenOperateWidget>>& shownPages() const { return m_shownPages; }
    const QList<std::shared_ptr<ScreenOperateWidget>>& pages() const { return m_pages; }
    QFrame* leftArrowFrame() const { return m_frameLeft; }
    QFrame* rightArrowFrame() const { return m_frameRight; }
    QToolButton* leftArrow() const { return m_arrowLeft; }
    QToolButton* rightArrow() const { return m_arrowRight; }
    QToolButton* presetButton() const { return m_buttonPreset; }
    QWidget* emptyPage() const { return m_emptyPage; }

public slots:
    void on_buttonCut_clicked();
    void on_buttonPreset_clicked();
    void on_buttonAllCut_clicked();
    void on_buttonAllTake_clicked();
    void slot_onButtonClear();
    void slot_toolButton_arrow_left_clicked();
    void slot_toolButton_arrow_right_clicked();
    void slot_activeScreenChanged();
    void slot_deviceChanged();
    void slot_selectedScreensChanged();
    void slot_updateScreenWidget(const std::vector<std::shared_ptr<Model::AuxScreen>>& screens, int type);
    void slot_loadPresetSchedule(bool loading);
    void slot_screenResourceChanged(Dovrin::Internal::ScreenOperateWidget* panel);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    std::shared_ptr<ScreenOperateWidget> addPage(const std::shared_ptr<Model::AuxScreen>& screen);
    std::weak_ptr<ScreenOperateWidget> findPage(const std::weak_ptr<Model::AuxScreen>& screen) const;
    std::shared_ptr<ScreenOperateWidget> pageFor(const std::shared_ptr<Model::AuxScreen>& screen);
    void resetPages();
    void initScreenHeadFrameList();
    void initMulitiScreenShow();
    void sortStack();
    bool viewMultiWidgets();
    void slot_scroll(int start);
    void initScreenScroller();
    void showFrom(int start);
    void rebuildSourceLists();
    void showEmptyPage();
    void afterTake(const std::shared_ptr<Model::Device>& device, const std::vector<std::shared_ptr<Model::Screen>>& list);

    // Panels created through pageFor, in order of creation, whether or not their screens are
    // selected.
    QList<std::shared_ptr<ScreenOperateWidget>> m_pages;
    // Panels of the selected screens, sorted by index in sortStack. Each one is also in m_pages,
    // so hiding all of m_pages covers this list too.
    std::vector<std::shared_ptr<ScreenOperateWidget>> m_shownPages;
    // Weak, so the focus does not keep a panel alive after resetPages; lock it before each use.
    std::weak_ptr<ScreenOperateWidget> m_focusPage;
    QToolButton* m_emptyButton = nullptr;
    QWidget* m_emptyPage = nullptr;
    QButtonGroup* m_presetButtonGroup = nullptr;
    // While true, selection changes do not rebuild the panels.
    bool m_loadingPreset = false;

    // These widgets belong to their Qt parents and are created once in setupUi, so they are not
    // deleted by hand.
    QFrame* m_frameHeader = nullptr;
    Korvo::Widgets::ScreenHeaderListWidget* m_frameScreens = nullptr;
    QFrame* m_frameLeft = nullptr;
    QFrame* m_frameRight = nullptr;
    QToolButton* m_arrowLeft = nullptr;
    QToolButton* m_arrowRight = nullptr;
    QFrame* m_frameContent = nullptr;
    QHBoxLayout* m_contentLayout = nullptr;
    QFrame* m_frameBottom = nullptr;
    QPushButton* m_buttonClear = nullptr;
    QToolButton* m_buttonCut = nullptr;
    QToolButton* m_buttonPreset = nullptr;
    QTabWidget* m_tabs = nullptr;
    Korvo::Widgets::InputListWidget* m_frameInput = nullptr;
    Korvo::Widgets::ScreenListWidget* m_frameScreen = nullptr;
    QFrame* m_frameToolButton = nullptr;
    QToolButton* m_buttonAllCut = nullptr;
    QToolButton* m_buttonAllTake = nullptr;
};

} // namespace Internal
} // namespace Dovrin
