/*
 * Stores a named preset made of screen and aux screen elements, and signals when its content is
 * replaced. The init methods signal even for equal lists, while clear() stays quiet if both are
 * empty already.
 */
#include <model/preset.h>

namespace Model {

Preset::Preset(QObject* parent) : QObject(parent) {}

Preset::~Preset() = default;

void Preset::setPresetName(const QString& name)
{
    if (!assignIfChanged(m_name, name))
        return;
    // Gives a null pointer instead of throwing when no shared_ptr owns the preset.
    emit signal_ModelNameChanged(weak_from_this().lock());
    emit signal_ModelChanged();
}

void Preset::initPreset(const QList<PresetScreenElement>& elements)
{
    m_screens = elements;
    emit signal_ModelChanged();
}

void Preset::initAuxParameter(const QList<PresetAuxScreenElement>& elements)
{
    m_auxScreens = elements;
    emit signal_ModelChanged();
}

void Preset::clear()
{
    if (m_screens.isEmpty() && m_auxScreens.isEmpty())
        return;
    m_screens.clear();
    m_auxScreens.clear();
    emit signal_ModelChanged();
}

bool Preset::checkData() const
{
    if (m_keyNo >= kNoPreset || (m_type != FromPVW && m_type != FromPGM))
        return false;
    // Just the layers of the main screens are checked; a preset without screens passes.
    for (const auto& e : m_screens)
        for (const auto& l : e.m_layers)
            if (!l || !l->getWindowRect().isValid())
                return false;
    return true;
}

QString Preset::getOledText() const
{
    const QString text = ECCommandItem::getOledText();
    return text.isEmpty() ? m_name : text;
}

} // namespace Model
