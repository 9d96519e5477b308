// Test plug-in: random use of the real window. With TIVEN_MONKEY set to an output folder it
// adds the device the server lists as a user does and waits until it is read; then every
// few milliseconds it picks a visible, enabled widget of what a user can reach (the open
// pop-up, else the modal dialog, else the main window) and clicks, double-clicks,
// right-clicks, drags over, scrolls or types into it at a random point, from the seed
// TIVEN_MONKEY_SEED, for TIVEN_MONKEY_STEPS steps. Each step is written to
// <folder>/steps.txt before it runs, so a crash names the last one. File dialogs are
// cancelled (they browse the machine's own files); the main window's close and exit buttons
// and the device's restart, shut-down and reset are left alone. At the end it draws what
// the user sees to <folder>/final.png, writes "done" to <folder>/report.txt and quits.
// With the emulator named (TIVEN_EMULATOR_PID, TIVEN_EMULATOR_STATE_FILE) it reports before
// each step "records=<step before> <ip>:<count>", what the device had received by then, so
// the test can cut the device's records into the steps that sent them.
#include "emulatorstate.h"

#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/iplugin.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

QString describe(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        const QString name =
            p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
        path = path.isEmpty() ? name : name + QLatin1Char('/') + path;
        if (p->isWindow())
            break;
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        if (!b->text().isEmpty())
            path += QStringLiteral(" \"%1\"").arg(b->text());
    return path;
}

} // namespace

class MonkeyPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "monkey.json")
public:
    bool initialize(const QStringList &, QString *) override
    {
        m_out = qEnvironmentVariable("TIVEN_MONKEY");
        m_random.seed(quint32(qEnvironmentVariableIntValue("TIVEN_MONKEY_SEED")));
        m_steps =
            qEnvironmentVariableIsSet("TIVEN_MONKEY_STEPS") ? qEnvironmentVariableIntValue("TIVEN_MONKEY_STEPS") : 500;
        m_recordsPid = qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID");
        m_stateFile = qEnvironmentVariable("TIVEN_EMULATOR_STATE_FILE");
        return true;
    }

    void extensionsInitialized() override
    {
        if (m_out.isEmpty())
            return;
        m_log.setFileName(m_out + QLatin1String("/steps.txt"));
        m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        QTimer::singleShot(15, this, &MonkeyPlugin::tick);
    }

    ShutdownFlag aboutToShutdown() override { return SynchronousShutdown; }

