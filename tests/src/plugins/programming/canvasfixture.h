#pragma once
// A screen operation widget on the demo device with the device calls recorded, the
// status-bar messages and message boxes captured, and helpers for synthetic drags.

#include "canvashelpers.h"
#include "livecapturedialog.h"
#include <shippedtheme.h>
#include "pvmpanelview.h"
#include "screenoperatewidget.h"
#include "screenoperatewidgetform.h"

#include <modelfixture.h>
#include <testoutput.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <control/testing/script.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QTimer>
#include <QMimeData>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace canvastest {

struct Status
{
    Programming::Internal::CanvasHelpers::StatusKind kind;
    QString text;
    int ms;
};

inline QMimeData* mime(const char* format, const QString& payload)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(format), payload.toUtf8());
    return data;
}

// What a drag does at a viewport point: enter (or move, or drop), accepted or not.
inline bool sendDrag(QGraphicsView* view, QEvent::Type type, const QPoint& at, QMimeData* data)
{
    QWidget* target = view->viewport();
    if (type == QEvent::DragEnter) {
        QDragEnterEvent e(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    if (type == QEvent::DragMove) {
        QDragMoveEvent e(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    if (type == QEvent::DragLeave) {
        QDragLeaveEvent e;
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    QDropEvent e(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    return e.isAccepted();
}

// Runs `answer` on the capture dialog once it is open and modal (looked for every 10 ms,
// `looks` times at most). The watch ends with the returned timer at the latest, so it
// never outlives what `answer` and `seen` refer to nor answers a dialog that a later step
// opens.
[[nodiscard]] inline std::unique_ptr<QTimer> onCaptureDialog(std::function<void(LiveCaptureDialog*)> answer,
                                                             bool* seen = nullptr, int looks = 300)
{
    auto timer = std::make_unique<QTimer>();
    QTimer* watch = timer.get();
    auto tries = std::make_shared<int>(0);
    QObject::connect(watch, &QTimer::timeout, [watch, tries, answer, seen, looks] {
        auto* dialog = qobject_cast<LiveCaptureDialog*>(QApplication::activeModalWidget());
        if (!dialog && ++*tries < looks)
            return;
        watch->stop();
        if (seen)
            *seen = dialog != nullptr;
        if (dialog)
            answer(dialog);
    });
    watch->start(10);
    return timer;
}

// The device's answer to a PGM capture of `s`: a 320 x 180 picture of a 1920 x 1080 screen.
inline void answerCapture(const std::shared_ptr<Model::Screen>& s)
{
    QImage picture(QSize(320, 180), QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 160));
    s->setLiveCaptureImage(picture, QSize(1920, 1080));
}

class CanvasTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        ASSERT_TRUE(device);
        Model::object_brige::instance()->setActiveDevice(device);
        manager = std::make_shared<Model::LayerVideoManager>();
        Programming::Internal::CanvasHelpers::setStatusObserver(
            [this](Programming::Internal::CanvasHelpers::StatusKind kind, const QString& text, int ms) {
                statuses.push_back({kind, text, ms});
            });
        Zelk::Widgets::testing::clearRecordedBoxes();
        Zelk::Widgets::testing::setAutoAnswer([this](const Zelk::Widgets::testing::BoxInfo&) { return answer; });
    }
    void TearDown() override
    {
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        Programming::Internal::CanvasHelpers::setStatusObserver(nullptr);
        widget.reset();
        host.reset();
        ModelFixture::TearDown();
    }

    ScreenOperateWidget* show(const std::shared_ptr<Model::Screen>& s, QSize size = QSize(1200, 800))
    {
        screen = s;
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        widget = std::make_unique<ScreenOperateWidget>(s, manager, host.get());
        layout->addWidget(widget.get());
        host->resize(size);
        host->show();
        QApplication::processEvents();
        control::CallRecorder::instance()->clear();
        return widget.get();
    }

    std::vector<control::CallRecord> callsWith(int key) const
    {
        std::vector<control::CallRecord> found;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (call.hasKey(key))
                found.push_back(call);
        return found;
    }

    // The keys of every layer or screen update sent, in order, as one list per call.
    std::vector<std::vector<int>> updateKeys(const QString& modelClass) const
    {
        std::vector<std::vector<int>> keys;
        for (const auto& call : control::CallRecorder::instance()->calls()) {
            if ((call.api != control::Api::Update && call.api != control::Api::BatchUpdate) ||
                call.modelClass != modelClass)
                continue;
            std::vector<int> k;
            for (const auto& v : call.values)
                k.push_back(v.key);
            keys.push_back(k);
        }
        return keys;
    }

    int statusCount(const QString& text) const
    {
        int n = 0;
        for (const auto& s : statuses)
            n += s.text == text;
        return n;
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : Zelk::Widgets::testing::recordedBoxes())
            texts << box.text;
        return texts;
    }

    // The viewport point of a scene point, and that point back in the scene.
    QPoint viewportPoint(QGraphicsView* view, const QPointF& scenePt) const { return view->mapFromScene(scenePt); }

    void saveTo(const QString& name)
    {
        QApplication::processEvents();
        host->grab().save(tiventest::testOutputFile(QStringLiteral("programming"), name + ".png"));
    }

    std::shared_ptr<Model::Device> device;
    std::shared_ptr<Model::Screen> screen;
    std::shared_ptr<Model::LayerVideoManager> manager;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<ScreenOperateWidget> widget;
    std::vector<Status> statuses;
    int answer = QMessageBox::Yes;
};

} // namespace canvastest
