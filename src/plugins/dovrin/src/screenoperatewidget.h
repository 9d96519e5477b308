#pragma once
// One AUX screen on the AUX page: its PGM canvas above its PVW canvas, the output
// rectangles fitted into each view, the focus of the two sides, the resource warnings and
// the follow-preset switch.

#include "dovrin_global.h"

#include <fenwald/sizetranslation.h>
#include <model/auxlayer.h>
#include <model/auxscreen.h>

#include <QFrame>

#include <memory>

class QLabel;
class QToolButton;
class QGraphicsView;

namespace Korvo {
namespace Widgets {
class TouchCheckBox;
}
} // namespace Korvo

namespace Dovrin {
namespace Internal {

class AuxGraphicsScene;
class AuxGraphicsView;
class AuxItemGraphicsItem;

class DOVRIN_TEST_EXPORT ScreenOperateWidget : public QFrame
{
    Q_OBJECT
public:
    enum WindowType { PVW = 0, PGM = 1, NoWindow = 2 };

    explicit ScreenOperateWidget(const std::weak_ptr<Model::AuxScreen>& screen, QWidget* parent = nullptr);
    ~ScreenOperateWidget() override;

    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    std::weak_ptr<Model::AuxScreen> getAuxScreen() const { return m_auxScreen; }
    WindowType getFocusWindow() const { return m_focusWindow; }
    void setFocusWindow(WindowType type);
    void checkResources(WindowType type, bool notify);
    void centerViews();
    void setScreenNameVisible(bool visible);
    void reloadLayers();
    void reloadPGMLayers();
    void updateFollowPreset();
    void updateInputVideo();
    void retranslateUi();

    // The size the AUX screen takes in a view of the given size.
    QSizeF getScreenBoundSize(const QSize& viewSize) const;
    AuxGraphicsScene* pgmScene() const { return m_pgmScene; }
    AuxGraphicsScene* pvwScene() const { return m_pvwScene; }
    AuxGraphicsView* pgmView() const { return m_pgmView; }
    AuxGraphicsView* pvwView() const { return m_pvwView; }
    QLabel* resourceLabel(WindowType type) const;
    QLabel* screenNameLabel() const { return m_labelScreen; }
    Korvo::Widgets::TouchCheckBox* followPresetBox() const { return m_follow; }
    void initOutputRects(QGraphicsView* view);

signals:
    void signal_resourceChanged(Dovrin::Internal::ScreenOperateWidget* panel);

public slots:
    void slot_layerBinded(std::weak_ptr<Model::AuxLayer> layer);
    void slot_layerUnbinded(std::shared_ptr<Model::AuxLayer> layer);
    void slot_PvwExpanding(bool checked);
    void slot_PgmExpanding(bool checked);
    void slot_followPresetClicked(bool checked);
    void slot_PGMfocusChanged(bool focused);
    void slot_PVWfocusChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void updateWidget(AuxItemGraphicsItem* item);
    void initScene(AuxGraphicsScene*& scene, AuxGraphicsView* view, int kind);
    void connectAuxScreen();
    void clearFocusState(int side);
    void clearSelection(WindowType type);
    void centerView(QGraphicsView* view);
    void showScreenIncomplete(const QString& text);
    void setScrollLock(bool lock);
    void updateStretch();
    void polishFocus();
    // Fits the follow switch and the screen name into the PGM header, eliding what does
    // not fit (the full text goes to the tool tip). A name too long for the PGM header
    // moves to the PVW header.
    void fitPgmHeader();

    int m_index = 0;
    std::weak_ptr<Model::AuxScreen> m_auxScreen;
    WindowType m_focusWindow = NoWindow;
    AuxGraphicsScene* m_pvwScene = nullptr;
    AuxGraphicsScene* m_pgmScene = nullptr;
    Fenwald::SizeTranslation m_pvwTranslation;
    Fenwald::SizeTranslation m_pgmTranslation;
    QLabel* m_pvwIncompleteLabel = nullptr;
    QLabel* m_pgmIncompleteLabel = nullptr;

    QFrame* m_framePGM = nullptr;
    QFrame* m_framePGMHead = nullptr;
    QFrame* m_framePVW = nullptr;
    QFrame* m_framePVWHead = nullptr;
    QLabel* m_labelPGM = nullptr;
    QLabel* m_labelPVW = nullptr;
    QLabel* m_resourcePGM = nullptr;
    QLabel* m_resourcePVW = nullptr;
    QLabel* m_labelScreen = nullptr;
    QLabel* m_labelCaption2 = nullptr;
    Korvo::Widgets::TouchCheckBox* m_follow = nullptr;
    QToolButton* m_pgmExpand = nullptr;
    QToolButton* m_pvwExpand = nullptr;
    QToolButton* m_lock = nullptr;
    AuxGraphicsView* m_pgmView = nullptr;
    AuxGraphicsView* m_pvwView = nullptr;
    bool m_dropsRefused = false;
    QString m_screenName;
    QString m_followText;
    bool m_screenNameShown = false;
};

} // namespace Internal
} // namespace Dovrin
