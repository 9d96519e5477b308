#pragma once
// The graphics view the destination canvases are drawn on. Drags of output tiles become
// signals carrying the output's name and the scene point; the owner's answer decides
// whether the drag is accepted. Only tiles of this process are listened to: a drag of the
// output format from anywhere else is ignored. A right-button release anywhere in the
// application is reported as focusOut, once per release.

#include <korvowidgets/touchgraphicsview.h>

#include <QPointF>
#include <QString>

class QDropEvent;
class QMimeData;

class FenwaldView : public Korvo::Widgets::TouchGraphicsView
{
    Q_OBJECT
public:
    explicit FenwaldView(QWidget* parent = nullptr);
    ~FenwaldView() override;

    // The output name a drag carries, or a null string when the drag is not one of an
    // output tile of this process.
    static QString draggedOutput(const QMimeData* data, const QObject* source);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    bool dragEnter(const QString& strOutput, const QPointF& scenePt);
    bool dragMove(const QString& strOutput, const QPointF& scenePt);
    void dropped(const QString& strOutput, const QPointF& scenePt);
    void dragLeave();
    void focusOut();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The widget the drag started from; tests stand in for a running drag here.
    virtual const QObject* dragSource(const QDropEvent* event) const;

private:
    template<class Event>
    void answerDrag(Event* event, bool enter);
};
