#pragma once
// The top-level mode of a section: a tab with the navigation bar of its child modes.
// While the tab is current the bar shows in the navigation frame; the property pop-up,
// the leave check and the echo-video refresh go to the current child.

#include <kestrin/kestrin_global.h>

#include <coreplugin/imode.h>

#include <functional>

namespace Kestrin {

class IKestrinMode;
class KestrinModeManager;

class KESTRIN_EXPORT KestrinSectionMode : public Core::IMode
{
    Q_OBJECT
public:
    KestrinSectionMode(KestrinModeManager* manager, QObject* parent = nullptr);

    KestrinModeManager* sectionManager() const { return m_manager; }
    // Whether a current section activates its first child when none is current.
    void setActivateFirstChild(bool on) { m_activateFirstChild = on; }

    // The tab's text, asked again at every language change (a tr() call of the section's
    // plug-in).
    void setTitle(std::function<QString()> title);
    // Re-translates the title, the children and their bar.
    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;
    void updateInputVideo() override;
    bool toggleEnable(QString& reason) override;
    bool findChild(Zelk::Utils::Id id) override;
    void setActivedChildMode(Zelk::Utils::Id id) override;
    Zelk::Utils::Id activedChildMode() override;

    // Called with the core mode manager's change: shows the bar when this mode is current.
    void coreModeChanged(Zelk::Utils::Id mode, Zelk::Utils::Id oldMode);

private:
    IKestrinMode* currentChild() const;

    KestrinModeManager* m_manager;
    std::function<QString()> m_title;
    bool m_activateFirstChild = false;
};

} // namespace Kestrin
