/*
 * Fans preset keys out to one built-in KorvoPresetCommand and to the registered PresetCommand
 * objects, and merges their items into one view of the pad. Presses and releases reach the
 * registered commands first and the built-in one last, and the combined result is false if one of
 * them fails. Holding key 104 for three seconds clears the preset data, through a timer that the
 * press arms and the release cancels. The page and key stored in the built-in command on release
 * decide which key updateList marks green.
 */
#include <gulvar/mixpresetcommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>
#include <gulvar/korvopresetcommand.h>

#include <korvoutils/stringutils.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <algorithm>

namespace Gulvar {

struct MixPresetCommand::Private
{
    std::unique_ptr<KorvoPresetCommand> builtIn;
    // Owning raw pointers, deleted in the destructor body; builtIn goes after them, when Private
    // itself is destroyed.
    QList<PresetCommand*> registered;
};

namespace {

using Internal::hub;
using Internal::manager;
using Internal::tr_;

// Qt requires that moveToThread is called from the thread the object lives in, and that the object
// has no parent. Without an application object the thread stays as it is.
void moveToAppThread(QObject* object)
{
    if (QCoreApplication::instance())
        object->moveToThread(QCoreApplication::instance()->thread());
}

// The result points into the given list, so that list must outlive it unchanged. The first match
// wins, and null means nothing is bound at that page and key.
const Model::ECCommandItem* firstBound(const QList<Model::ECCommandItem>& items, const QPair<unsigned, unsigned>& at)
{
    for (const Model::ECCommandItem& item : items) {
        if (item.isBindKeyPad(at))
            return &item;
    }
    return nullptr;
}

bool isPresetKey(unsigned key)
{
    return std::find(PresetCommand::Keys.begin(), PresetCommand::Keys.end(), key) != PresetCommand::Keys.end();
}

} // namespace

MixPresetCommand::MixPresetCommand()
    : d(std::make_unique<Private>())
{
    d->builtIn = std::make_unique<KorvoPresetCommand>();
    moveToAppThread(d->builtIn.get());
    d->builtIn->setPresetModelLED(PresetModeNone);
}

MixPresetCommand::~MixPresetCommand()
{
    qDeleteAll(d->registered);
}

KorvoPresetCommand* MixPresetCommand::builtIn() const
{
    return d->builtIn.get();
}

QString MixPresetCommand::entry()
{
    return QStringLiteral("MixPresetCommand");
}

bool MixPresetCommand::keyPressed(unsigned key, unsigned page)
{
    if (Internal::keysBlocked()) {
        qDebug() << "return false";
        return false;
    }
    auto* manager = CommandManager::instance();
    if (key == 104) {
        // A press that arrives while a hold is pending replaces it: only one hold
        // timer may ever be armed.
        if (m_holdTimerId >= 0)
            manager->cancelTimer(unsigned(m_holdTimerId));
        // The callback captures this, so the object must live until the timer has fired or been
        // cancelled.
        m_holdTimerId = int(manager->timer([this] { slot_TimerOut(); }, 3000));
    }
    // Every command learns the new selection before the first of them handles the press.
    for (PresetCommand* command : d->registered)
        command->updateSelectedPreset(key, page);
    d->builtIn->updateSelectedPreset(key, page);
    bool result = true;
    // The call stands to the left of &&, so a false from one command does not keep the key from
    // the next. False followed by true still ends as false.
    for (PresetCommand* command : d->registered)
        result = command->keyPressed(key, page) && result;
    result = d->builtIn->keyPressed(key, page) && result;
    if (key == 103)
        manager->updateKeyPad(this, true);
    return result;
}

bool MixPresetCommand::keyReleased(unsigned key, unsigned page)
{
    if (Internal::keysBlocked()) {
        qDebug() << "return false";
        return false;
    }
    qDebug() << "MixPresetCommand::keyReleased";
    auto* manager = CommandManager::instance();
    // -1 matches no pad key, so after 103 or 97 no key is marked green, while a released preset
    // key becomes the marked one.
    if (key == 103 || key == 97)
        d->builtIn->setCurPageAndKey(int(page), -1);
    else if (isPresetKey(key))
        d->builtIn->setCurPageAndKey(int(page), int(key));
    // A release within three seconds calls the clear off. Once the timer has fired the id is -1,
    // and there is nothing to cancel.
    if (key == 104 && m_holdTimerId >= 0) {
        manager->cancelTimer(unsigned(m_holdTimerId));
        m_holdTimerId = -1;
    }
    bool result = true;
    for (PresetCommand* command : d->registered) {
        result = command->keyReleased(key, page) && result;
        qDebug() << "other keyRelease end";
    }
    result = d->builtIn->keyReleased(key, page) && result;
    qDebug() << "korvo keyRelease end";
    if (key != 99 && key != 100)
        manager->updateKeyPad(this, true);
    return result;
}

void MixPresetCommand::slot_TimerOut()
{
    // Reset before the early return, so that the release that follows does not cancel an id that
    // is already spent.
    m_holdTimerId = -1;
    auto* manager = CommandManager::instance();
    if (manager->getVirtualConsoleMode())
        return;
    for (PresetCommand* command : d->registered)
        command->clearAllPresetData();
    d->builtIn->clearAllPresetData();
    manager->updateKeyPad(QStringLiteral("MixPresetCommand"), true);
}

void MixPresetCommand::createConnections()
{
    d->builtIn->createConnections();
    for (PresetCommand* command : d->registered)
        command->createConnections();
}

void MixPresetCommand::pageUp()
{
    d->builtIn->pageUp();
    for (PresetCommand* command : d->registered)
        command->pageUp();
}

void MixPresetCommand::pageDown()
{
    d->builtIn->pageDown();
    for (PresetCommand* command : d->registered)
        command->pageDown();
}

std::pair<unsigned, unsigned> MixPresetCommand::pageKeys()
{
    return d->builtIn->pageKeys();
}

// The command with the most pages sets the limit: 4 built-in pages and 6 registered ones give 6.
unsigned MixPresetCommand::maxPage()
{
    unsigned pages = d->builtIn->maxPage();
    for (PresetCommand* command : d->registered)
        pages = std::max(pages, command->maxPage());
    return pages;
}

QList<unsigned> MixPresetCommand::keyPadLists()
{
    return d->builtIn->keyPadLists();
}

void MixPresetCommand::retranslateUi()
{
    d->builtIn->retranslateUi();
    for (PresetCommand* command : d->registered)
        command->retranslateUi();
}

// Takes ownership, as the destructor deletes the command, so the caller must not delete it and may
// register a pointer only once. Null is ignored.
void MixPresetCommand::registerPresetCommand(PresetCommand* command)
{
    if (!command)
        return;
    moveToAppThread(command);
    d->registered.append(command);
}

void MixPresetCommand::setSelectPreset()
{
    for (PresetCommand* command : d->registered)
        command->setSelectPreset();
}

// Returns one item for each of the 32 entries in PresetCommand::Keys, in that order, for the
// current page. A key with nothing bound still gets a default item, which keeps positions in the
// list aligned with Keys.
QList<Model::ECCommandItem> MixPresetCommand::updateList()
{
    const unsigned p = unsigned(CommandManager::instance()->page(entry()));
    const QList<Model::ECCommandItem> main = d->builtIn->updateList();
    QList<QList<Model::ECCommandItem>> others;
    for (PresetCommand* command : d->registered)
        others << command->updateList();
    const QPair<int, int> current = d->builtIn->getCurPageAndKey();

    QList<Model::ECCommandItem> result;
    for (key_e k : PresetCommand::Keys) {
        const QPair<unsigned, unsigned> at(p, k);
        QString text;
        bool blink = false;
        const Model::ECCommandItem* m = firstBound(main, at);
        if (m) {
            text = m->getOledText();
            blink = m->isLedBlink();
        }
        bool found = false;
        Model::QzLedColor colour = Model::Led_Yellow;
        for (const auto& list : others) {
            const Model::ECCommandItem* item = firstBound(list, at);
            if (!item)
                continue;
            // Texts are joined with the built-in one first, so "A" and "B" give "A/B". While the
            // text so far is empty, the new one replaces it and no leading slash appears.
            text = text.isEmpty() ? item->getOledText() : text + "/" + item->getOledText();
            blink = blink || item->isLedBlink();
            // If several registered commands bind the same key, the last one's colour stays.
            colour = item->getLedColor();
            found = true;
        }
        Model::ECCommandItem merged;
        if (m || found) {
            merged.setOledText(Korvo::Utils::StringUtils::formatFixBitString(text, 15));
            merged.setECKeyPageNo(at);
            merged.setIsLedBlink(blink);
            // Purple marks a key bound by both sides and yellow one bound by the built-in command
            // alone; otherwise the registered colour is used. The green set below overrides all
            // three.
            merged.setLedColor(m && found ? Model::Led_Purple : (m ? Model::Led_Yellow : colour));
            if (current.first == int(p) && current.second == int(k))
                merged.setLedColor(Model::Led_Green);
        }
        result << merged;
    }
    return result;
}

} // namespace Gulvar
