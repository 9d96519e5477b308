// Removing one screen from its card and deleting all screens, on the demo device.
#include "destinationfixture.h"

#include "fenwaldwidget.h"
#include "flickrscreenitem.h"

#include <control/callrecorder.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QToolButton>

#include <gtest/gtest.h>

namespace ZW = Zelk::Widgets;
using Destination::Internal::FlickrScreenItem;

namespace {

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
    control::CallRecorder::instance()->setHandler([names](std::vector<control::CallRecord>& records, QString& error) {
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
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text, "Are you sure to remove Spare?");
    const auto bkg = m_device->getBKGs().front();
    screen->bindBKG2PVW(bkg);
    screen->bindLogo2PGM(bkg);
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
    EXPECT_FALSE(entryOf(page, screen));
    EXPECT_EQ(page->screenConnections().size(), before - 1);
    // The PVW background and the PGM logo are unbound before the removal is sent;
    // nothing is sent for the screen after it.
    QStringList sent;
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
    const QString second = m_device->getScreens()[1]->getName();
    refuseRemovalOf({second});
    ZW::testing::clearRecordedBoxes();
    page->buttonClear()->click();
    control::CallRecorder::instance()->resetHandler();

    ASSERT_EQ(m_device->getScreens().size(), 1u);
    EXPECT_EQ(m_device->getScreens()[0]->getName(), second);
    EXPECT_TRUE(m_device->getAuxScreens().empty());
    EXPECT_EQ(page->screenItems().size(), 1);
    EXPECT_FALSE(Model::object_brige::instance()->getActiveScreen());
    int reminders = 0;
    for (const auto& box : ZW::testing::recordedBoxes()) {
        if (box.text.startsWith("Fail to remove screen.")) {
            ++reminders;
            EXPECT_TRUE(box.text.contains(second)) << box.text.toStdString();
            EXPECT_EQ(box.title, "Remind");
        }
    }
    EXPECT_EQ(reminders, 1);
}
