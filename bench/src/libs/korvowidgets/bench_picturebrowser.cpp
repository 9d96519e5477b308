// The picture browser, each case timed next to its baseline in the same run; "ratio" is
// the case's time over the baseline's.
//  - the first scan of trees of 10,000 and 100,000 files (one in ten a picture, in
//    folders of 100), from construction to the scan's end, next to a bare QDirIterator
//    walk of the same tree;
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
#include <QSignalSpy>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void scanTree(benchmark::State& state)
{
    const Tree tree(int(state.range(0)));
    double scan = 0, walk = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            BenchBrowser browser({tree.home(), tree.media()}, tree.mnt());
            QSignalSpy finished(&browser, &FileBrowseWidget::signal_SCanFinished);
            if (!finished.wait(120000))
                state.SkipWithError("the scan did not end");
            found = browser.pictureFiles().size();
        }
        scan += milli(t0);
        t0 = Clock::now();
        int files = 0;
        for (const QString& root : {tree.home(), tree.media(), tree.mnt()}) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                ++files;
            }
        }
        benchmark::DoNotOptimize(files);
        walk += milli(t0);
    }
    state.counters["scan_ms"] = scan / double(state.iterations());
    state.counters["walk_ms"] = walk / double(state.iterations());
    state.counters["ratio"] = scan / walk;
    state.counters["pictures"] = double(found);
}
BENCHMARK(scanTree)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
