#pragma once
// Every class of the data model; prefer the single headers in library code.

#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/input.h>
#include <model/layer.h>
#include <model/layervideomanager.h>
#include <model/materail.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/preset.h>
#include <model/screen.h>
#include <model/serailizer.h>
#include <model/slot.h>
