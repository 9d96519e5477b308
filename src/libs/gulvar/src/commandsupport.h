#pragma once
// What the console commands share: the checks made before a key acts (no modal widget
// open, the application property "Strell" not set), the translation context of their
// texts, the manager and the model hub.

#include <gulvar/commandmanager.h>

#include <model/eccommanditem.h>
#include <model/objectbrige.h>

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QVariant>

namespace Gulvar {
namespace Internal {

inline bool modalWidgetOpen()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::activeModalWidget();
}

inline bool strellSet()
{
    return QCoreApplication::instance() && QCoreApplication::instance()->property("Strell").toBool();
}

inline bool keysBlocked()
{
    return modalWidgetOpen() || strellSet();
}

inline QString tr_(const char* text)
{
    return QCoreApplication::translate("Model", text);
}

inline CommandManager* manager()
{
    return CommandManager::instance();
}

inline Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

template<class Keys>
QList<unsigned> keyList(const Keys& keys)
{
    QList<unsigned> list;
    for (unsigned key : keys)
        list << key;
    return list;
}

// A copy of each object's command item labelled with the object's own OLED text.
template<class Objects>
QList<Model::ECCommandItem> labelledItems(const Objects& objects)
{
    QList<Model::ECCommandItem> items;
    for (const auto& object : objects) {
        if (!object)
            continue;
        Model::ECCommandItem item = *object;
        item.setOledText(object->getOledText());
        items << item;
    }
    return items;
}

} // namespace Internal
} // namespace Gulvar
