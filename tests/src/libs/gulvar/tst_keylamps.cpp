#include "consolefixture.h"

#include <freshprocess.h>

using namespace gulvartest;
using TivenTest::ConsoleDouble;
using TivenTest::inFreshProcess;

// A refresh lights each key of the current page in the colour of its first item, an unlit (white)
// item leaves its key dark, and a key without an item goes dark.
TEST(ConsoleKeyPad, EachKeyShowsTheColourOfItsItem)
{
    inFreshProcess([] {
        ConsoleDouble console;
        QTemporaryDir dir;
        startConsoleLayer(console.port(), dir);
        auto* manager = Gulvar::CommandManager::instance();
        const struct
        {
            unsigned key;
            Model::QzLedColor colour;
        } cases[] = {{17, Model::Led_Red},    {18, Model::Led_Green}, {19, Model::Led_Blue},
                     {20, Model::Led_Yellow}, {21, Model::Led_White}, {22, Model::Led_Purple}};
        QList<unsigned> keys{23};
        QList<Model::ECCommandItem> items;
        for (const auto& c : cases) {
            keys << c.key;
            Model::ECCommandItem item;
            item.setECKeyPageNo(qMakePair(0u, c.key));
            item.setLedColor(c.colour);
            items << item;
        }
        // A second item bound to a key that already has one gives way to the first.
        Model::ECCommandItem later;
        later.setECKeyPageNo(qMakePair(0u, cases[0].key));
        later.setLedColor(Model::Led_Blue);
        items << later;
        // Key 23 was lit before and has no item now.
        LED::setLedRed(23, false, false);
        manager->regsiter(new RecordingCommand("colours", {83, 84}, 2, keys, items));
        manager->updateKeyPad(QStringLiteral("colours"), true);
        for (const auto& c : cases)
            EXPECT_EQ(LED::getLedColor(c.key), c.colour) << c.key;
        EXPECT_EQ(LED::getLedColor(23), Model::Led_White);
    });
}
