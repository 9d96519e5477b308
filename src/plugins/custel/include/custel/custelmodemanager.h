#pragma once
// The settings section: its child modes (settings pages) and their manager.

#include <kestrin/ikestrinmode.h>
#include <kestrin/kestrinmodemanager.h>

#include <QtGlobal>

#if defined(CUSTEL_LIBRARY)
#define CUSTEL_EXPORT Q_DECL_EXPORT
#else
#define CUSTEL_EXPORT Q_DECL_IMPORT
#endif

namespace Custel {

class CUSTEL_EXPORT ICustelMode : public Kestrin::IKestrinMode
{
    Q_OBJECT
public:
    explicit ICustelMode(QObject* parent = nullptr);
};

class CUSTEL_EXPORT CustelModeManager : public Kestrin::KestrinModeManager
{
    Q_OBJECT
public:
    explicit CustelModeManager(QObject* parent = nullptr);
    ~CustelModeManager() override;
    static CustelModeManager* instance();
};

} // namespace Custel
