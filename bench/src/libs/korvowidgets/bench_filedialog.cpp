// The file dialog on a folder of 10,000 entries, each case timed next to its baseline in
// the same iteration ("ratio" = case / baseline):
//  - listing through the directory model, next to a bare QDir::entryInfoList of it;
//  - name completion for one keystroke in the file-name line, next to one listing.

#include "filedialogex_p.h"
#include "filedialogexrightlistmodel.h"

#include <korvowidgets/filedialogex.h>

#include <korvores/korvores.h>
#include <korvoutils/theme.h>
#include <korvoutils/udiskwatcher.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// 9,900 files and 100 folders.
const QTemporaryDir& bigFolder()
{
    // Static, so both benchmarks share one folder and its slow creation happens once. It is
    // removed at program exit.
    static QTemporaryDir dir;
    // The variable exists so that its initialiser runs exactly once, on the first call; its value
    // carries no information.
    static const bool made = [] {
        QDir root(dir.path());
        for (int i = 0; i < 100; ++i)
            root.mkdir(QStringLiteral("folder%1").arg(i));
        for (int i = 0; i < 9900; ++i) {
            // Numbers divisible by 3 become png and the rest txt: file0.png, file1.txt, file2.txt,
            // file3.png. That gives 3,300 pictures and 6,600 text files.
            QFile f(root.filePath(QStringLiteral("file%1.%2").arg(i).arg(i % 3 ? "txt" : "png")));
            // Opening for writing is enough to create an empty file, and the destructor closes it
            // at the end of each pass.
            f.open(QIODevice::WriteOnly);
        }
        return true;
    }();
    (void)made;
    return dir;
}

void listing(benchmark::State& state)
{
    const QString path = bigFolder().path();
    Korvo::Widgets::FileDialogExRightListModel model(QString(), nullptr);
    model.setRootPath(path);
    model.setNameFilters({QStringLiteral("*")});
    double viaModel = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        model.entryDirectory(path, QDir::Files);
        viaModel += seconds(t0);
        t0 = Clock::now();
        // A new QDir for each pass rules out reuse of a listing held by an earlier object. NoSort
        // leaves the baseline with reading the entries and no ordering cost.
        QDir dir(path);
        const QFileInfoList all = dir.entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
        benchmark::DoNotOptimize(all.size());
        bare += seconds(t0);
    }
    state.counters["entries"] = model.rowCount();
    // Both sums are in seconds over the same iterations, so the unit and the iteration count
    // cancel out.
    state.counters["ratio"] = viaModel / bare;
}
BENCHMARK(listing)->Unit(benchmark::kMillisecond);

void completionPerKeystroke(benchmark::State& state)
{
    const QString path = bigFolder().path();
    Korvo::Widgets::FileDialogEx dialog(nullptr, QString(), QString(), QString(), QStringLiteral("All (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The big folder becomes the watcher's single root before the refresh is asked for, so the
    // refresh does not work on the machine's real drives.
    dialog.uDiskWatcher()->setRoots({path});
    dialog.uDiskWatcher()->refreshUDisk();
    // The lookup goes by object name. If the line edit is renamed in the dialog, findChild returns
    // null and the loop below would dereference it.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The baseline uses a model of its own, so its listings leave the dialog's state alone.
    Korvo::Widgets::FileDialogExRightListModel model(QString(), nullptr);
    model.setRootPath(path);
    model.setNameFilters({QStringLiteral("*")});
    double typing = 0, oneListing = 0;
    int n = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The text differs on each pass (file1.txt, file2.txt and so on, back to file0.txt after
        // 9,899), because QLineEdit emits textChanged only when the text really changes. Some
        // names, such as file3.txt, match no file, since that number is a png.
        edit->setText(QStringLiteral("file%1.txt").arg(++n % 9900));
        typing += seconds(t0);
        t0 = Clock::now();
        model.entryDirectory(path, QDir::Files);
        oneListing += seconds(t0);
    }
    state.counters["ratio"] = typing / oneListing;
}
BENCHMARK(completionPerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The model logs every listing at debug level; keep the figures readable.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        // Warnings and errors still reach stderr, so a broken setup remains visible.
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QApplication app(argc, argv);
    Korvo::Resources::initialize();
    // The theme is loaded and made current before the benchmarks run, because they construct the
    // dialog themselves.
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Utils::Theme::setKorvoTheme(theme);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
