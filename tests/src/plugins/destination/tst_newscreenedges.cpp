// The new-screen dialog at its edges: its place on the screen, the kinds it offers, blank names, cells at the
// grid's border, a replaced first output, the z-order history and the view's own events.
#include "destinationfixture.h"

#include "createscreenwidget.h"
#include "fenwaldview.h"
#include "flickoutputitem.h"
#include "fenwaldwidget.h"
#include "fenwaldwidgetparts.h"

#include <control/callrecorder.h>
#include <fenwald/screenlayoutwidget.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/devicecontroler.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <testoutput.h>

#include <gtest/gtest.h>

#include <map>

namespace ZW = Zelk::Widgets;
using Destination::Internal::CreateScreenWidget;

namespace {

class NewScreenEdges : public DestinationFixture
{
protected:
    void SetUp() override
    {
        DestinationFixture::SetUp();
        for (const auto& s : m_device->getScreens())
            m_device->removeScreen(s);
        for (const auto& s : m_device->getAuxScreens())
            m_device->removeAuxScreen(s);
        enterScreenMode();
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        // The regular outputs of the most common first connector, free of screens.
        std::map<int, std::vector<Model::Output*>> groups;
        for (const auto& o : m_device->getOutputs()) {
            Model::Output* out = o.get();
            if (out && out->getIsOnline() && out->getOutputType() == Model::Output::OutputType(0)
                && !out->getConnectors().isEmpty())
                groups[int(out->getConnectors().first()->getType())].push_back(out);
        }
        for (const auto& g : groups)
            if (g.second.size() > m_outputs.size())
                m_outputs = g.second;
    }
    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        DestinationFixture::TearDown();
    }

    CreateScreenWidget* open()
    {
        if (centre()->createDialog())
            delete centre()->createDialog();
        QMetaObject::invokeMethod(centre(), "slot_addClicked", Q_ARG(bool, true));
        CreateScreenWidget* dialog = centre()->createDialog();
        EXPECT_NE(dialog, nullptr);
        ZW::testing::clearRecordedBoxes();
        control::CallRecorder::instance()->clear();
        return dialog;
    }

    static Zelk::VESA::s_DMTSchemaData timing(int width, int height)
    {
        Zelk::VESA::s_DMTSchemaData t;
        EXPECT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(width, height), 60.0f, t));
        return t;
    }

    std::vector<Model::Output*> m_outputs;
};

int auxLimit(const std::shared_ptr<Model::Device>& device)
{
    Tarvik::DeviceControler c(device);
    using OT = Model::Output::OutputType;
    using CT = Model::ConnectorType;
    return c.getOutputInterfaceCount(OT(1), CT(0), true) + c.getOutputInterfaceCount(OT(1), CT(23), false)
           + c.getOutputInterfaceCount(OT(1), CT(22), false);
}

} // namespace