private:
    void report(const QString &line)
    {
        QFile file(m_out + QLatin1String("/report.txt"));
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    void tick()
    {
        if (m_finished)
            return;
        // Each tick is a timer of its own: a step may open a modal loop (a dialog's or a
        // menu's exec) in which Qt fires no timer whose handler still runs, and the steps go
        // on there, nesting as a user goes on clicking in the dialog, up to a few levels.
        QTimer::singleShot(15, this, &MonkeyPlugin::tick);
        if (m_depth > 4)
            return;
        if (!m_started) {
            // First the user adds the device the server lists, and waits until it is read.
            tiventest::addListedDevices(Core::ICore::mainWindow(), m_nextClick);
            const auto device = Model::object_brige::instance()->activeDevice();
            if (!device || !device->getDeviceOnlineFlag() || !device->isSyncDataSuccess() ||
                QApplication::activeModalWidget())
                return;
            m_started = true;
            m_clock.start();
            report(QStringLiteral("started"));
        }
        // How often the device went away or came back while the steps ran, for the report.
        if (const auto device = Model::object_brige::instance()->activeDevice()) {
            const bool online = device->getDeviceOnlineFlag();
            if (online != m_online) {
                m_online = online;
                ++m_onlineChanges;
            }
        }
        if (m_done >= m_steps) {
            m_finished = true;
            reportRecords();
            // What the user sees at the end: the dialog still open, else the main window.
            if (QWidget *shown = root())
                shown->window()->grab().save(m_out + QLatin1String("/final.png"));
            report(QStringLiteral("online changes=%1").arg(m_onlineChanges));
            report(QStringLiteral("done"));
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return;
        }
        ++m_depth;
        step();
        --m_depth;
    }

    // The device's record count before the next step (or the end): the records since the
    // last count belong to step m_done. Posted work is not run here, so that no other step
    // starts inside this one; what a step left queued counts for the next.
    void reportRecords()
    {
        namespace emu = tiventest::emulator;
        if (m_recordsPid <= 0 || !m_started)
            return;
        report(emu::countsLine(QString::number(m_done), emu::snapshot(m_recordsPid, m_stateFile)));
    }

    QWidget *root() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        return Core::ICore::mainWindow();
    }

    // A file dialog, or a menu or question it opened (its Delete asks first).
    static bool isFileDialog(const QWidget *w)
    {
        for (; w; w = w->parentWidget())
            if (w->inherits("QFileDialog") || QByteArray(w->metaObject()->className()).contains("FileDialog"))
                return true;
        return false;
    }

    bool excluded(QWidget *w) const
    {
        // Restart, shut-down and factory reset send the device away on purpose, and the
        // window then waits minutes for it to come back: the emulated device does not go.
        static const QStringList away{QStringLiteral("pushButton_restart"), QStringLiteral("pushButton_shutDown"),
                                      QStringLiteral("pushButton_applyRestore")};
        if (away.contains(w->objectName()))
            return true;
        // Closing the main window ends the run; its own exit question is fair game.
        if (w->window() != Core::ICore::mainWindow())
            return false;
        const QString name = w->objectName().toLower();
        return name.contains(QLatin1String("close")) || name.contains(QLatin1String("exit"));
    }

    void step()
    {
        QWidget *top = root();
        if (!top || !top->isVisible())
            return;
        // A file dialog browses the machine's own files, where a random Delete or Save would
        // remove or overwrite them: the user cancels it.
        if (isFileDialog(top)) {
            reportRecords();
            ++m_done;
            m_log.write(
                QStringLiteral("%1 %2ms cancel %3\n").arg(m_done).arg(m_clock.elapsed()).arg(describe(top)).toUtf8());
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
            else
                top->close();
            return;
        }
        QList<QWidget *> candidates;
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0 && w->window() == top->window() &&
                !excluded(w))
                candidates << w;
        }
        if (candidates.isEmpty())
            candidates << top;
        QPointer<QWidget> target = candidates.at(int(m_random.bounded(candidates.size())));
        const QPoint at(int(m_random.bounded(target->width())), int(m_random.bounded(target->height())));
        const int kind = int(m_random.bounded(100));
        const QString what = kind < 60   ? QStringLiteral("click")
                             : kind < 68 ? QStringLiteral("double")
                             : kind < 74 ? QStringLiteral("right")
                             : kind < 84 ? QStringLiteral("drag")
                             : kind < 90 ? QStringLiteral("wheel")
                                         : QStringLiteral("key");
        reportRecords();
        ++m_done;
        m_log.write(QStringLiteral("%1 %2ms %3 %4 %5,%6\n")
                        .arg(m_done)
                        .arg(m_clock.elapsed())
                        .arg(what, describe(target))
                        .arg(at.x())
                        .arg(at.y())
                        .toUtf8());
        if (what == QLatin1String("click")) {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        } else if (what == QLatin1String("double")) {
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        } else if (what == QLatin1String("right")) {
            QTest::mouseClick(target, Qt::RightButton, {}, at);
        } else if (what == QLatin1String("drag")) {
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            for (int i = 1; i <= 4 && target; ++i) {
                const QPoint to(at.x() + int(m_random.bounded(81)) - 40, at.y() + int(m_random.bounded(81)) - 40);
                QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(target, &move);
            }
            if (target)
                QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        } else if (what == QLatin1String("wheel")) {
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, m_random.bounded(2) ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        } else {
            static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,       Qt::Key_Up,
                                           Qt::Key_Down,   Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_1,
                                           Qt::Key_9,      Qt::Key_0,      Qt::Key_Minus,     Qt::Key_A,
                                           Qt::Key_Space,  Qt::Key_Left,   Qt::Key_Right};
            const Qt::Key key = keys[m_random.bounded(int(sizeof(keys) / sizeof(keys[0])))];
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : target.data();
            if (focus && !excluded(focus))
                QTest::keyClick(focus, key);
        }
    }

    QString m_out;
    QFile m_log;
    QDeadlineTimer m_nextClick{0};
    QElapsedTimer m_clock;
    QRandomGenerator m_random;
    int m_steps = 500;
    qint64 m_recordsPid = 0;
    QString m_stateFile;
    int m_done = 0;
    bool m_started = false;
    int m_depth = 0;
    int m_onlineChanges = 0;
    bool m_online = true;
    bool m_finished = false;
};

#include "monkeyplugin.moc"
