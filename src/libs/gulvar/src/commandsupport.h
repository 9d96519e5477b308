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
#include <QPair>
#include <QVariant>

#include <publicfiles/parameter.h>
#include <tarvik/modeldatacheck.h>

#include <map>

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

// While a device read is copied into the model, the objects that go and come back are the
// device's own as it holds them: the commands' updates of bindings and lamps that follow
// them are not sent (nor written), so a read that finds what the model holds sends nothing.
inline bool takingInDeviceRead()
{
    return ModelDataCheck::isMerging();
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

// Takes out of an update the lamp colour and the key binding that the object already
// holds. The commands restate every lamp of their keys on each refresh, and each entry
// that reaches a controller is a synchronous round trip to the device; unchanged lamps
// and bindings are therefore not sent. Every other key of the map is left as it is.
// True when something is left to send.
template<class Object>
bool dropUnchangedLamp(const Object& object, std::map<typename Object::ParameterType, any>& map)
{
    const auto colour = map.find(Object::LedColor);
    if (colour != map.end() && colour->second.template cast<Model::QzLedColor>() == object.getLedColor())
        map.erase(colour);
    const auto binding = map.find(Object::KeyPageAdd);
    if (binding != map.end()
        && object.isBindKeyPad(binding->second.template cast<QPair<unsigned int, unsigned int>>()))
        map.erase(binding);
    return !map.empty();
}

// The commands' one way of updating an object's binding and lamp: what is left after
// dropUnchangedLamp goes to `send` (the object's controller), nothing during a device read.
// True when nothing needed sending or the controller took it.
template<class Object, class Send>
bool updateChanged(const Object& object, std::map<typename Object::ParameterType, any> map, Send&& send)
{
    if (takingInDeviceRead() || !dropUnchangedLamp(object, map))
        return true;
    return send(map);
}

} // namespace Internal
} // namespace Gulvar
