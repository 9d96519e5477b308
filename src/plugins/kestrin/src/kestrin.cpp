/*
 * Keeps a section's child modes in priority order, shows one button for each in a navigation bar,
 * and switches between them. A click on a button, or a core tab change reported to the section,
 * ends in KestrinModeManager::activateMode(), which asks the current child for leave, moves the
 * check mark and emits currentModeChanged. KestrinSectionMode stands for the whole section towards
 * the core and forwards the core's questions to the current child. The manager's list and the
 * bar's buttons share one index, so both must be changed together and in the same order.
 */
#include "kestrinbar.h"

#include <kestrin/ikestrinmode.h>
#include <kestrin/kestrinmodemanager.h>
#include <kestrin/kestrinsectionmode.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>

#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QVBoxLayout>

using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

namespace Kestrin {

IKestrinMode::IKestrinMode(QObject* parent)
    : Core::IMode(parent)
{
}

// ---- KestrinBar ----

namespace Internal {

KestrinBar::KestrinBar(Id id, KestrinModeManager* manager)
    : Korvo::Widgets::INavigationSubWidget(id)
    , m_manager(manager)
{
    setObjectName(QStringLiteral("KestrinBar"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 8, 0, 8);
    m_layout->setSpacing(2);
    // The stretch stays the last layout item, because buttons are inserted before it. A button's
    // layout index therefore equals its index in m_buttons.
    m_layout->addStretch();
    m_group = new QButtonGroup(this);
    // Checking one button unchecks the others, so setCurrent() never has to clear the old one.
    m_group->setExclusive(true);
}

void KestrinBar::insertMode(int index, IKestrinMode* mode)
{
    auto* button = new Korvo::Widgets::TextBesideIcon(this);
    button->setObjectName(mode->id().toString());
    button->setIcons(mode->icons());
    for (const auto& pair : mode->icons()) {
        if (pair.first == Korvo::Widgets::TextBesideIcon::Normal)
            button->setIcon(pair.second);
    }
    button->setCheckable(true);
    button->setFixedHeight(44);
    // A tool button keeps its own small width; the bar's buttons span the bar, so that
    // the label beside the icon shows whole.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_group->addButton(button);
    m_buttons.insert(index, button);
    m_layout->insertWidget(index, button);
    updateMode(index, mode);
    // The click captures the id, not the index: an index goes stale as soon as another mode is
    // inserted before this one or removed.
    const Id id = mode->id();
    connect(button, &QAbstractButton::clicked, this, [this, id] { m_manager->activateMode(id); });
}

void KestrinBar::removeMode(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    Korvo::Widgets::TextBesideIcon* button = m_buttons.takeAt(index);
    // The button leaves the group, the list and then memory, so neither holds a dangling pointer.
    // Later buttons move down by one, as the modes do in the manager.
    m_group->removeButton(button);
    delete button;
}

void KestrinBar::updateMode(int index, IKestrinMode* mode)
{
    // value() yields a null pointer for an index out of range, which makes the call a no-op.
    if (Korvo::Widgets::TextBesideIcon* button = m_buttons.value(index)) {
        button->setText(mode->displayName());
        button->setToolTip(mode->tooltip());
    }
}

void KestrinBar::setCurrent(int index)
{
    // An index of -1 from a failed indexOf() is ignored. setChecked() does not emit clicked, so
    // this cannot lead back into activateMode().
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setChecked(true);
}

} // namespace Internal

// ---- KestrinModeManager ----

KestrinModeManager::KestrinModeManager(Id barId, QObject* parent)
    : QObject(parent)
    , m_barId(barId)
    , m_bar(new Internal::KestrinBar(barId, this))
{
    // The bar has no parent widget here. The manager owns it, registers it with the plug-in
    // manager and must take it out again before deleting it.
    PluginManager::addObject(m_bar);
}

KestrinModeManager::~KestrinModeManager()
{
    PluginManager::removeObject(m_bar);
    delete m_bar;
}

Id KestrinModeManager::currentMode() const
{
    // With no current child a default Id is returned.
    return m_current ? m_current->id() : Id();
}

IKestrinMode* KestrinModeManager::findMode(Id id) const
{
    for (IKestrinMode* mode : m_modes) {
        if (mode->id() == id)
            return mode;
    }
    return nullptr;
}

QVector<Id> KestrinModeManager::modes() const
{
    QVector<Id> ids;
    for (IKestrinMode* mode : m_modes)
        ids << mode->id();
    return ids;
}

void KestrinModeManager::addMode(IKestrinMode* mode)
{
    // A null mode or one already in the list is ignored, so a mode never gets two buttons.
    if (!mode || m_modes.contains(mode))
        return;
    // A mode taken out earlier missed the language changes made since; it comes back in
    // the current language.
    mode->retranslateUi();
    // Counts the modes of lower priority, which gives an ascending order. With 10, 20, 20 in the
    // list a new 20 gets index 1 and so lands before its equals.
    int index = 0;
    for (IKestrinMode* other : qAsConst(m_modes)) {
        if (other->priority() < mode->priority())
            ++index;
    }
    m_modes.insert(index, mode);
    m_bar->insertMode(index, mode);
}

void KestrinModeManager::removeMode(IKestrinMode* mode)
{
    const int index = m_modes.indexOf(mode);
    if (index < 0)
        return;
    // The index was taken before the removal and still names the right button in the bar. The mode
    // itself is not deleted.
    m_modes.remove(index);
    m_bar->removeMode(index);
    if (m_current == mode)
        m_current = nullptr;
}

void KestrinModeManager::retranslateUi()
{
    for (int i = 0; i < m_modes.size(); ++i) {
        // The mode renews its texts first, since updateMode() copies them to the button.
        m_modes.at(i)->retranslateUi();
        m_bar->updateMode(i, m_modes.at(i));
    }
}

// Four outcomes: an invalid id or the current child is only announced again, an unknown id does
// nothing, a refusal by the current child keeps everything as it was, and otherwise the child
// changes.
void KestrinModeManager::activateMode(Id id)
{
    IKestrinMode* mode = findMode(id);
    // The device tool bar follows the child shown, also when the current one shows again.
    const auto followToolBar = [](IKestrinMode* shown) {
        if (Core::ModeManager* core = Core::ModeManager::instance())
            core->toggleDeviceToolBarVisible(shown->hasDeviceToolBar() ? Core::ModeManager::currentMode() : Id());
    };
    // An id that names no child is never announced, also while no child is current yet.
    if (!id.isValid() || (mode && mode == m_current)) {
        if (mode)
            followToolBar(mode);
        // The previous id is left empty, as no child was left. An invalid id is announced too,
        // while m_current stays.
        emit currentModeChanged(id, Id());
        return;
    }
    if (!mode)
        return;
    if (m_current) {
        QString reason;
        if (!m_current->toggleEnable(reason)) {
            Zelk::Widgets::FramelessMessageBox::information(Core::ICore::dialogParent(), tr("Tips"), reason);
            // The click has already checked the new button in the exclusive group, so the check
            // mark must go back to the child that stays.
            m_bar->setCurrent(m_modes.indexOf(m_current));
            return;
        }
    }
    // Read before m_current is overwritten. The signal goes out last, so a slot that asks for
    // currentMode() gets the new child.
    const Id previous = currentMode();
    m_current = mode;
    m_bar->setCurrent(m_modes.indexOf(mode));
    followToolBar(mode);
    emit currentModeChanged(id, previous);
}

// ---- KestrinSectionMode ----

KestrinSectionMode::KestrinSectionMode(KestrinModeManager* manager, QObject* parent)
    : Core::IMode(parent)
    , m_manager(manager)
{
    m_hasKestrin = true;
    // A child made current while no tab is current yet (a plug-in's first page at
    // start-up) brings its section's tab, and with it the navigation bar, along.
    connect(m_manager, &KestrinModeManager::currentModeChanged, this, [this](Id child, Id) {
        if (child.isValid() && !Core::ModeManager::currentMode().isValid() && id().isValid())
            Core::ModeManager::activateMode(id());
    });
}

IKestrinMode* KestrinSectionMode::currentChild() const
{
    return m_manager->findMode(m_manager->currentMode());
}

void KestrinSectionMode::setTitle(std::function<QString()> title)
{
    // The title is kept as a function, so that each language change can call it again for a
    // freshly translated text.
    m_title = std::move(title);
    retranslateUi();
}

void KestrinSectionMode::retranslateUi()
{
    if (m_title)
        setDisplayName(m_title());
    m_manager->retranslateUi();
}

Core::PropertyPopupSubWidget* KestrinSectionMode::propertyPopupSubWidget()
{
    IKestrinMode* child = currentChild();
    return child ? child->propertyPopupSubWidget() : nullptr;
}

void KestrinSectionMode::updateInputVideo()
{
    if (IKestrinMode* child = currentChild())
        child->updateInputVideo();
}

bool KestrinSectionMode::toggleEnable(QString& reason)
{
    IKestrinMode* child = currentChild();
    // Without a current child nothing can object, so leaving is allowed.
    return child ? child->toggleEnable(reason) : true;
}

bool KestrinSectionMode::findChild(Id id)
{
    return m_manager->findMode(id) != nullptr;
}

void KestrinSectionMode::setActivedChildMode(Id id)
{
    m_manager->activateMode(id);
}

Id KestrinSectionMode::activedChildMode()
{
    return m_manager->currentMode();
}

void KestrinSectionMode::coreModeChanged(Id mode, Id)
{
    if (mode != id())
        return;
    const Id bar = m_manager->barId();
    // The bar is added once, at the first visit, and has to be there before it is made the active
    // one.
    if (!Core::ModeManager::existNavigationWidget(bar))
        Core::ModeManager::addNavigationWidget(bar);
    Core::ModeManager::setActivateNavigationWidget(bar);
    if (m_manager->currentMode().isValid()) {
        // Back on the section: the current child shows its page again, as a click on its
        // entry does, instead of leaving the centre with the page of the tab before.
        m_manager->activateMode(m_manager->currentMode());
    } else if (m_activateFirstChild && !m_manager->modes().isEmpty()) {
        // The first entry is the child with the lowest priority number.
        m_manager->activateMode(m_manager->modes().first());
    }
}

} // namespace Kestrin