// Opened over the main window, the dialog lies wholly inside the screen's available area,
// its title bar included, whatever the main window's size.
TEST_F(NewScreenEdges, theDialogOpensInsideTheScreensAvailableArea)
{
    window()->show();
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    settle();
    const QScreen* screen = window()->screen();
    ASSERT_TRUE(screen);
    const QRect area = screen->availableGeometry();
    EXPECT_TRUE(area.contains(dialog->frameGeometry())) << "dialog at " << dialog->frameGeometry().x() << ","
                                                        << dialog->frameGeometry().y() << " "
                                                        << dialog->frameGeometry().width() << "x"
                                                        << dialog->frameGeometry().height();
    const QRect title(dialog->titleBar()->mapToGlobal(QPoint()), dialog->titleBar()->size());
    EXPECT_TRUE(area.contains(title));
    EXPECT_TRUE(dialog->titleBar()->isVisible());

    // The screen as the user sees it: the main window with the dialog over it.
    QImage shot(area.size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    QPainter painter(&shot);
    painter.drawPixmap(window()->frameGeometry().topLeft() - area.topLeft(), window()->grab());
    painter.drawPixmap(dialog->frameGeometry().topLeft() - area.topLeft(), dialog->grab());
    painter.end();
    shot.save(tiventest::testOutputFile(QStringLiteral("destination"), QStringLiteral("newscreen_on_screen.png")));
}

// The strip holds more tiles than it shows; its arrows are the way on: the lower one
// scrolls until the last tile is in sight, the upper one back to the first.
TEST_F(NewScreenEdges, theStripsArrowsScrollThroughEveryTile)
{
    window()->show();
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->outputTiles().isEmpty(); }, 5000));
    settle();
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    for (QToolButton* b : dialog->findChildren<QToolButton*>()) {
        if (b->property("arrowOrangeTop").toBool())
            up = b;
        if (b->property("arrowOrangeDown").toBool())
            down = b;
    }
    ASSERT_TRUE(up && down);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : dialog->outputFrame()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical)
            bar = b;
    ASSERT_TRUE(bar);
    ASSERT_GT(bar->maximum(), 0) << "the demo device has more outputs than the strip shows";
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    for (int i = 0; i < 50 && down->isEnabled(); ++i)
        down->click();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(up->isEnabled());
    QWidget* last = dialog->outputTiles().last();
    const QRect shown(last->mapTo(dialog->outputFrame(), QPoint()), last->size());
    EXPECT_TRUE(dialog->outputFrame()->rect().contains(shown));
    savePicture(dialog, QStringLiteral("newscreen_strip_end.png"));
    for (int i = 0; i < 50 && up->isEnabled(); ++i)
        up->click();
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_TRUE(down->isEnabled());
}

