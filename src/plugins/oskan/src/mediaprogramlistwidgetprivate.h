#pragma once
// The program list's private part: its form, the tiles and the slots that follow the
// registry's program signals, the scroll buttons and the pressed tile.

#include <oskan/mediaprogram.h>
#include <oskan/mediaserver.h>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <memory>

class QLabel;
class QScrollArea;
class QToolButton;
class QWidget;

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk

namespace Oskan {

class MediaProgramItem;
class MediaProgramListWidget;

namespace Internal {

class MediaProgramListWidgetPrivate : public QObject
{
    Q_OBJECT
public:
    explicit MediaProgramListWidgetPrivate(MediaProgramListWidget* q);

    void buildForm();
    void connectRegistry();
    void refreshProgramItems(bool unemptyOnly);
    // The rebuild of the tiles, run from the event loop: the signals of one turn give
    // one rebuild, and a long list is laid out over several turns (each at most about
    // kSliceMs), so that the GUI thread never stalls. The end state is the rebuild's.
    void scheduleRebuild();
    void runRebuild();
    QList<std::shared_ptr<MediaProgram>> programsToShow(bool onlyUnempty) const;
    void updateScrollButtons();
    // The unbind tile ("NULL", id -2), first in the flow layout.
    void createNullProgramItem();
    // A tile in the flow layout whose press and release track the pressed id.
    MediaProgramItem* addTile(QWidget* parent);
    // The same, appended to the program tiles.
    MediaProgramItem* createTile(QWidget* parent);
    MediaProgramItem* firstTileWith(int id) const;
    bool isActiveServer(const std::weak_ptr<MediaServer>& server) const;
    void hideAllTiles();

    MediaProgramListWidget* q;
    QScrollArea* scrollArea = nullptr;
    QWidget* mediaContents = nullptr;
    QLabel* labIcon = nullptr;
    QLabel* labTip = nullptr;
    QToolButton* scrollUp = nullptr;
    QToolButton* scrollDown = nullptr;
    Zelk::Utils::FlowLayout* flow = nullptr;
    MediaProgramItem* unbindTile = nullptr;
    QList<MediaProgramItem*> tiles;
    int pressedId = -1;
    QPoint pressPoint;
    bool unemptyOnly = false;

    static constexpr int kSliceMs = 20;
    QTimer rebuildTimer;
    bool rebuildDirty = false;
    QList<std::shared_ptr<MediaProgram>> rebuildTarget;
    int rebuildNext = 0;

public slots:
    void slotSliderMoved(int iValue);
    void slotScrollUp();
    void slotScrollDown();
    void slotSelectNullProgram();
    void slotMediaProgramAdded(std::weak_ptr<Oskan::MediaServer> server, std::shared_ptr<Oskan::MediaProgram> program);
    void slotMediaProgramRemoved(std::weak_ptr<Oskan::MediaServer> server,
                                 std::shared_ptr<Oskan::MediaProgram> program);
    void slotMediaProgramCleared(std::weak_ptr<Oskan::MediaServer> server);
    void slotMediaProgramUpdated(std::weak_ptr<Oskan::MediaServer> server,
                                 std::shared_ptr<Oskan::MediaProgram> program);
    void slotMediaProgramPressed(int nMediaProgramId);
    void slotMediaProgramReleased(int nMediaProgramId);

private:
    // One single step of the vertical scroll bar (-1 up, +1 down).
    void scrollBy(int direction);
};

} // namespace Internal
} // namespace Oskan
