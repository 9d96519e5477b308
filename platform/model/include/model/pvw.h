#pragma once
// The preview bus of a screen as a referable object (see PGM).

#include <model/weakrefrence.h>

#include <memory>

namespace Model {

class Screen;

class MODEL_EXPORT PVW : public Strell::Referable
{
public:
    explicit PVW(Screen* screen) : m_screen(screen) {}
    std::shared_ptr<Screen> parent() const;

private:
    Screen* m_screen;
};

using weak_RPVW = Strell::weak_refrence<PVW>;

} // namespace Model

Q_DECLARE_METATYPE(Model::weak_RPVW)
