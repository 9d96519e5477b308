#pragma once
// Console binding of a screen, layer, input or preset: the (page, key) pairs of the
// console keys bound to it, the key LED colour and blink flag and the OLED text.

#include <model/modelenums.h>
#include <model/serailizable.h>

#include <QList>
#include <QPair>
#include <QString>

namespace Model {

class MODEL_EXPORT ECCommandItem : public Serailizable
{
public:
    enum ParameterType { KeyPadList = 0 };

    ECCommandItem() = default;
    ECCommandItem(const ECCommandItem&) = default;
    ECCommandItem& operator=(const ECCommandItem&) = default;
    ~ECCommandItem() override;

    void setECKeyPageNo(const QPair<unsigned int, unsigned int>& pageKey);
    void resetECKeyPageNo(const QPair<unsigned int, unsigned int>& pageKey);
    void clearECKeyPageNo();
    QList<QPair<unsigned int, unsigned int>> getECKeyPageList() const { return m_keyPages; }
    bool isBindKeyPad() const { return !m_keyPages.isEmpty(); }
    bool isBindKeyPad(const QPair<unsigned int, unsigned int>& pageKey) const { return m_keyPages.contains(pageKey); }

    void setIsLedBlink(bool blink) { m_ledBlink = blink; }
    bool isLedBlink() const { return m_ledBlink; }
    void setLedColor(QzLedColor color) { m_ledColor = color; }
    QzLedColor getLedColor() const { return m_ledColor; }
    void setOledText(const QString& text) { m_oledText = text; }
    virtual QString getOledText() const { return m_oledText; }

    QJsonObject serailize() const override;
    void unserailize(const QJsonObject& object) override;

protected:
    // Called after a binding, the blink flag or the colour changed.
    virtual void commandItemChanged() {}

private:
    QList<QPair<unsigned int, unsigned int>> m_keyPages;
    bool m_ledBlink = false;
    QzLedColor m_ledColor = Led_White;
    QString m_oledText;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::ECCommandItem::ParameterType)
