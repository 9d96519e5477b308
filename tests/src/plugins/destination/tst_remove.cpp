// Removing one screen from its card and deleting all screens, on the demo device.
#include "destinationfixture.h"

#include "fenwaldwidget.h"
#include "flickrscreenitem.h"

#include <control/callrecorder.h>
#include <gulvar/qzobject.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace ZW = Zelk::Widgets;
using Destination::Internal::FlickrScreenItem;

namespace {

// Compares shared pointers, so the match is by object identity, not by name. Gives null when the
// page has no card for the screen, which the closing test uses as proof that a card is gone.
// Callers dereferencing the result directly rely on the card being there.
FlickrScreenItem* entryOf(Destination::Internal::FenwaldWidget* page, const std::shared_ptr<Model::ScreenBase>& screen)
{
    for (FlickrScreenItem* e : page->screenItems())
        if (e->getScreen().lock() == screen)
            return e;
    return nullptr;
}

// Refuses the removal of the screens with these names; everything else is accepted.
void refuseRemovalOf(const QStringList& names)
{
    // The handler stays in the recorder singleton after this function returns, so it captures the
    // names by value. It remains in force until resetHandler(), which the tests using it call
    // right after the click.
    control::CallRecorder::instance()->setHandler([names](std::vector<control::CallRecord>& records, QString& error) {
        // A batch is refused as a whole at its first matching record. The name is taken as the
        // text between the first and second single quote of the identity: a'Other'b gives Other.
        // An identity without quotes gives an empty name.
        for (const auto& r : records) {
            if (r.api == control::Api::Remove && names.contains(r.object.identity.section('\'', 1, 1))) {
                error = QStringLiteral("refused");
                return false;
            }
        }
        return true;
    });
}

} // namespace

TEST_F(DestinationFixture, closingACardAsksThenRemovesTheScreenUnbindingItsMaterialsFirst)
{
    enterScreenMode();
    auto* page = centre();
    const auto screen = m_device->addScreen();
    screen->setName(QStringLiteral("Spare"));
    ZW::testing::clearRecordedBoxes();
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::No); });
    entryOf(page, screen)->closeButton()->click();
    // With nothing bound yet, the question names the screen itself. A screen that is in use gets
    // another text, checked in theRemovalQuestionNamesEveryUseOfTheScreen.
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text, "Are you sure to remove Spare?");
    const auto bkg = m_device->getBKGs().front();
    // The same material goes into two slots, preview background and program logo, so the removal
    // has two separate bindings to undo. Both are made before the recorder is cleared below and so
    // stay out of the checked calls.
    screen->bindBKG2PVW(bkg);
    screen->bindLogo2PGM(bkg);
    // Counted with the spare screen already on its card, so a successful removal must give before
    // - 1.
    const int before = page->screenItems().size();

    // Answering No removes nothing.
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::No); });
    ZW::testing::clearRecordedBoxes();
    entryOf(page, screen)->closeButton()->click();
    EXPECT_EQ(page->screenItems().size(), before);
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].title, "Remind");

    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
    control::CallRecorder::instance()->clear();
    entryOf(page, screen)->closeButton()->click();
    EXPECT_EQ(page->screenItems().size(), before - 1);
    // The local shared pointer keeps the removed screen alive, so this lookup and the address
    // comparisons below still refer to a valid, unique object.
    EXPECT_FALSE(entryOf(page, screen));
    EXPECT_EQ(page->screenConnections().size(), before - 1);
    // The PVW background and the PGM logo are unbound before the removal is sent;
    // nothing is sent for the screen after it.
    QStringList sent;
    // Sorts the calls that concern this screen. The removal is recognised by API and model class,
    // the rest by the object's address. The last branch keeps any other call to the screen as its
    // summary, so unexpected traffic raises the count and shows up in the failure message.
    for (const auto& call : control::CallRecorder::instance()->calls()) {
        if (call.api == control::Api::Remove && call.modelClass == "Model::Screen")
            sent << "remove";
        else if (call.object.address == screen.get() && call.hasKey(Model::Screen::UnbindPVWBKG))
            sent << "unbind PVW BKG";
        else if (call.object.address == screen.get() && call.hasKey(Model::Screen::UnbindPGMLogo))
            sent << "unbind PGM logo";
        else if (call.object.address == screen.get())
            sent << call.summary();
    }
    // Three entries with the removal last and both unbinds present leave the order of the two
    // unbinds open, but put both ahead of the removal.
    ASSERT_EQ(sent.size(), 3) << sent.join('|').toStdString();
    EXPECT_EQ(sent.last(), "remove");
    EXPECT_TRUE(sent.contains("unbind PVW BKG"));
    EXPECT_TRUE(sent.contains("unbind PGM logo"));
}

