#include "layerlist.h"

#include <model/screen.h>

#include <QMetaEnum>

#include <algorithm>

namespace Model {

namespace {
const QByteArray kScreenKind = QByteArrayLiteral("Model::Screen");

using PGMList = std::vector<std::pair<std::shared_ptr<Layer>, uchar>>;

PGMList::iterator findOnPGM(PGMList& pgm, const std::shared_ptr<Layer>& layer)
{
    return std::find_if(pgm.begin(), pgm.end(), [&](const auto& p) { return p.first == layer; });
}
} // namespace

std::shared_ptr<Screen> PGM::parent() const
{
    return m_screen ? std::static_pointer_cast<Screen>(m_screen->weak_from_this().lock()) : std::shared_ptr<Screen>();
}

std::shared_ptr<Screen> PVW::parent() const
{
    return m_screen ? std::static_pointer_cast<Screen>(m_screen->weak_from_this().lock()) : std::shared_ptr<Screen>();
}

Screen::Screen(QObject* parent)
    : ScreenBase(parent), m_pgmBus(std::make_shared<PGM>(this)), m_pvwBus(std::make_shared<PVW>(this))
{
    m_outputKind = kScreenKind;
    Strell::Referable::registerOwner(m_pgmBus);
    Strell::Referable::registerOwner(m_pvwBus);
}

Screen::~Screen()
{
    for (weak_materail* m : {&m_pvwBKG, &m_pgmBKG, &m_pvwLogo, &m_pgmLogo})
        if (auto* counter = m->counter())
            counter->decrease(kScreenKind);
}

std::shared_ptr<Screen> Screen::self() const
{
    return std::static_pointer_cast<Screen>(std::const_pointer_cast<ScreenBase>(weak_from_this().lock()));
}

void Screen::setState(int state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit signal_stateChanged();
    emit signal_ModelChanged();
}

QString Screen::getStateString() const
{
    const char* key = QMetaEnum::fromType<state>().valueToKey(m_state);
    return key ? QString::fromLatin1(key) : QStringLiteral("N/A");
}

void Screen::setSwitchEffect(ScreenswitchEffect::Type type)
{
    ScreenswitchEffect e = m_effect;
    e.setType(type);
    setSwitchEffect(e);
}

void Screen::setSwitchTimeLine(ScreenswitchEffect::TimeLine timeLine)
{
    ScreenswitchEffect e = m_effect;
    e.setTimeLine(timeLine);
    setSwitchEffect(e);
}

void Screen::setSwitchSpeed(double speed)
{
    ScreenswitchEffect e = m_effect;
    e.setSpeed(speed);
    setSwitchEffect(e);
}

void Screen::setGrid(int rows, int cols)
{
    if (!assignIfChanged(m_grid, qMakePair(rows, cols)))
        return;
    emit signal_gridChanged();
    emit signal_ModelChanged();
}

void Screen::setFtbEnable(bool enable)
{
    if (!assignIfChanged(m_ftb, enable))
        return;
    emit signal_FTBEnableChanged();
    emit signal_ModelChanged();
}

void Screen::setPGMFrozen(bool frozen)
{
    if (!assignIfChanged(m_pgmFrozen, frozen))
        return;
    emit signal_PGMFrozenStatusChanged();
    emit signal_ModelChanged();
}

void Screen::setPGMEditEnable(bool enable)
{
    if (!assignIfChanged(m_pgmEdit, enable))
        return;
    emit signal_PGMEditEnableChanged();
    emit signal_ModelChanged();
}

QRect Screen::getScreenRealRect() const
{
    const QRect mosaic = getScreenMosaicRect();
    return QRect(0, 0, mosaic.width(), mosaic.height());
}

std::shared_ptr<Layer> Screen::adopt(const std::shared_ptr<Layer>& layer)
{
    layer->setParent(self());
    layer->setUniqueNo(m_nextUniqueNo++);
    layer->setSceneType(Layer::NoScene);
    m_layers.push_back(layer);
    emit signal_layerAdded();
    emit signal_ModelChanged();
    return layer;
}

std::shared_ptr<Layer> Screen::addLayer()
{
    return adopt(std::make_shared<Layer>());
}

std::shared_ptr<Layer> Screen::addLayer(const std::shared_ptr<Layer>& from)
{
    if (!from)
        return addLayer();
    return adopt(std::make_shared<Layer>(*from));
}

bool Screen::removeLayer(const std::shared_ptr<Layer>& layer)
{
    if (!Internal::eraseOne(m_layers, layer))
        return false;
    removeFromPVW(layer);
    removeFromPGM(layer);
    emit signal_layerRemoved();
    emit signal_ModelChanged();
    return true;
}

std::shared_ptr<Layer> Screen::findLayerByUniqueNo(uint uniqueNo) const
{
    for (const auto& l : m_layers)
        if (l->getUniqueNo() == uniqueNo)
            return l;
    return {};
}

void Screen::bind2PVW(const std::shared_ptr<Layer>& layer)
{
    if (!Internal::appendOnce(m_pvw, layer))
        return;
    layer->setSceneType(Layer::PVWScene);
    emit signal_PVWBind(layer);
    emit signal_ModelChanged();
}

bool Screen::removeFromPVW(const std::shared_ptr<Layer>& layer)
{
    if (!Internal::eraseOne(m_pvw, layer))
        return false;
    const bool onPGM = findOnPGM(m_pgm, layer) != m_pgm.end();
    if (!onPGM)
        layer->setSceneType(Layer::NoScene);
    emit signal_PVWRemoved(layer);
    emit signal_ModelChanged();
    return true;
}

std::shared_ptr<Layer> Screen::bind2PGM(const std::shared_ptr<Layer>& pgmLayer, const std::shared_ptr<Layer>& pvwSource)
{
    if (!pgmLayer)
        return pgmLayer;
    // A layer already on PGM keeps its one entry and its source.
    if (findOnPGM(m_pgm, pgmLayer) != m_pgm.end())
        return pgmLayer;
    const uchar sourceKey = pvwSource ? pvwSource->getKeyNo() : uchar(255);
    m_pgm.emplace_back(pgmLayer, sourceKey);
    pgmLayer->setSceneType(Layer::PGMScene);
    emit signal_PGMBind(pgmLayer, pvwSource);
    emit signal_ModelChanged();
    return pgmLayer;
}

bool Screen::removeFromPGM(const std::shared_ptr<Layer>& layer)
{
    const auto it = findOnPGM(m_pgm, layer);
    if (it == m_pgm.end())
        return false;
    m_pgm.erase(it);
    const bool onPVW = std::find(m_pvw.begin(), m_pvw.end(), layer) != m_pvw.end();
    if (layer && !onPVW)
        layer->setSceneType(Layer::NoScene);
    emit signal_PGMRemoved(layer);
    emit signal_ModelChanged();
    return true;
}

bool Screen::removeFromPGM(uchar keyNo)
{
    for (const auto& p : m_pgm)
        if (p.first && p.first->getKeyNo() == keyNo)
            return removeFromPGM(std::shared_ptr<Layer>(p.first));
    return false;
}

bool Screen::isExsitLayer(const QString& name, Layer::SceneType scene) const
{
    if (scene == Layer::PVWScene)
        return std::any_of(m_pvw.begin(), m_pvw.end(), [&](const auto& l) { return l->getName() == name; });
    if (scene == Layer::PGMScene)
        return std::any_of(m_pgm.begin(), m_pgm.end(), [&](const auto& p) { return p.first->getName() == name; });
    return std::any_of(m_layers.begin(), m_layers.end(), [&](const auto& l) { return l->getName() == name; });
}

void Screen::bindMaterial(weak_materail& slot, const weak_materail& material, bool background)
{
    if (slot == material)
        return;
    if (auto* counter = slot.counter())
        counter->decrease(kScreenKind);
    slot = material;
    if (auto* counter = slot.counter())
        counter->increase(kScreenKind);
    if (background)
        emit signal_BKGChanged();
    else
        emit signal_LogoChanged();
    emit signal_ModelChanged();
}

void Screen::setPVWLogoPos(const QPoint& pos)
{
    if (!assignIfChanged(m_pvwLogoPos, pos))
        return;
    emit signal_logoPosChanged();
    emit signal_ModelChanged();
}

void Screen::setPGMLogoPos(const QPoint& pos)
{
    if (!assignIfChanged(m_pgmLogoPos, pos))
        return;
    emit signal_logoPosChanged();
    emit signal_ModelChanged();
}

QRectF Screen::getMosaicRect(const weak_ROutput& output) const
{
    Output* out = output.data();
    if (!out)
        return QRectF();
    return QRectF(QPointF(out->getOrgPoint()), QSizeF(out->getFrameRate()));
}

void Screen::setLiveCaptureImage(const QImage& image, const QSize& size)
{
    m_capture = image;
    m_captureSize = size;
    emit signal_ModelChanged();
}

bool Screen::checkData() const
{
    if (getKeyNo() >= 255 || m_grid.first * m_grid.second < 0)
        return false;
    const auto me = self();
    return std::all_of(m_layers.begin(), m_layers.end(), [&](const auto& l) { return l && l->getParent() == me; });
}

} // namespace Model
