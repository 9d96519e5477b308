#pragma once
// The interface of a console command: one group of console keys, their presses and
// releases, optional pages, and the command items bound to the keys of the current
// page. The command manager registers commands by entry name and refreshes their key
// LEDs and OLED labels from what they report.

#include <gulvar/gulvar_global.h>

#include <model/eccommanditem.h>

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

namespace Gulvar {

class GULVAR_EXPORT Command : public QObject
{
public:
    explicit Command(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~Command() override;

    // Registry name: the key map's "processor"; constant and unique.
    virtual QString entry() = 0;
    virtual bool keyPressed(unsigned key, unsigned page) = 0;
    // key is the press code (the release already folded).
    virtual bool keyReleased(unsigned key, unsigned page) = 0;
    // Called once at registration, on the GUI thread.
    virtual void createConnections() = 0;
    // Notifications after the manager changed the page.
    virtual void pageUp() {}
    virtual void pageDown() {}
    // (page-up key, page-down key); a zero member means no pages.
    virtual std::pair<unsigned, unsigned> pageKeys() { return {0, 0}; }
    virtual unsigned maxPage() { return 0; }
    virtual unsigned defaultOne() { return 1; }
    // The command items of the active device, searched for the item bound to (page, key).
    virtual QList<Model::ECCommandItem> updateList() { return {}; }
    // The keys whose LEDs and OLED labels the command owns.
    virtual QList<unsigned> keyPadLists() { return {}; }
    virtual void retranslateUi() {}
};

} // namespace Gulvar