TEST_F(DestinationFixture, deleteAllWithTheSecondOfThreeFailingShowsOneBox)
{
    enterScreenMode();
    auto* page = centre();
    m_device->addScreen()->setName(QStringLiteral("Third"));
    ASSERT_EQ(m_device->getScreens().size(), 3u);
    // Read before the click: once the other two screens are gone, the refused one moves from index
    // 1 to index 0.
    const QString second = m_device->getScreens()[1]->getName();
    // Refusing the middle screen shows that deletion goes on after a failure, since the third
    // screen must still disappear.
    refuseRemovalOf({second});
    ZW::testing::clearRecordedBoxes();
    page->buttonClear()->click();
    control::CallRecorder::instance()->resetHandler();

    ASSERT_EQ(m_device->getScreens().size(), 1u);
    EXPECT_EQ(m_device->getScreens()[0]->getName(), second);
    EXPECT_TRUE(m_device->getAuxScreens().empty());
    EXPECT_EQ(page->screenItems().size(), 1);
    // No screen may stay active after a delete-all, even though one screen survived it.
    EXPECT_FALSE(Model::object_brige::instance()->getActiveScreen());
    // The recorded boxes also hold the confirmation question, so failures are counted by the start
    // of their text instead of by the total number of boxes.
    int reminders = 0;
    for (const auto& box : ZW::testing::recordedBoxes()) {
        if (box.text.startsWith("Fail to remove screen.")) {
            ++reminders;
            EXPECT_TRUE(box.text.contains(second)) << box.text.toStdString();
            EXPECT_EQ(box.title, "Remind");
        }
    }
    EXPECT_EQ(reminders, 1);
    // One question for all: the screens and the AUX screen are not asked about one by one.
    int questions = 0;
    for (const auto& box : ZW::testing::recordedBoxes())
        questions += box.text.contains("Are you sure") ? 1 : 0;
    EXPECT_EQ(questions, 1);
}

TEST_F(DestinationFixture, removingScreensResumesTheEchoReaderUnlessAKeptScreenIsStillTaking)
{
    enterScreenMode();
    auto* page = centre();
    auto* qz = QzObject::instance();
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
    // Closing one card leaves Other on the device without any refusal, while delete-all keeps it
    // just when its removal is refused. A kept screen in Take, TBar or Cut must leave the reader
    // off; one in ResourceOut must not, so being kept is not enough by itself.
    const struct
    {
        bool clearAll;
        int keptState; // state of a screen whose removal the device refuses (-1: none refused)
        bool readerOn;
    } cases[] = {{false, -1, true}, {false, Model::Screen::Take, false}, {true, -1, true},
                 {true, Model::Screen::TBar, false}, {true, Model::Screen::Cut, false},
                 {true, Model::Screen::ResourceOut, true}};
    for (const auto& c : cases) {
        // Earlier rows use screens up: closing a card leaves one of two, and an unrefused
        // delete-all leaves none. Topping up to two lets front() and back() below be different
        // screens.
        while (m_device->getScreens().size() < 2)
            m_device->addScreen();
        // As the new-screen dialog leaves it: a screen is the active one.
        Model::object_brige::instance()->setActivedScreen(m_device->getScreens().front());
        settle();
        ASSERT_TRUE(page->buttonClear()->isEnabled());
        ASSERT_GE(m_device->getScreens().size(), 2u);
        const auto target = m_device->getScreens().front();
        const auto other = m_device->getScreens().back();
        target->setName(QStringLiteral("Target"));
        other->setName(QStringLiteral("Other"));
        // A row with -1 puts Other in Idle, so no taking screen can hold the reader back.
        other->setState(c.keptState < 0 ? Model::Screen::Idle : c.keptState);
        if (c.clearAll && c.keptState >= 0)
            refuseRemovalOf({QStringLiteral("Other")});
        // The take that paused the reader is still what the page finds.
        qz->setPixmapReaderEnable(false);
        if (c.clearAll) {
            page->buttonClear()->click();
        } else {
            ASSERT_NE(entryOf(page, target), nullptr);
            entryOf(page, target)->closeButton()->click();
        }
        // Lifts the refusal before the next row, which may need to remove a screen named Other.
        control::CallRecorder::instance()->resetHandler();
        EXPECT_EQ(qz->getPixmapReaderEnable(), c.readerOn) << c.clearAll << " " << c.keptState;
        // A surviving Other can become the front screen, and so the target, of the next row, where
        // the target's state is not set. Going back to Idle keeps a Take or Cut from leaking into
        // that row. The shared pointer makes this call valid for a removed screen too.
        other->setState(Model::Screen::Idle);
    }
    // The reader switch and the automatic answer are shared state outside this test, so both are
    // put back.
    qz->setPixmapReaderEnable(true);
    ZW::testing::setAutoAnswer(nullptr);
}

