// A library with the plug-in interface id whose object is no IPlugin.
#include <QObject>

class NotAnIPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Tiven.Test.ExtensionSystem" FILE "../plugins/errors/notiplugin.json")
};

#include "notiplugin.moc"
