/*
 * Fills operation reports whose time stamps share one process-wide clock, so they can be compared.
 */
#include "reports.h"

#include <QElapsedTimer>

namespace control {
namespace detail {

ControlStruct::ST_OperationRes makeReport(int operation, int result, int error)
{
    // The first call starts it, even with threads racing, so stamps count from the first report.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    ControlStruct::ST_OperationRes res;
    res.m_nOperType = operation;
    res.m_nResType = result;
    res.m_nErrorCode = error;
    res.m_nCurClock = clock.elapsed();
    return res;
}

} // namespace detail
} // namespace control