// ---- what the removal question names ----------------------------------------------------

#include <model/auxlayer.h>
#include <model/mvr.h>
#include <model/mvritem.h>

// Closing a card asks with the uses of the screen named in order, a comma between two of
// them, and names a single use alone; answering No sends nothing.
TEST_F(DestinationFixture, theRemovalQuestionNamesEveryUseOfTheScreen)
{
    enterScreenMode();
    auto* page = centre();
    const auto first = m_device->getScreens().front();
    const auto aux = m_device->getAuxScreens().front();
    // A screen without layers that the multiviewer and the AUX screen both show.
    const auto spare = m_device->addScreen();
    settle();
    // The rows run in order and build on each other: a row changes just what differs from the
    // state the previous one left, so reordering them breaks the expected texts. The lambdas run
    // inside the loop, not while the table is built.
    const struct
    {
        const char* setUp;
        std::shared_ptr<Model::ScreenBase> screen;
        std::function<void()> use;
        QString text;
    } cases[] = {
        {"layer and MVR", first,
         [&] {
             // Points all AUX layers at an input, so the AUX screen no longer uses the first
             // screen and its layers and the multiviewer remain as uses.
             for (const auto& layer : aux->getLayers())
                 layer->setLayerSourceRefrence(m_device->findInput(3));
         },
         "Screeen is used in Layer,MVR. Are you sure to delete it?"},
        {"layer and AUX layer", first,
         [&] {
             // One AUX layer showing the screen is enough for the AUX use, and disabling the
             // multiviewer takes MVR out of the question.
             aux->getLayers().back()->setLayerSourceRefrence(first, Model::AuxLayer::ScreenPGMSource);
             m_device->setMVREnabled(false);
         },
         "Screeen is used in Layer,AUX Layer. Are you sure to delete it?"},
        {"MVR and AUX layer", spare,
         [&] {
             // Turns the multiviewer back on after the previous row. Moving the last AUX layer to
             // the spare screen also ends its use of the first one.
             m_device->setMVREnabled(true);
             m_device->getMVR1()->add()->setPtr(spare, Model::MVRItem::PGMWindow);
             aux->getLayers().back()->setLayerSourceRefrence(spare, Model::AuxLayer::ScreenPGMSource);
         },
         "Screeen is used in MVR,AUX Layer. Are you sure to delete it?"},
        {"MVR alone", spare,
         [&] { aux->getLayers().back()->setLayerSourceRefrence(m_device->findInput(3)); },
         "Screeen is used in MVR. Are you sure to delete it?"},
        {"AUX layer alone", spare,
         [&] {
             // The spare screen's window is still in the multiviewer, but a disabled multiviewer
             // does not count as a use.
             aux->getLayers().back()->setLayerSourceRefrence(spare, Model::AuxLayer::ScreenPGMSource);
             m_device->setMVREnabled(false);
         },
         "Screeen is used in AUX Layer. Are you sure to delete it?"},
        {"the AUX screen with layers", aux, [] {}, "Screeen is used in AUX Layer. Are you sure to delete it?"},
    };
    ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::No); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setUp);
        c.use();
        ZW::testing::clearRecordedBoxes();
        // Cleared after c.use(), so that calls caused by the set-up are not mistaken for calls
        // sent by the declined removal.
        control::CallRecorder::instance()->clear();
        FlickrScreenItem* entry = entryOf(page, c.screen);
        ASSERT_NE(entry, nullptr);
        entry->closeButton()->click();
        ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
        EXPECT_EQ(ZW::testing::recordedBoxes()[0].text, c.text);
        EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
        EXPECT_TRUE(entryOf(page, c.screen));
    }
    savePicture(window(), QStringLiteral("centre-removal-declined.png"));
    ZW::testing::setAutoAnswer(nullptr);
}

