#pragma once
// What the pages' input-video benchmarks share: a main window with the configuration
// section and one plug-in, shown with the shipped style sheet; inputs given fresh
// 3840x2160 pictures in the format a decoder gives (RGB32 for a JPEG, ARGB32 for a PNG
// with alpha); and the timing of refreshes as the core drives them. "refresh_ms" runs on
// the GUI thread from the core's "frames ready" to the end of the repaint it causes
// (split into "fetch_ms" and "paint_ms"; "worst_ms" is the longest one), "bare_ms" is a
// repaint of the same shown page in the same iteration, "ratio" the first over the last.

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <demodevice.h>
#include <kestrin/kestrinsectionmode.h>
#include <korvores/korvores.h>
#include <korvowidgets/theming.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkutils/filereader.h>

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace inputvideobench {

using Clock = std::chrono::steady_clock;

inline double milli(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Once per process, as the core plug-in does at start-up.
inline void applyShippedStyle()
{
    Korvo::Resources::initialize();
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/global.css")))
                          + QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/defaultfont.css")));
    qApp->setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
}

// Four different 4K pictures; each refresh hands every input another one.
inline std::vector<QImage> pictures(QImage::Format format)
{
    std::vector<QImage> out;
    for (int k = 0; k < 4; ++k) {
        QImage picture(3840, 2160, format);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = qRgba((x / 15 + k * 40) & 255, (y / 9) & 255, ((x ^ y) >> 4) & 255, 255);
        }
        out.push_back(picture);
    }
    return out;
}

// Online, ready and synchronised, so the window shows no box and refreshes on every
// set of frames.
inline void makeReady(Model::Device& device)
{
    device.setDeviceOnlineFlag(true);
    device.setDeviceStatus(1);
    device.setDeivceTotalProgress(100);
    device.setSyncDataSuccess(true);
}

// The main window with the configuration section, the plug-in initialised into it, the
// device active and the mode `mode` current, shown at 1500 x 900.
template<class Plugin>
struct ShownWindow
{
    ShownWindow(std::shared_ptr<Model::Device> active, const char* mode) : device(std::move(active))
    {
        Zelk::ExtensionSystem::PluginManager::setSettings(&settings);
        window = new Core::Internal::MainWindow;
        window->init(nullptr);
        window->resize(1500, 900);
        configuration = new Configuration::ConfigurationModeManager;
        section = new Kestrin::KestrinSectionMode(configuration);
        section->setId("Configuration");
        section->setPriority(900);
        Zelk::ExtensionSystem::PluginManager::addObject(section);
        plugin = new Plugin;
        plugin->initialize({}, nullptr);
        Model::DeviceList::instance()->append(device);
        Model::object_brige::instance()->setActiveDevice(device);
        window->show();
        Core::ModeManager::activateMode(mode);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    ~ShownWindow()
    {
        plugin->aboutToShutdown();
        delete plugin;
        Zelk::ExtensionSystem::PluginManager::removeObject(section);
        delete section;
        delete configuration;
        delete window;
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        Model::DeviceList::instance()->clear();
    }

    Zelk::ExtensionSystem::PluginManager pluginManager;
    QTemporaryDir dir;
    QSettings settings{dir.filePath("user.ini"), QSettings::IniFormat};
    std::shared_ptr<Model::Device> device;
    Core::Internal::MainWindow* window = nullptr;
    Configuration::ConfigurationModeManager* configuration = nullptr;
    Kestrin::KestrinSectionMode* section = nullptr;
    Plugin* plugin = nullptr;
};

// Each iteration gives every input of the device a fresh picture (ARGB32 when the
// benchmark's argument is 1), lets the core announce the frames and paints, then
// repaints `page` bare.
inline void timeRefreshes(benchmark::State& state, Core::Internal::MainWindow* window, Model::Device& device,
                          QWidget* page)
{
    const auto frames = pictures(state.range(0) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const auto inputs = device.getInputs();
    double refresh = 0, bare = 0, worst = 0, fetch = 0, paint = 0;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        for (int i = 0; i < inputs.size(); ++i)
            inputs.at(i)->setPixmap(frames[size_t((i + turn) % int(frames.size()))]);
        const auto t0 = Clock::now();
        emit window->inputVideoImageCopyFinished();
        fetch += milli(t0);
        const auto t1 = Clock::now();
        QApplication::processEvents();
        paint += milli(t1);
        const double one = milli(t0);
        refresh += one;
        worst = std::max(worst, one);
        const auto t2 = Clock::now();
        page->update();
        QApplication::processEvents();
        bare += milli(t2);
        control::CallRecorder::instance()->clear();
    }
    const double n = double(state.iterations());
    state.counters["refresh_ms"] = refresh / n;
    state.counters["worst_ms"] = worst;
    state.counters["fetch_ms"] = fetch / n;
    state.counters["paint_ms"] = paint / n;
    state.counters["bare_ms"] = bare / n;
    state.counters["ratio"] = refresh / bare;
}

// The benchmark program's main: offscreen unless a platform is set, a home of its own,
// no log output, the demo catalogues and the shipped style sheet.
inline int run(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    applyShippedStyle();
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace inputvideobench
