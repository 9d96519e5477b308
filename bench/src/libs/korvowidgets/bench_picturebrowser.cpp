// The picture browser, each case timed next to its baseline in the same run; "ratio" is
// the case's time over the baseline's.
//  - the first scan of trees of 10,000 and 100,000 files (one in ten a picture, in
//    folders of 100) on a shown browser, from construction to the scan's end, next to a
//    bare QDirIterator walk of the same tree; "gui_stall_ms" is the longest time the GUI
//    thread's event loop did not run meanwhile (the scan runs on a worker);
//  - closing (destroying) a shown browser while its first scan of 100,000 files walks,
//    next to the bare walk of that tree; "stop_ms" is the part spent stopping the scan;
//  - turning to a page of 12 large JPEGs (3840x2160), decoded at 200x200 through
//    QImageReader::setScaledSize, next to full decodes of the same 12 files.

#include <korvowidgets/filebrowsewidget.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using Korvo::Widgets::FileBrowseWidget;

double milli(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class BenchBrowser : public FileBrowseWidget
{
public:
    BenchBrowser(const QStringList& deviceRoots, const QString& usbRoot)
        : FileBrowseWidget(deviceRoots, usbRoot, 2500)
    {
    }
};

struct Tree
{
    QTemporaryDir root;
    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString media() const { return root.filePath(QStringLiteral("media")); }
    QString mnt() const { return root.filePath(QStringLiteral("mnt")); }

    explicit Tree(int files)
    {
        for (const QString& folder : {home(), media(), mnt()})
            QDir().mkpath(folder);
        for (int i = 0; i < files; ++i) {
            const QString folder = home() + QStringLiteral("/user/d%1").arg(i / 100);
            if (i % 100 == 0)
                QDir().mkpath(folder);
            QFile file(folder + (i % 10 == 0 ? QStringLiteral("/p%1.jpg") : QStringLiteral("/f%1.txt")).arg(i));
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
        }
    }
};

// The longest gap between two turns of the GUI thread's event loop while it runs.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_worst = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stop()
    {
        tick();
        m_timer.stop();
        return double(m_worst) / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_worst = std::max(m_worst, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

double bareWalk(const Tree& tree)
{
    const auto t0 = Clock::now();
    int pictures = 0;
    for (const QString& root : {tree.home(), tree.media(), tree.mnt()}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            pictures += it.next().endsWith(QLatin1String(".jpg")) ? 1 : 0;
    }
    benchmark::DoNotOptimize(pictures);
    return milli(t0);
}

void scanTree(benchmark::State& state)
{
    const Tree tree(int(state.range(0)));
    StallProbe probe;
    double scan = 0, walk = 0, stall = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            BenchBrowser browser({tree.home(), tree.media()}, tree.mnt());
            QSignalSpy finished(&browser, &FileBrowseWidget::signal_SCanFinished);
            browser.show();
            if (!QTest::qWaitForWindowExposed(&browser))
                state.SkipWithError("the browser was not shown");
            probe.start();
            if (finished.isEmpty() && !finished.wait(120000))
                state.SkipWithError("the scan did not end");
            stall = std::max(stall, probe.stop());
            found = browser.pictureFiles().size();
        }
        scan += milli(t0);
        walk += bareWalk(tree);
    }
    state.counters["scan_ms"] = scan / double(state.iterations());
    state.counters["walk_ms"] = walk / double(state.iterations());
    state.counters["ratio"] = scan / walk;
    state.counters["gui_stall_ms"] = stall;
    state.counters["pictures"] = double(found);
}
BENCHMARK(scanTree)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void closeWhileScanning(benchmark::State& state)
{
    const Tree tree(int(state.range(0)));
    double stop = 0, close = 0, walk = 0;
    for (auto _ : state) {
        auto* browser = new BenchBrowser({tree.home(), tree.media()}, tree.mnt());
        browser->show();
        QTest::qWait(20); // the walk is under way
        const auto t0 = Clock::now();
        browser->stopScans();
        stop += milli(t0);
        delete browser;
        close += milli(t0);
        walk += bareWalk(tree);
    }
    state.counters["stop_ms"] = stop / double(state.iterations());
    state.counters["close_ms"] = close / double(state.iterations());
    state.counters["walk_ms"] = walk / double(state.iterations());
    state.counters["ratio"] = close / walk;
}
BENCHMARK(closeWhileScanning)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void pageOfLargeJpegs(benchmark::State& state)
{
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home/user"));
    QDir().mkpath(home);
    QDir().mkpath(root.filePath(QStringLiteral("media")));
    QDir().mkpath(root.filePath(QStringLiteral("mnt")));
    QImage large(3840, 2160, QImage::Format_RGB32);
    QStringList files;
    for (int i = 0; i < 24; ++i) {
        QPainter painter(&large);
        painter.fillRect(large.rect(), QColor::fromHsv(i * 15, 180, 200));
        painter.drawEllipse(QPoint(1920, 1080), 200 + i * 20, 300);
        painter.end();
        files << home + QStringLiteral("/picture%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        large.save(files.last(), "JPG", 90);
    }
    BenchBrowser browser({root.filePath(QStringLiteral("home")), root.filePath(QStringLiteral("media"))},
                         root.filePath(QStringLiteral("mnt")));
    QSignalSpy finished(&browser, &FileBrowseWidget::signal_SCanFinished);
    if (!finished.wait(60000) || browser.pageCount() != 2) {
        state.SkipWithError("the browser did not list two pages");
        return;
    }
    double page = 0, full = 0;
    bool down = true;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (down)
            browser.slot_PageDown();
        else
            browser.slot_PageUp();
        down = !down;
        page += milli(t0);
        t0 = Clock::now();
        for (int i = 0; i < 12; ++i) {
            QImageReader reader(files.at(i));
            benchmark::DoNotOptimize(reader.read());
        }
        full += milli(t0);
    }
    state.counters["page_ms"] = page / double(state.iterations());
    state.counters["full_decode_ms"] = full / double(state.iterations());
    state.counters["ratio"] = page / full;
}
BENCHMARK(pageOfLargeJpegs)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
