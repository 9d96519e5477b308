#pragma once
// The JSON of the single objects of the device description, for the device's own
// reading and writing.

#include <model/device.h>

#include <QJsonObject>
#include <QString>

namespace Model {

namespace Json {
class In;
}

namespace Internal {

const QString k(const char* name);
CapacityMode toCapacity(const Json::In& v);
QJsonObject inputToJson(const Input& in);
void inputFromJson(Input& in, const Json::In& o, const Device& device);
QJsonObject outputToJson(const Output& out);
void outputFromJson(Output& out, const Json::In& o, const Device& device);
QJsonObject layerToJson(const Layer& l);
void layerFromJson(Layer& l, const Json::In& o, const Device* device);
QJsonObject screenBaseToJson(const ScreenBase& s);
void screenBaseFromJson(ScreenBase& s, const Json::In& o, const Device& device);
int materialKey(const weak_materail& m);
QJsonObject auxScreenToJson(const AuxScreen& s);
void auxScreenFromJson(AuxScreen& s, const Json::In& o, const Device& device);
QJsonObject materialToJson(const Materail& m);
void materialFromJson(Materail& m, const Json::In& o);
QJsonObject presetToJson(const Preset& p);
void presetFromJson(Preset& p, const Json::In& o, const Device& device);
QJsonObject mvrToJson(const MVR& mvr);
void mvrFromJson(MVR& mvr, const Json::In& o, const Device& device);

} // namespace Internal
} // namespace Model
