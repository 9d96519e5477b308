// The baseline of the start-up benchmark: a bare Qt window. It writes "window=<ms since
// the epoch>" to the file named by its argument when it first paints, and quits.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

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
    BareWindow window(QString::fromLocal8Bit(argv[1]));
    window.resize(1260, 700);
    window.show();
    return app.exec();
}
