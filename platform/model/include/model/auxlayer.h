/*
 * Holds one layer's settings together with weak references to its source. The inline setters pass
 * through change, which emits signal_ModelChanged when a field takes a new value. The source is
 * described by a type, an id and the references, which have separate setters. The parent screen is
 * held weakly too, so a layer does not keep its screen alive.
 */
#pragma once
// A layer of an AUX screen: it shows an input, or a screen's PGM or PVW bus.

#include <model/input.h>
#include <model/pgm.h>
#include <model/pvw.h>

#include <publicfiles/any.h>

#include <QObject>
#include <QRect>

#include <memory>

namespace Model {

class AuxScreen;
class Screen;

class MODEL_EXPORT AuxLayer : public QObject, public std::enable_shared_from_this<AuxLayer>
{
    Q_OBJECT
public:
    enum SceneType { NoScene = 0, PGMScene = 1, PVWScene = 2 };
    enum SourceType { InputSource = 0, ScreenPGMSource = 1, ScreenPVWSource = 2 };
    // The numbers have gaps and list PVW before PGM, the reverse of SourceType, so one enum cannot
    // be turned into the other by adding an offset.
    enum ParameterType { CreateLayer = 0, Name = 3, SourceInput = 6, SourceScreenPVW = 7, SourceScreenPGM = 8 };

    explicit AuxLayer(QObject* parent = nullptr);
    // QObject cannot be copied, so both copy operations have to be written by hand; a new field in
    // Data must be covered by them.
    AuxLayer(const AuxLayer& other);
    AuxLayer& operator=(const AuxLayer& other);
    ~AuxLayer() override;

    // Null once the screen is gone or when no parent was set, so callers must test the result.
    std::shared_ptr<AuxScreen> getParent() const { return m_parent.lock(); }
    void setParent(const std::weak_ptr<AuxScreen>& screen) { m_parent = screen; }
    uchar getKeyNo() const { return d.keyNo; }
    void setKeyNo(uchar keyNo) { change(d.keyNo, keyNo); }
    QString getName() const { return d.name; }
    void setName(const QString& name);
    SceneType getSceneType() const { return d.scene; }
    void setSceneType(SceneType scene) { change(d.scene, scene); }
    QRect getWindowRect() const { return d.windowRect; }
    void setWindowRect(const QRect& rect) { change(d.windowRect, rect); }

    SourceType getSourceType() const { return d.sourceType; }
    // Changes the type alone: the id and the stored references keep their values.
    void setSourceType(SourceType type) { change(d.sourceType, type); }
    uchar getSourceId() const { return d.sourceId; }
    void setSourceId(uchar id) { change(d.sourceId, id); }
    void setLayerSourceRefrence(const weak_RInput& input);
    void setLayerSourceRefrence(const std::shared_ptr<Screen>& screen, SourceType type);
    // Holds a weak_RInput, weak_RPGM or weak_RPVW by the source type; empty when none.
    any getLayerSourceRefrence() const;
    Input* getInputSource() const { return d.input.data(); }
    PGM* getPGMSource() const { return d.pgm.data(); }
    PVW* getPVWSource() const { return d.pvw.data(); }
    std::shared_ptr<Screen> getSourceScreen() const;

    // Resets source, name, rectangle and scene.
    void clear();
    // Valid rectangle, a living source and a key below 255.
    bool checkData() const;

signals:
    void signal_ModelChanged();
    void signal_layerSourceChanged();
    void signal_layerNameChanged();

private:
    // Both arguments must have exactly the same type, or T cannot be deduced.
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }
    void sourceChanged();

    struct Data
    {
        // 255 means that no key has been set, which checkData does not accept.
        uchar keyNo = 255;
        QString name;
        SceneType scene = NoScene;
        QRect windowRect;
        SourceType sourceType = InputSource;
        uchar sourceId = 255;
        weak_RInput input;
        weak_RPGM pgm;
        weak_RPVW pvw;
    };
    Data d;
    // Kept outside Data, apart from the layer's own settings.
    std::weak_ptr<AuxScreen> m_parent;
};

} // namespace Model

// These stand outside the namespace because the macro specialises a Qt template at global scope;
// they let the types travel in a QVariant.
Q_DECLARE_METATYPE(Model::AuxLayer::ParameterType)
Q_DECLARE_METATYPE(std::shared_ptr<Model::AuxLayer>)
Q_DECLARE_METATYPE(std::weak_ptr<Model::AuxLayer>)
