// Project archives: the checksum and entry walk over 50 archives of 100 MiB next to a
// plain read of the same bytes, and the pack and checked unpack of a device folder with
// 32 4K BKG pictures and 128 presets next to a bare pack and unpack of the same folder.
// Each iteration times the operation and its baseline; "ratio" is operation / baseline.
// The import checks of one such archive on the shown project page (the shipped theme)
// give the longest turn of the GUI event loop beside the same checks run directly.
// HARROWK_BENCH_MIB shrinks the archives (default 100).
#include <engineerdocload.h>
#include <engineerdocoperwidget.h>
#include <zippackagehandle.h>

#include <modelfixture.h>

#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <quazip/JlCompress.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <shownpage.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <unistd.h>

using Harrowk::Internal::EngineerPacketInfo;
using Harrowk::Internal::ZipPackageHandle;

namespace {

template<class Baseline, class Operation>
void paired(benchmark::State& state, Baseline baseline, Operation operation)
{
    using Clock = std::chrono::steady_clock;
    double baseTime = 0;
    double opTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        baseline();
        const auto t1 = Clock::now();
        operation();
        const auto t2 = Clock::now();
        baseTime += std::chrono::duration<double, std::milli>(t1 - t0).count();
        opTime += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["op_ms"] = opTime / n;
    state.counters["baseline_ms"] = baseTime / n;
    state.counters["ratio"] = baseTime > 0 ? opTime / baseTime : 0;
}

QTemporaryDir& workFolder()
{
    static QTemporaryDir dir;
    return dir;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
}

// One packed archive of about `mib` MiB (random, so stored as it is), linked under 50 names.
QStringList bigArchives()
{
    static QStringList names;
    if (!names.isEmpty())
        return names;
    const int mib = qEnvironmentVariableIsSet("HARROWK_BENCH_MIB") ? qEnvironmentVariableIntValue("HARROWK_BENCH_MIB") : 100;
    const QString source = workFolder().filePath("big/192.168.0.10");
    writeFile(source + "/192.168.0.10.json", "{}");
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < mib; ++i) {
        for (char& c : block)
            c = char(QRandomGenerator::global()->bounded(256));
        writeFile(source + QStringLiteral("/BKG/BKG_%1.png").arg(i), block);
    }
    EngineerPacketInfo info;
    info.m_strFilePath = workFolder().filePath("big0.korvopro");
    ZipPackageHandle::createEngineerZipFile(source, info);
    names << info.m_strFilePath;
    for (int i = 1; i < 50; ++i) {
        const QString name = workFolder().filePath(QStringLiteral("big%1.korvopro").arg(i));
        ::link(QFile::encodeName(info.m_strFilePath).constData(), QFile::encodeName(name).constData());
        names << name;
    }
    return names;
}

