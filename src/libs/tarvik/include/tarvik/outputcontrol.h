#pragma once
// The controller around one output: general data, colour, timing, mix and SDI type and
// DVI options, sent to the device first and written into the model after it accepted.

#include <tarvik/dvioptcontrol.h>
#include <tarvik/tarvik_global.h>

#include <model/output.h>
#include <publicfiles/parameter.h>

#include <QImage>
#include <QObject>
#include <QRect>

#include <map>
#include <vector>

namespace Tarvik {

using OutputParameters = std::map<Model::Output::ParameterType, any>;

class TARVIK_EXPORT OutputControl : public QObject
{
    Q_OBJECT
public:
    explicit OutputControl(Model::Output* output);
    ~OutputControl() override;

    bool updateGeneralData(const OutputParameters& map);
    static bool updateGeneralData(const std::vector<Model::Output*>& outputs, const OutputParameters& map);
    bool updateColorData(const OutputParameters& map);
    static bool updateColorData(const std::vector<Model::Output*>& outputs, const OutputParameters& map);
    bool updateGernalProperty(const OutputParameters& map);
    bool updateFrameTimingData(const OutputParameters& map);
    bool updateDviConnector(const std::map<DVIOptControl::ParameterType, any>& map);
    bool updateFullDatail();
    bool readFullDetail(const OutputParameters& map);
    QRect getOutpoutActiveRect() const;
    bool containsVPU() const;

private:
    bool hasDevice() const;
    bool send(const OutputParameters& map);
    static bool sendBatch(const std::vector<Model::Output*>& outputs, const OutputParameters& map);
    bool updateGeneralDataHelper(const OutputParameters& map, const QImage& customImage);
    bool updateColorDataHelper(const OutputParameters& map);

    Model::Output* m_pOutput;
};

} // namespace Tarvik
