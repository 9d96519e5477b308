#pragma once
// A window listing the plug-ins that failed to load, with their error texts.

#include <zelkextensionsystem/extensionsystem_global.h>

#include <QDialog>

namespace Zelk::ExtensionSystem {

class EXTENSIONSYSTEM_EXPORT PluginErrorOverview : public QDialog
{
    Q_OBJECT
public:
    explicit PluginErrorOverview(QWidget *parent = nullptr);
};

} // namespace Zelk::ExtensionSystem
