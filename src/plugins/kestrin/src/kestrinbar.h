#pragma once
// The navigation bar of a section: one checkable button per child mode with the child's
// icons; a click activates the child.

#include <korvowidgets/inavigationsubwidget.h>
#include <korvowidgets/textbesideicon.h>

#include <kestrin/kestrin_global.h>

#include <QVector>

class QButtonGroup;
class QVBoxLayout;

namespace Kestrin {

class IKestrinMode;
class KestrinModeManager;

namespace Internal {

class KESTRIN_EXPORT KestrinBar : public Korvo::Widgets::INavigationSubWidget
{
    Q_OBJECT
public:
    KestrinBar(Zelk::Utils::Id id, KestrinModeManager* manager);

    void insertMode(int index, IKestrinMode* mode);
    void removeMode(int index);
    void setCurrent(int index);
    // The button's text and tool tip from its mode.
    void updateMode(int index, IKestrinMode* mode);
    int count() const { return m_buttons.size(); }
    Korvo::Widgets::TextBesideIcon* button(int index) const { return m_buttons.value(index); }

private:
    KestrinModeManager* m_manager;
    QVBoxLayout* m_layout;
    QButtonGroup* m_group;
    QVector<Korvo::Widgets::TextBesideIcon*> m_buttons;
};

} // namespace Internal
} // namespace Kestrin