// A screen that is gone by the time its contents are to be cleared is neither asked about
// nor cleared.
TEST_F(DestinationFixture, aScreenGoneBeforeItsClearingIsNotCleared)
{
    enterScreenMode();
    auto* page = centre();
    // A weak pointer that never had an owner locks to null just as an expired one does, so it
    // stands for a screen that is already gone.
    const std::weak_ptr<Model::ScreenBase> gone;
    ZW::testing::clearRecordedBoxes();
    control::CallRecorder::instance()->clear();
    EXPECT_FALSE(page->clearScreenContents(gone, true));
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

// ---- the add button's screen limits ------------------------------------------------------

#include "createscreenwidget.h"

#include <model/connector.h>
#include <tarvik/devicecontroler.h>

#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>

namespace {

// Adds up three interface counts taken from the device as it is now, so it has to be called after
// a test has changed output or connector types.
int auxAllowed(const std::shared_ptr<Model::Device>& device)
{
    Tarvik::DeviceControler c(device);
    using OT = Model::Output::OutputType;
    using CT = Model::ConnectorType;
    return c.getOutputInterfaceCount(OT(1), CT(0), true) + c.getOutputInterfaceCount(OT(1), CT(23), false)
           + c.getOutputInterfaceCount(OT(1), CT(22), false);
}

// Works on the device directly, not through the page's buttons. It leaves exactly the given number
// of regular screens and no AUX screens, so a test needing AUX screens adds them afterwards.
void fillScreens(const std::shared_ptr<Model::Device>& device, int regular)
{
    for (const auto& s : device->getScreens())
        device->removeScreen(s);
    for (const auto& s : device->getAuxScreens())
        device->removeAuxScreen(s);
    for (int i = 0; i < regular; ++i)
        device->addScreen();
}

} // namespace

TEST_F(DestinationFixture, theAddButtonOpensTheDialogOnlyWhileTheDeviceHasRoom)
{
    enterScreenMode();
    auto* page = centre();
    const int regularMax =
        Tarvik::DeviceControler(m_device).getOutputInterfaceCount(Model::Output::OutputType(0), Model::ConnectorType(0), false);
    ASSERT_GT(regularMax, 0);
    // One AUX output on an AUX DVI connector allows one AUX screen.
    for (const auto& o : m_device->getOutputs())
        if (o.get() && o->getOutputType() == Model::Output::AuxOutput && !o->getConnectors().isEmpty()) {
            // Changes just the first suitable output and stops. The check after the loop makes
            // sure this gave room for an AUX screen, which the rows with AUX support rely on.
            o->getConnectors().first()->setType(Model::ConnectorType(23));
            break;
        }
    ASSERT_GT(auxAllowed(m_device), 0);
    const QString full = "This operation can not be completed because the current number of additional screens is "
                         "greater than the maximum number of screens.";
    // Room of either kind is enough: the dialog stays shut only in the first row, where the
    // regular screens are full and AUX screens are unsupported. The last row opens a dialog, which
    // the second-press check after the loop needs.
    const struct {
        int regular;
        bool aux;
        bool opens;
    } cases[] = {{regularMax, false, false}, {regularMax, true, true}, {regularMax - 1, false, true},
                 {regularMax - 1, true, true}};
    for (const auto& c : cases) {
        fillScreens(m_device, c.regular);
        m_device->deviceConfig().auxScreenSupported = c.aux;
        // A dialog left from an earlier row would make the check for an open dialog succeed
        // without a new one. This relies on createDialog() giving null once the dialog is deleted.
        if (page->createDialog())
            delete page->createDialog();
        ZW::testing::clearRecordedBoxes();
        // The slot is called by name through the meta-object, so a renamed slot still compiles and
        // shows up only at run time. Page and test share a thread, so the call is direct and its
        // result can be checked at once.
        QMetaObject::invokeMethod(page, "slot_addClicked", Q_ARG(bool, true));
        EXPECT_EQ(page->createDialog() != nullptr, c.opens) << c.regular << c.aux;
        if (c.opens) {
            EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
            // At the regular maximum the dialog offers AUX screens only.
            EXPECT_EQ(page->createDialog()->screenType(), c.regular == regularMax ? 1 : 0);
            EXPECT_EQ(page->createDialog()->regularRadio()->isEnabled(), c.regular < regularMax);
        } else {
            ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
            EXPECT_EQ(ZW::testing::recordedBoxes()[0].title, "Remind");
            EXPECT_EQ(ZW::testing::recordedBoxes()[0].text, full);
        }
    }
    // A second press keeps one dialog: the first goes.
    QPointer<Destination::Internal::CreateScreenWidget> first = page->createDialog();
    ASSERT_FALSE(first.isNull());
    QMetaObject::invokeMethod(page, "slot_addClicked", Q_ARG(bool, true));
    // Deletion requested with deleteLater() waits for the event loop. Delivering the deferred
    // deletes here lets the QPointer turn null before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(page->createDialog(), nullptr);
}

// With the regular screens full, every AUX output on an AUX DVI connector is room for one
// more AUX screen, beside the fixed AUX interface.
TEST_F(DestinationFixture, everyAuxOutputOnAnAuxDviConnectorIsRoomForAnAuxScreen)
{
    enterScreenMode();
    auto* page = centre();
    Tarvik::DeviceControler control(m_device);
    const int regularMax = control.getOutputInterfaceCount(Model::Output::OutputType(0), Model::ConnectorType(0), false);
    const int fixed = control.getOutputInterfaceCount(Model::Output::AuxOutput, Model::ConnectorType(0), true);
    // More AUX DVI outputs than fixed AUX interfaces: a regular output is turned into one.
    int dvi = 0;
    // AUX outputs with a connector are all taken; other outputs are converted only while dvi <=
    // fixed. With fixed = 1 and outputs regular, regular, AUX, the two regular ones raise dvi to 2
    // and the AUX one to 3.
    for (const auto& o : m_device->getOutputs())
        if (o.get() && !o->getConnectors().isEmpty()
            && (o->getOutputType() == Model::Output::AuxOutput || dvi <= fixed)) {
            o->setOutputType(Model::Output::AuxOutput);
            o->getConnectors().first()->setType(Model::ConnectorType(23));
            ++dvi;
        }
    ASSERT_GT(dvi, fixed);
    const int limit = auxAllowed(m_device);
    // Ties the helper's sum to the outputs just set up: one fixed interface and three converted
    // outputs must give a limit of 4.
    ASSERT_EQ(limit, fixed + dvi);
    fillScreens(m_device, regularMax);
    m_device->deviceConfig().auxScreenSupported = true;
    // Tests both sides of the boundary. With a limit of 4, three AUX screens still let the dialog
    // open and a fourth closes it, as the regular screens are already full.
    for (const auto& c : {std::make_pair(limit - 1, true), std::make_pair(limit, false)}) {
        // Starts from the empty AUX list left by fillScreens() and carries over between rows, so
        // the second row adds a single screen.
        while (int(m_device->getAuxScreens().size()) < c.first)
            ASSERT_TRUE(m_device->addAuxScreen());
        if (page->createDialog())
            delete page->createDialog();
        ZW::testing::clearRecordedBoxes();
        QMetaObject::invokeMethod(page, "slot_addClicked", Q_ARG(bool, true));
        EXPECT_EQ(page->createDialog() != nullptr, c.second) << c.first;
        EXPECT_EQ(ZW::testing::recordedBoxes().size(), c.second ? 0 : 1) << c.first;
    }
}
