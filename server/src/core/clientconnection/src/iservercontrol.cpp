#include "pemoserverclientconn/iservercontrol.h"

IServerControl::~IServerControl() = default;
