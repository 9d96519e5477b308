#pragma once
// The program tiles of the active media server: the unbind tile ("NULL") first, then
// one tile per program in progIndex order, in a wrapping, vertically scrolling area.
// A tile is the drag source that binds a program to a console preset key.

#include <oskan/oskan_global.h>

#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <memory>

class QMimeData;

namespace Oskan {

class MediaProgram;

namespace Internal {
class MediaProgramItemPrivate;
class MediaProgramListWidgetPrivate;
} // namespace Internal

class OSKAN_EXPORT MediaProgramItem : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int UnbindId = -2;
    static constexpr int NoProgramId = -1;

    explicit MediaProgramItem(QWidget* parent = nullptr);
    ~MediaProgramItem() override;

    void setProgramId(int id);
    int programId() const;
    // Refreshes from the active server's program of this id.
    void updateItem();
    // Shows that program (null: an empty tile) under the id, without a look-up.
    void showProgram(int id, const std::shared_ptr<MediaProgram>& program);
    void retranslateUi();
    QString labelText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void mediaProgramPressed(int id);
    void mediaProgramReleased(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyStyle(const QString& style);

    Internal::MediaProgramItemPrivate* d;
};

class OSKAN_EXPORT MediaProgramListWidget : public QWidget
{
    Q_OBJECT
public:
    static const char* const MimeType; // "application/tiven.DwProgramItem.key"

    explicit MediaProgramListWidget(QWidget* parent = nullptr);
    ~MediaProgramListWidget() override;

    void setUnemptyOnly(bool unemptyOnly);
    // The same on the next turn of the event loop; the requests of one turn, and the
    // registry's program signals with them, give one rebuild.
    void requestUnemptyOnly(bool unemptyOnly);
    void retranslateUi();
    Internal::MediaProgramListWidgetPrivate* privatePart() const { return d; }

    // What a drag of the pressed tile carries: false when no drag starts.
    bool dragContents(QString* text, QByteArray* payload) const;
    static QPixmap dragPixmap(const QString& text);
    static QByteArray payloadOf(int programId);

    MediaProgramItem* unbindTile() const;
    // Program tiles in creation order, hidden ones included.
    QList<MediaProgramItem*> programTiles() const;
    // Visible program tiles in layout order.
    QList<MediaProgramItem*> visibleTiles() const;
    int pressedProgramId() const;

signals:
    // A rebuild has shown the active server's programs.
    void programTilesShown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Presses and moves on the tiles count from the tile press, in list coordinates.
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void startProgramDrag();

    // Starts the drag when the left button moved far enough from the press point.
    bool dragIfMoved(const QPoint& pos, Qt::MouseButtons buttons);

private:
    Internal::MediaProgramListWidgetPrivate* d;
};

} // namespace Oskan