// Where the area holds the dialog it keeps its size and only moves in; a larger dialog is
// cut to the area.
TEST(FitIntoArea, movesInsideAndCutsOnlyWhatTheAreaCannotHold)
{
    using Destination::Internal::FenwaldParts::fitInto;
    const struct
    {
        const char* name;
        QRect wanted, area, expected;
    } rows[] = {
        {"inside stays", {100, 100, 1000, 730}, {0, 0, 1920, 1080}, {100, 100, 1000, 730}},
        {"above the top", {130, -15, 1000, 730}, {0, 0, 1920, 1080}, {130, 0, 1000, 730}},
        {"past the right and bottom", {1500, 600, 1000, 730}, {0, 0, 1920, 1080}, {920, 350, 1000, 730}},
        {"left of a panel", {-40, 100, 1000, 730}, {60, 30, 1860, 1050}, {60, 100, 1000, 730}},
        {"second screen", {1800, 200, 1000, 730}, {1920, 0, 1280, 1024}, {1920, 200, 1000, 730}},
        {"exactly the area", {5, 5, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {"taller and wider", {130, -15, 1000, 730}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {"only taller", {130, -15, 500, 730}, {0, 0, 800, 600}, {130, 0, 500, 600}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(fitInto(r.wanted, r.area), r.expected) << r.name;
    }
}

// Without AUX screens on the device the kind row is hidden; with the AUX screens at their
// limit only the regular kind stays selectable.
TEST_F(NewScreenEdges, theKindRowFollowsTheDevicesAuxSupportAndItsAuxLimit)
{
    m_device->deviceConfig().auxScreenSupported = false;
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->regularRadio()->isHidden());
    EXPECT_TRUE(dialog->auxRadio()->isHidden());
    EXPECT_EQ(dialog->screenType(), 0);

    m_device->deviceConfig().auxScreenSupported = true;
    const int limit = auxLimit(m_device);
    ASSERT_GT(limit, 0);
    const struct
    {
        int auxScreens;
        bool auxOffered;
    } cases[] = {{0, true}, {limit - 1, true}, {limit, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.auxScreens);
        while (int(m_device->getAuxScreens().size()) < c.auxScreens) {
            ASSERT_TRUE(m_device->addAuxScreen());
        }
        dialog = open();
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->regularRadio()->isHidden());
        EXPECT_FALSE(dialog->auxRadio()->isHidden());
        EXPECT_TRUE(dialog->regularRadio()->isChecked());
        EXPECT_TRUE(dialog->regularRadio()->isEnabled());
        EXPECT_EQ(dialog->auxRadio()->isEnabled(), c.auxOffered);
        EXPECT_EQ(dialog->screenType(), 0);
    }
}

// Escape and Enter neither cancel nor confirm: the placed outputs and the device stay.
TEST_F(NewScreenEdges, escapeAndEnterKeepTheDialogOpen)
{
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_GE(m_outputs.size(), 1u);
    ASSERT_TRUE(dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(dialog, key);
        EXPECT_TRUE(dialog->isVisible()) << key;
    }
    EXPECT_EQ(dialog->placedOutputs().size(), 1u);
    EXPECT_TRUE(m_device->getScreens().empty());
}

// A name of blanks only is replaced by the proposed one without a message; the screen is
// made under that name. With no output placed the hub selects no output, and says so.
TEST_F(NewScreenEdges, aBlankNameFallsBackToTheProposedOneSilently)
{
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    const QString proposed = dialog->nameEdit()->text();
    ASSERT_FALSE(proposed.trimmed().isEmpty());
    auto* hub = Model::object_brige::instance();
    ASSERT_GE(m_outputs.size(), 1u);
    hub->clearOutputList(false);
    hub->appendSelectedOutput(m_device->findOutput(m_outputs[0]->getName()));
    dialog->nameEdit()->setText(QStringLiteral("   "));
    QSignalSpy selectionChanged(hub, &Model::object_brige::signal_selectedOutputsChanged);
    dialog->accept();
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    const auto screen = m_device->findScreen(proposed);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getOutputs().isEmpty());
    EXPECT_EQ(screen->getGrid(), qMakePair(1, 1));
    EXPECT_EQ(hub->activeScreen(), screen);
    EXPECT_TRUE(hub->selectedOutputs().empty());
    // The pages that showed the old selection hear that it is gone.
    EXPECT_GE(selectionChanged.count(), 1);
}

// Only cells inside the grid take an output: every side of the border is checked.
TEST_F(NewScreenEdges, onlyCellsInsideTheGridTakeAnOutput)
{
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_GE(m_outputs.size(), 1u);
    dialog->setGrid(2, 2);
    ASSERT_EQ(dialog->rows(), 2);
    ASSERT_EQ(dialog->columns(), 2);
    const QString name = m_outputs[0]->getName();
    const struct
    {
        int row;
        int column;
        bool taken;
    } cases[] = {{0, 0, true}, {1, 1, true}, {2, 0, false}, {0, 2, false}, {-1, 0, false}, {0, -1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(dialog->canPlace(name, c.row, c.column), c.taken) << c.row << "," << c.column;
    }
    // A refused drop says so and places nothing.
    for (const auto& c : cases)
        if (!c.taken) {
            EXPECT_FALSE(dialog->placeOutput(name, c.row, c.column)) << c.row << "," << c.column;
        }
    EXPECT_FALSE(dialog->placeOutput(QStringLiteral("no such output"), 0, 0));
    EXPECT_TRUE(dialog->placedOutputs().empty());
    EXPECT_TRUE(dialog->previewItem()->getChildItems().isEmpty());
}

// The first placed output sets the timing of later drops. When it is replaced, the second
// one takes that role; a sole output replaced leaves the newcomer's timing as it is.
TEST_F(NewScreenEdges, replacingTheFirstOutputHandsTheTimingOnToTheSecond)
{
    ASSERT_GE(m_outputs.size(), 4u);
    const auto hd = timing(1280, 720);
    const auto xga = timing(1024, 768);
    const auto sxga = timing(1280, 1024);
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);

    // A sole output replaced: nothing to match, nothing sent.
    m_outputs[0]->setFrameTiming(hd);
    m_outputs[1]->setFrameTiming(xga);
    ASSERT_TRUE(dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    control::CallRecorder::instance()->clear();
    ASSERT_TRUE(dialog->placeOutput(m_outputs[1]->getName(), 0, 0));
    ASSERT_EQ(dialog->placedOutputs().size(), 1u);
    EXPECT_EQ(dialog->placedOutputs().front().output.get(), m_outputs[1]);
    EXPECT_EQ(m_outputs[1]->getFrameTiming(), xga);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    dialog->reject();

    dialog = open();
    ASSERT_TRUE(dialog);
    dialog->setGrid(1, 2);
    m_outputs[0]->setFrameTiming(hd);
    m_outputs[1]->setFrameTiming(hd);
    m_outputs[2]->setFrameTiming(xga);
    ASSERT_TRUE(dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    ASSERT_TRUE(dialog->placeOutput(m_outputs[1]->getName(), 0, 1));
    // The second output's timing changes on the device meanwhile.
    m_outputs[1]->setFrameTiming(sxga);
    ASSERT_TRUE(dialog->placeOutput(m_outputs[2]->getName(), 0, 0));
    ASSERT_EQ(dialog->placedOutputs().size(), 2u);
    EXPECT_EQ(dialog->placedOutputs()[0].output.get(), m_outputs[1]);
    EXPECT_EQ(dialog->placedOutputs()[1].output.get(), m_outputs[2]);
    EXPECT_EQ(m_outputs[2]->getFrameTiming(), sxga);
}

// The dialog watches its preview's view without taking its events: the view lays out
// its drawing area when it is shown and resized.
TEST_F(NewScreenEdges, thePreviewViewStillGetsItsOwnEvents)
{
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    settle();
    FenwaldView* view = dialog->view();
    ASSERT_TRUE(view->isVisible());
    const QRect inside = view->contentsRect();
    EXPECT_GT(view->viewport()->width(), inside.width() / 2);
    EXPECT_GT(view->viewport()->height(), inside.height() / 2);
    savePicture(dialog, QStringLiteral("newscreen_empty.png"));
}

// With the device gone from the hub while the dialog is open, a tile dragged over the
// preview is refused and its drop places nothing.
TEST_F(NewScreenEdges, withoutAnActiveDeviceDragsAreRefused)
{
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_GE(m_outputs.size(), 1u);
    const QString name = m_outputs[0]->getName();
    const QPointF cell = dialog->cellCentre(0, 0);
    ASSERT_TRUE(dialog->slot_outputDragMove(name, cell));
    auto* hub = Model::object_brige::instance();
    hub->setActiveDevice(std::shared_ptr<Model::Device>());
    EXPECT_FALSE(dialog->slot_outputDragEnter(name));
    EXPECT_FALSE(dialog->slot_outputDragMove(name, cell));
    dialog->slot_outputDropped(name, cell);
    hub->setActiveDevice(m_device);
    EXPECT_TRUE(dialog->placedOutputs().empty());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// An output dropped and taken off again keeps its z-order entry when the grid changes
// while nothing is placed, and gets it written on confirm.
TEST_F(NewScreenEdges, aGridChangeWithNothingPlacedKeepsTheZOrderHistory)
{
    CreateScreenWidget* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_GE(m_outputs.size(), 1u);
    Model::Output* o = m_outputs[0];
    o->setZOrder(5);
    dialog->setGrid(1, 2);
    dialog->nameEdit()->setText(QStringLiteral("History"));
    ASSERT_TRUE(dialog->placeOutput(o->getName(), 0, 1));
    dialog->removePlacedOutput(Model::weak_ROutput(m_device->findOutput(o->getName())));
    dialog->setGrid(1, 1);
    ASSERT_EQ(dialog->touchedOutputs().size(), 1u);
    EXPECT_EQ(dialog->touchedOutputs().front().output.get(), o);
    dialog->accept();
    ASSERT_NE(m_device->findScreen(QStringLiteral("History")), nullptr);
    EXPECT_EQ(o->getZOrder(), 0);
}
