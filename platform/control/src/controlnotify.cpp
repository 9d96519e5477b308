/*
 * One notifier object for the process, built at first use.
 */
#include <control/controlnotify.h>

#include <model/device.h>

ControlNotify* ControlNotify::instance()
{
    static ControlNotify notify;
    return &notify;
}
