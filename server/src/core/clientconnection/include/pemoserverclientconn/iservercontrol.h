#pragma once

// The part of the server facade that a client's exit request uses: stopping every
// component of the server (the facade tells the clients first).

#include "pemoserverclientconn_global.h"

class PEMOSERVERCLIENTCONN_EXPORT IServerControl
{
public:
    virtual ~IServerControl();
    virtual void stopServer() = 0;
};
