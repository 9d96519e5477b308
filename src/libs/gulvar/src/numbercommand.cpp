/*
 * Turns console keys into standard Qt key presses and releases. A table gives each console key its
 * Qt key code and text; keyPressed emits the press signal on CommandManager and lights the key
 * green, and keyReleased emits the release and turns the light off. A key outside the table
 * returns false, with no signal and no light change.
 */
#include <gulvar/numbercommand.h>

#include <gulvar/commandmanager.h>
#include <gulvar/led.h>

#include <QApplication>
#include <QDebug>
#include <QWidget>

#include <map>

namespace Gulvar {

namespace {

struct StandardKey
{
    unsigned qtKey;
    QString text;
};

// Built on the first call and shared by later ones, so no strings are created at program start.
const std::map<unsigned, StandardKey>& table()
{
    static const std::map<unsigned, StandardKey> keys = {
        {113, {Qt::Key_Enter, QString(QChar(13))}},
        {114, {Qt::Key_Backspace, QString(QChar(8))}},
        {115, {Qt::Key_0, QStringLiteral("0")}},
        // The arrow keys press and release the same key, so the focus widget sees a pair.
        {116, {Qt::Key_Down, QString()}},
        {118, {Qt::Key_Up, QString()}},
        {119, {Qt::Key_7, QStringLiteral("7")}},
        {129, {Qt::Key_9, QStringLiteral("9")}},
        {130, {Qt::Key_8, QStringLiteral("8")}},
        {131, {Qt::Key_5, QStringLiteral("5")}},
        {132, {Qt::Key_6, QStringLiteral("6")}},
        {133, {Qt::Key_1, QStringLiteral("1")}},
        {134, {Qt::Key_4, QStringLiteral("4")}},
        {135, {Qt::Key_3, QStringLiteral("3")}},
        {136, {Qt::Key_2, QStringLiteral("2")}},
    };
    return keys;
}

void logObject(const char* what, QObject* object)
{
    // A null object, such as when no modal widget is open, logs nothing. The three values are
    // filled in one pass, so a "%1" inside an object name stays as it is.
    if (object)
        qDebug().noquote() << QStringLiteral("Has %1, objectname is %2, classname is %3")
                                  .arg(QLatin1String(what), object->objectName(),
                                       QLatin1String(object->metaObject()->className()));
}

} // namespace

QString NumberCommand::entry()
{
    return QStringLiteral("NumberCommand");
}

// When this returns false, qtKey and text keep the caller's values. Key 115, for instance, gives
// Qt::Key_0 and "0".
bool NumberCommand::standardKey(unsigned key, unsigned& qtKey, QString& text)
{
    auto it = table().find(key);
    if (it == table().end())
        return false;
    qtKey = it->second.qtKey;
    text = it->second.text;
    return true;
}

bool NumberCommand::keyPressed(unsigned key, unsigned)
{
    // The widget queries belong to QApplication. With a plain core application, or none, the cast
    // gives null and the logging is skipped.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        logObject("activeModalWidget", QApplication::activeModalWidget());
        logObject("activeWindow", QApplication::activeWindow());
        logObject("focusWidget", QApplication::focusWidget());
        logObject("focusObject", QGuiApplication::focusObject());
    }
    unsigned qtKey = 0;
    QString text;
    if (!standardKey(key, qtKey, text))
        return false;
    emit CommandManager::instance()->signalStandardKeyPressed(qtKey, text);
    LED::setLedGreen(key, false, false);
    return true;
}

bool NumberCommand::keyReleased(unsigned key, unsigned)
{
    unsigned qtKey = 0;
    QString text;
    if (!standardKey(key, qtKey, text))
        return false;
    emit CommandManager::instance()->signalStandardKeyReleased(qtKey);
    LED::turnOffLed(key, false);
    return true;
}

} // namespace Gulvar
