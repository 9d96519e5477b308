#include <model/connector.h>
#include <model/input.h>

#include <cmath>

namespace Model {

InputProperty::InputProperty(QObject* parent) : IOProperty(parent) {}

InputProperty::~InputProperty() = default;

Input::Input(QObject* parent) : InputProperty(parent) {}

Input::~Input() = default;

QSize Input::getActualFrameRate() const
{
    for (const auto& c : getConnectors())
        if (c && c->isActived())
            return c->getActualFrameRate();
    return getFrameRate();
}

float Input::getActualRefreshRate() const
{
    for (const auto& c : getConnectors())
        if (c && c->isActived())
            return c->getActualRefreshRate();
    return getRefreshRate();
}

QSize Input::getActualConnectorFrameRate() const
{
    const auto connectors = getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return QSize();
    return connectors.first()->getActualFrameRate();
}

QRect Input::getRealAvailableRect() const
{
    const QSize size = getActualFrameRate();
    return QRect(0, 0, size.width(), size.height());
}

void Input::setLiveCaptureImage(const QImage& image)
{
    m_liveCapture = image;
    emit signal_ModelChanged();
}

bool Input::isAllowSetEDID() const
{
    const auto connectors = getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return true;
    switch (connectors.first()->getType()) {
    case CT_CVBS:
    case CT_YPbPr:
    case CT_USB:
    case CT_EXP:
        return false;
    default:
        return true;
    }
}

QRect Input::calcInterceptRatio(const QRect& crop, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QRect();
    // Position and size in 1/10000 of the picture, from the crop's outer edges, so that the
    // whole picture is 10000 x 10000 and scaling back gives the crop again.
    const auto scale = [](int v, int total) { return int(std::lround(double(v) * 10000.0 / total)); };
    const int left = scale(crop.x(), size.width());
    const int top = scale(crop.y(), size.height());
    return QRect(left, top, scale(crop.x() + crop.width(), size.width()) - left,
                 scale(crop.y() + crop.height(), size.height()) - top);
}

void Input::setMattingType(MattingParamer::EnMattingType type)
{
    MattingParamer p = m_matting;
    p.type = type;
    setMattingParam(p);
}

void Input::setMattingPos(const QPoint& pos)
{
    MattingParamer p = m_matting;
    p.pickX = pos.x();
    p.pickY = pos.y();
    setMattingParam(p);
}

QString Input::getOledText() const
{
    const QString text = ECCommandItem::getOledText();
    return text.isEmpty() ? getName() : text;
}

} // namespace Model

namespace Model {

void Input::updateFromConnectors()
{
    static const MixType byCount[] = {Mix1x1, Mix1x1, Mix2x1, Mix3x1, Mix4x1};
    const int n = getConnectors().size();
    if (n >= 1 && n <= 4)
        setMixType(byCount[n]);
    emit signal_stateChanged(isActive());
    emit signal_ModelChanged();
}

} // namespace Model
