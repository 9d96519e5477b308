// The baselines of the start-up benchmark: a bare Qt window. It writes "window=<ms since
// the epoch>" to the file named by its first argument when it first paints, and quits.
// Given a plug-in folder as its second argument, it first loads every plug-in library
// under it (and so every library they need), as Tiven's plug-in manager does before its
// window shows, and creates none of their objects: the floor that the plug-in design
// puts under Tiven's first paint.
#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QPaintEvent>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class BareWindow : public QWidget
{
public:
    explicit BareWindow(QString report) : m_report(std::move(report)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_painted)
            return;
        m_painted = true;
        QFile file(m_report);
        if (file.open(QIODevice::Append))
            file.write(QStringLiteral("window=%1\n").arg(QDateTime::currentMSecsSinceEpoch()).toUtf8());
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    QString m_report;
    bool m_painted = false;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    std::vector<std::unique_ptr<QPluginLoader>> plugins;
    if (argc > 2) {
        QDirIterator it(QString::fromLocal8Bit(argv[2]), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!QLibrary::isLibrary(file))
                continue;
            plugins.push_back(std::make_unique<QPluginLoader>(file));
            if (!plugins.back()->load())
                return 3;
        }
        if (plugins.empty())
            return 3;
    }
    BareWindow window(QString::fromLocal8Bit(argv[1]));
    window.resize(1260, 700);
    window.show();
    return app.exec();
}
