// Event delivery through the application object: the global mouse and touch signals and
// the file-open request.
#include <qtsingleapplication/qtsingleapplication.h>

#include <gtest/gtest.h>

#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTouchEvent>
#include <QWidget>

using SharedTools::QtSingleApplication;

namespace {

QtSingleApplication *app()
{
    return static_cast<QtSingleApplication *>(QCoreApplication::instance());
}

QString point(const QPointF &p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Notes each event it gets in the shared log, and accepts it.
class RecordingWidget : public QWidget
{
public:
    explicit RecordingWidget(QStringList *log)
        : m_log(log)
    {
        setAttribute(Qt::WA_AcceptTouchEvents);
        setMouseTracking(true);
    }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::KeyPress:
            m_log->append(QStringLiteral("widget %1").arg(int(event->type())));
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }

private:
    QStringList *m_log;
};

QTouchEvent::TouchPoint touchPoint(int id, const QPointF &screenPos, Qt::TouchPointState state)
{
    QTouchEvent::TouchPoint p(id);
    p.setState(state);
    p.setScreenPos(screenPos);
    p.setPos(screenPos);
    return p;
}

} // namespace

// Each delivery emits its signal exactly once, before the widget sees the event, with the
// first touch point's screen position; other events emit nothing.
TEST(GlobalEvents, signalPrecedesEachDelivery)
{
    QStringList log;
    RecordingWidget widget(&log);
    QObject context;
    QObject::connect(app(), &QtSingleApplication::global_mouseMove, &context, [&log] { log << QStringLiteral("mouseMove"); });
    QObject::connect(app(), &QtSingleApplication::global_touchBegin, &context,
                     [&log](const QPointF &p) { log << QStringLiteral("touchBegin ") + point(p); });
    QObject::connect(app(), &QtSingleApplication::global_touchUpdate, &context,
                     [&log](const QPointF &p) { log << QStringLiteral("touchUpdate ") + point(p); });
    QObject::connect(app(), &QtSingleApplication::global_touchEnd, &context, [&log] { log << QStringLiteral("touchEnd"); });

    QTouchDevice *device = QTest::createTouchDevice();
    const auto touch = [device](QEvent::Type type, Qt::TouchPointState state, const QPointF &first) {
        return QTouchEvent(type, device, Qt::NoModifier, state,
                           {touchPoint(1, first, state), touchPoint(2, QPointF(500, 600), Qt::TouchPointStationary)});
    };
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(105, 105), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QTouchEvent begin = touch(QEvent::TouchBegin, Qt::TouchPointPressed, QPointF(10, 20));
    QTouchEvent update1 = touch(QEvent::TouchUpdate, Qt::TouchPointMoved, QPointF(11, 21));
    QTouchEvent update2 = touch(QEvent::TouchUpdate, Qt::TouchPointMoved, QPointF(12.5, 22));
    QTouchEvent end = touch(QEvent::TouchEnd, Qt::TouchPointReleased, QPointF(12.5, 22));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);

    for (QEvent *event : std::initializer_list<QEvent *>{&move, &begin, &update1, &update2, &end, &key})
        EXPECT_TRUE(QCoreApplication::sendEvent(&widget, event)) << int(event->type());

    const auto delivered = [](QEvent::Type type) { return QStringLiteral("widget %1").arg(int(type)); };
    const QStringList expected{
        QStringLiteral("mouseMove"), delivered(QEvent::MouseMove),
        QStringLiteral("touchBegin 10,20"), delivered(QEvent::TouchBegin),
        QStringLiteral("touchUpdate 11,21"), delivered(QEvent::TouchUpdate),
        QStringLiteral("touchUpdate 12.5,22"), delivered(QEvent::TouchUpdate),
        QStringLiteral("touchEnd"), delivered(QEvent::TouchEnd),
        delivered(QEvent::KeyPress),
    };
    EXPECT_EQ(log, expected);
}

TEST(GlobalEvents, fileOpenEventRequestsTheFile)
{
    QSignalSpy requested(app(), &QtSingleApplication::fileOpenRequest);
    QFileOpenEvent open(QStringLiteral("/tmp/show one.korvopro"));
    EXPECT_TRUE(QCoreApplication::sendEvent(app(), &open));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), QStringLiteral("/tmp/show one.korvopro"));
}