void BM_ChecksumAndEntryWalk(benchmark::State& state)
{
    const QStringList archives = bigArchives();
    QByteArray buffer(10 << 20, Qt::Uninitialized);
    paired(
        state,
        [&] {
            for (const QString& path : archives) {
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                while (f.read(buffer.data(), buffer.size()) > 0) {
                }
            }
        },
        [&] {
            for (const QString& path : archives)
                benchmark::DoNotOptimize(ZipPackageHandle::checkEngineervalid(path));
        });
}
BENCHMARK(BM_ChecksumAndEntryWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

QString deviceFolder()
{
    static QString folder;
    if (!folder.isEmpty())
        return folder;
    folder = workFolder().filePath("device/192.168.0.10");
    // A description of 200 KiB that packs as a real one does (not 1000 to 1 as blanks).
    QByteArray description;
    while (description.size() < 200 * 1024)
        description += "{\"keyNo\": " + QByteArray::number(QRandomGenerator::global()->bounded(100000)) + "},\n";
    writeFile(folder + "/192.168.0.10.json", description);
    QImage picture(3840, 2160, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    picture.save(folder + "/BKG/BKG_0.png", "PNG");
    for (int i = 1; i < 32; ++i)
        QFile::copy(folder + "/BKG/BKG_0.png", folder + QStringLiteral("/BKG/BKG_%1.png").arg(i));
    for (int i = 1; i <= 128; ++i)
        writeFile(folder + QStringLiteral("/Preset/%1.NPst").arg(i), QByteArray(600, char(i)));
    return folder;
}

void BM_PackAndCheckedUnpack(benchmark::State& state)
{
    const QString folder = deviceFolder();
    const QString bare = workFolder().filePath("bare.zip");
    const QString project = workFolder().filePath("project.korvopro");
    paired(
        state,
        [&] {
            JlCompress::compressDir(bare, folder, true);
            QDir(workFolder().filePath("bareout")).removeRecursively();
            JlCompress::extractDir(bare, workFolder().filePath("bareout"));
        },
        [&] {
            EngineerPacketInfo info;
            info.m_strFilePath = project;
            ZipPackageHandle::createEngineerZipFile(folder, info);
            const QString out = workFolder().filePath("out");
            QDir(out).removeRecursively();
            if (!ZipPackageHandle::checkEngineervalid(project))
                return;
            for (const QString& name : ZipPackageHandle::getFileList(project))
                if (!name.endsWith('/'))
                    ZipPackageHandle::extractEntryUnder(project, name, out);
        });
}
BENCHMARK(BM_PackAndCheckedUnpack)->Unit(benchmark::kMillisecond)->Iterations(3);


// A project file of about 2 MB whose four entries unpack to 500 MiB each.
QString bombArchive()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    path = workFolder().filePath("bomb.korvopro");
    QuaZip zip(path);
    zip.open(QuaZip::mdCreate);
    const QByteArray zeros(1 << 20, '\0');
    for (int key = 0; key < 4; ++key) {
        QuaZipFile entry(&zip);
        entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("BKG/BKG_%1.png").arg(key)));
        for (int mib = 0; mib < 500; ++mib)
            entry.write(zeros);
        entry.close();
    }
    zip.close();
    EngineerPacketInfo info;
    info.m_strMD5 = ZipPackageHandle::getZipFileMD5(path);
    ZipPackageHandle::setZipFileComment(path, ZipPackageHandle::commentText(info));
    return path;
}

// The import checks of a 100 MiB project file started from the shown project page: the
// time until they have ended and the longest turn of the GUI event loop meanwhile, beside
// the same checks run directly on the calling thread (as a page without a worker would)
// and the longest turn of the same page idle; and the checks of the 2 MB file that
// unpacks to 2000 MiB, which its headers refuse.
void BM_ImportChecksOnTheShownPage(benchmark::State& state)
{
    const QString archive = bigArchives().first();
    const QString bomb = bombArchive();
    Model::testing::installDemoCatalogues();
    const auto device = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return QMessageBox::Ok; });
    Harrowk::Internal::EngineerDocOperWidget page;
    page.resize(1221, 813);
    page.show();
    page.initDevice();
    benchpage::longestTurnUntil([] { return false; }, 200);
    double directMs = 0, checksMs = 0, stallMs = 0, idleMs = 0, bombMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(ZipPackageHandle::checkEngineervalid(bomb));
        bombMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        {
            Harrowk::Internal::EngineerDocLoad load;
            load.setDeviceIP(device->getIPAddress());
            load.setFilePath(archive);
            benchmark::DoNotOptimize(load.checkDocIsvalid() && load.checkInputAndOutputvalid());
        }
        directMs += timer.nsecsElapsed() / 1e6;
        idleMs += benchpage::longestTurnUntil([] { return false; }, 300);
        const int boxes = Zelk::Widgets::testing::recordedBoxes().size();
        timer.restart();
        if (!page.startLoad(archive)) {
            state.SkipWithError("the import did not start");
            break;
        }
        stallMs += benchpage::longestTurnUntil(
            [&] { return !page.isCheckingImport() && Zelk::Widgets::testing::recordedBoxes().size() > boxes; }, 120000);
        checksMs += timer.nsecsElapsed() / 1e6;
    }
    Zelk::Widgets::testing::setAutoAnswer({});
    Model::DeviceList::instance()->clear();
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["checks_ms"] = checksMs / n;
    state.counters["stall_max_ms"] = stallMs / n;
    state.counters["direct_checks_ms"] = directMs / n;
    state.counters["idle_stall_max_ms"] = idleMs / n;
    state.counters["stall_ratio"] = directMs > 0 ? stallMs / directMs : 0;
    state.counters["bomb_checks_ms"] = bombMs / n;
}
BENCHMARK(BM_ImportChecksOnTheShownPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The model keeps its pictures and device folders under a temporary home.
    Model::testing::ModelFixture::homeFolder();
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchpage::applyShippedTheme(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
