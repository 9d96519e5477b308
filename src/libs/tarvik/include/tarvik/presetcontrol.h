#pragma once
// The controller of one stored preset: whether it can be recalled on its device, the
// recall into PVW, PGM and AUX screens, changes of its stored information and console
// key binding, and the byte record of a preset that a device stores.

#include <tarvik/tarvik_global.h>

#include <model/auxscreen.h>
#include <model/device.h>
#include <model/preset.h>
#include <model/screen.h>
#include <publicfiles/parameter.h>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace Tarvik {

using PresetParameters = std::map<Model::Preset::ParameterType, any>;

class TARVIK_EXPORT PresetControl : public QObject
{
    Q_OBJECT
public:
    enum PresetMsgType { PresetValid = 0, PresetPartlyInvalid = 1, PresetInvalid = 2 };

    explicit PresetControl(std::shared_ptr<Model::Preset> preset);
    ~PresetControl() override;

    // Validation against the preset's device; each writes its reason into `message`.
    bool checkIsGeneralPreset() const;
    bool checkIsAuxPreset() const;
    bool validGeneralPreset(QString& message);
    bool validAuxPreset(QString& message);
    PresetMsgType validPreset(QString& message);
    bool checkSource(QString& message);
    bool validPresetResources(QString& message);

    // Recall.
    bool presetScreenTbar();
    bool presetScreenValidSelect(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                 std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens);
    bool presetAppendSelectedScreen(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                    std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens);
    bool applyGeneralPVWPresetToDevice();
    bool applyGeneralPGMPresetToDevice();
    bool applyAuxPresetToDevice();

    // Sends the change and writes it after acceptance; keys 3 and 4 recall the preset.
    bool updatePresetInfo(const PresetParameters& map);

    // Console keys: index 1..32 to key code, four pages.
    static std::map<int, int> getKeyPandMap();
    static std::shared_ptr<Model::Preset> getKeyValue(int keyCode, int page);
    // The first free key code from `page` on, with its page; -1 (page unchanged) when
    // none is free or the page is not 0..3.
    static int getBindKeyPad(int& page);
    static void execSendPresetKeypads();

    // The byte record of a preset in its device's protocol. False, with `out` as it was,
    // when the preset or its device is gone, a record cannot be built or a count does
    // not fit its byte.
    static bool presetFullDetail2Binary(std::weak_ptr<Model::Preset> preset, QByteArray& out);
    static QByteArray getScreenByteArry(const Model::PresetScreenElement& element, std::weak_ptr<Model::Device> device,
                                        std::weak_ptr<Model::Preset> preset);
    static QByteArray getLayerByteArry(std::weak_ptr<Model::Layer> layer, const Model::PresetScreenElement& element,
                                       std::weak_ptr<Model::Device> device);
    static QByteArray getAuxScreenByteArry(const Model::PresetAuxScreenElement& element,
                                           std::weak_ptr<Model::Device> device, std::weak_ptr<Model::Preset> preset);
    static QByteArray getAuxLayerByteArry(std::weak_ptr<Model::AuxLayer> layer,
                                          const Model::PresetAuxScreenElement& element,
                                          std::weak_ptr<Model::Device> device);
    static bool updatePresetFullDetail(std::weak_ptr<Model::Preset> preset);
    static bool updatePresetFullDetail(std::vector<std::shared_ptr<Model::Preset>> presets);

protected:
    std::shared_ptr<Model::Screen> getSrceen(uchar keyNo) const;

private:
    std::shared_ptr<Model::Device> device() const;
    bool layerCountFits(bool toPGM) const;
    bool applyScreens(bool toPGM);
    static bool sendKeypads(Model::Device& device, QString& error);

    std::shared_ptr<Model::Preset> m_pPreset;
};

} // namespace Tarvik
