#pragma once
// The controller of the multiviewer: its windows (adding, placing, checking, finding,
// removing and the consistency pass after a device refresh), its own properties, the
// labels of windows whose source was renamed, the selected-layer marking and the
// clamping of screen windows. Device first: the model changes after acceptance.

#include <tarvik/dvioptcontrol.h>
#include <tarvik/tarvik_global.h>

#include <model/mvr.h>
#include <model/screen.h>
#include <publicfiles/parameter.h>

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <map>
#include <memory>
#include <vector>

namespace Tarvik {

using MVRParameters = std::map<Model::MVR::ParameterType, any>;

class TARVIK_EXPORT MVRControl : public QObject
{
    Q_OBJECT
public:
    explicit MVRControl(std::weak_ptr<Model::MVR> mvr);
    ~MVRControl() override;

    // The canvas every window rectangle is placed on.
    static QRectF canvas() { return QRectF(0, 0, 1920, 1080); }

    // A window with a number another window holds is refused, and so is a source that a
    // window of the same type already shows: that is logged and nothing is sent.
    std::shared_ptr<Model::MVRItem> addItem(Model::weak_RInput& input, QRectF rect, bool unused, bool useKeyNo,
                                            unsigned int keyNo);
    std::shared_ptr<Model::MVRItem> addItem(std::weak_ptr<Model::Screen> screen, Model::MVRItem::Type type,
                                            QRectF rect, bool useKeyNo, unsigned int keyNo);

    // Sends the create of a window this multiviewer already holds, as the model has it
    // (a model copied onto a device); the window is returned, or empty when refused.
    std::shared_ptr<Model::MVRItem> createOnDevice(std::weak_ptr<Model::MVRItem> item);

    bool checkItemRect(QRectF rect, std::weak_ptr<Model::MVRItem> item, bool unused) const;
    bool isOverlapped(QRectF rect, std::weak_ptr<Model::MVRItem> item) const;
    QPointF getItemCenter(std::weak_ptr<Model::MVRItem> item) const;
    QPointF getItemHCenter(std::weak_ptr<Model::MVRItem> item) const;
    QPointF getItemVCenter(std::weak_ptr<Model::MVRItem> item) const;

    bool isExistenceInput(Model::weak_RInput& input) const;
    bool isExistenceScreen(std::weak_ptr<Model::ScreenBase> screen) const;
    bool isMvrItemExist(const QString& umd) const;

    bool removeItem(std::weak_ptr<Model::MVRItem> item);
    bool clear();
    void refreshModelInfo();

    bool updateGeneralData(const MVRParameters& map);
    // Needs key 9.
    bool updateColorData(const MVRParameters& map);
    bool updateFrameTimingData(const MVRParameters& map);
    bool updateDviConnector(const std::map<DVIOptControl::ParameterType, any>& map);
    bool updateMVRFullDatail();
    bool changeMvrUmd(Model::weak_RInput& input);
    bool changeMvrUmd(std::weak_ptr<Model::ScreenBase> screen);
    bool mvrScreenLayerSelect(std::shared_ptr<Model::Screen> screen, std::vector<std::shared_ptr<Model::Layer>> layers);
    bool clearMVRScreenLayerSelected();
    bool updateMvrScreenAoi(std::weak_ptr<Model::ScreenBase> screen);

    // The label rule: 1 to 32 of hyphen, white space, ASCII letters and digits,
    // underscore and CJK ideographs.
    static bool isValidLabel(const QString& text);

private:
    unsigned int getMVRItemNextKeyNo() const;
    std::shared_ptr<Model::MVRItem> findSameSource(Model::MVRItem::Type type, const any& source) const;
    std::shared_ptr<Model::MVRItem> createItem(const std::shared_ptr<Model::MVR>& mvr,
                                               const std::shared_ptr<Model::MVRItem>& item,
                                               const std::map<Model::MVRItem::ParameterType, any>& map, bool isNew);
    static std::map<Model::MVRItem::ParameterType, any> createMap(const Model::MVRItem& item);
    bool hasDevice() const;
    bool removeOne(const std::shared_ptr<Model::MVR>& mvr, const std::shared_ptr<Model::MVRItem>& item);

    std::weak_ptr<Model::MVR> m_pMVR;
};

} // namespace Tarvik
