#pragma once
// The child modes of one section in bar order (ascending priority, a new child before
// those of equal priority) and the switch between them. currentModeChanged is emitted
// synchronously on the GUI thread once the previous child allowed the switch and the
// device tool bar follows the new child; a refusal shows a "Tips" box and emits nothing.

#include <kestrin/kestrin_global.h>

#include <zelkutils/id.h>

#include <QObject>
#include <QVector>

namespace Kestrin {

class IKestrinMode;
namespace Internal {
class KestrinBar;
}

class KESTRIN_EXPORT KestrinModeManager : public QObject
{
    Q_OBJECT
public:
    // The bar is put into the object pool under barId, as a navigation page.
    explicit KestrinModeManager(Zelk::Utils::Id barId, QObject* parent = nullptr);
    ~KestrinModeManager() override;

    virtual Zelk::Utils::Id currentMode() const;
    virtual IKestrinMode* findMode(Zelk::Utils::Id id) const;
    virtual QVector<Zelk::Utils::Id> modes() const;
    virtual void addMode(IKestrinMode* mode);
    virtual void removeMode(IKestrinMode* mode);
    virtual void activateMode(Zelk::Utils::Id id);
    // After a language change: every child re-translates and its bar button takes the
    // child's new name and tool tip.
    void retranslateUi();

    Zelk::Utils::Id barId() const { return m_barId; }
    Internal::KestrinBar* bar() const { return m_bar; }

signals:
    void currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

private:
    Zelk::Utils::Id m_barId;
    QVector<IKestrinMode*> m_modes;
    IKestrinMode* m_current = nullptr;
    Internal::KestrinBar* m_bar = nullptr;
};

} // namespace Kestrin
