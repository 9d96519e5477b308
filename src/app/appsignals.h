#pragma once

// SIGTERM and SIGINT end the desktop as quitting does: the event loop ends and the
// plug-ins shut down (the device server the window started ends with them), instead
// of the process dying on the spot.

class QObject;

// Installs the handlers; the signal is handed to the event loop of parent's thread
// through a socket pair, since nothing else may run inside a signal handler.
void quitOnTerminationSignals(QObject *parent);
