#include <model/eccommanditem.h>

#include <QJsonArray>

namespace Model {

Serailizable::~Serailizable() = default;

ECCommandItem::~ECCommandItem() = default;

void ECCommandItem::setECKeyPageNo(const QPair<unsigned int, unsigned int>& pageKey)
{
    if (m_keyPages.contains(pageKey))
        return;
    m_keyPages.append(pageKey);
    commandItemChanged();
}

void ECCommandItem::resetECKeyPageNo(const QPair<unsigned int, unsigned int>& pageKey)
{
    if (m_keyPages.removeAll(pageKey) > 0)
        commandItemChanged();
}

void ECCommandItem::clearECKeyPageNo()
{
    if (m_keyPages.isEmpty())
        return;
    m_keyPages.clear();
    commandItemChanged();
}

QJsonObject ECCommandItem::serailize() const
{
    QJsonArray pages;
    for (const auto& p : m_keyPages)
        pages.append(QJsonArray{double(p.first), double(p.second)});
    QJsonObject o;
    o.insert(QStringLiteral("keyPages"), pages);
    o.insert(QStringLiteral("ledBlink"), m_ledBlink);
    o.insert(QStringLiteral("ledColor"), int(m_ledColor));
    o.insert(QStringLiteral("oledText"), m_oledText);
    return o;
}

void ECCommandItem::unserailize(const QJsonObject& o)
{
    if (o.contains(QStringLiteral("keyPages"))) {
        m_keyPages.clear();
        for (const QJsonValue& v : o.value(QStringLiteral("keyPages")).toArray()) {
            const QJsonArray pair = v.toArray();
            if (pair.size() == 2)
                m_keyPages.append(qMakePair(unsigned(pair.at(0).toDouble()), unsigned(pair.at(1).toDouble())));
        }
    }
    if (o.contains(QStringLiteral("ledBlink")))
        m_ledBlink = o.value(QStringLiteral("ledBlink")).toBool();
    if (o.contains(QStringLiteral("ledColor")))
        m_ledColor = QzLedColor(o.value(QStringLiteral("ledColor")).toInt());
    if (o.contains(QStringLiteral("oledText")))
        m_oledText = o.value(QStringLiteral("oledText")).toString();
}

} // namespace Model
