#pragma once
// Groups device operations into one transaction of the device-operation library:
// open it, issue the operations, then execute or cancel the group. The state lives in
// the library; this facade keeps none.

#include <tarvik/tarvik_global.h>

#include <QString>

namespace Tarvik {

class TARVIK_EXPORT ModelTransaction
{
public:
    ModelTransaction() = default;
    ModelTransaction(const ModelTransaction&) = default;
    ModelTransaction& operator=(const ModelTransaction&) { return *this; }
    ModelTransaction& operator=(ModelTransaction&&) noexcept { return *this; }

    static void openTransaction();
    static bool isOpenTransaction();
    // On false the library's reason is in error.
    static bool execTransaction(QString& error);
    static void cancelTransaction();
};

} // namespace Tarvik
