#pragma once
// The program bus of a screen as a referable object: multiviewer windows and AUX
// layers that show a screen's PGM hold a handle to it.

#include <model/weakrefrence.h>

#include <memory>

namespace Model {

class Screen;

class MODEL_EXPORT PGM : public Strell::Referable
{
public:
    explicit PGM(Screen* screen) : m_screen(screen) {}
    std::shared_ptr<Screen> parent() const;

private:
    Screen* m_screen;
};

using weak_RPGM = Strell::weak_refrence<PGM>;

} // namespace Model

Q_DECLARE_METATYPE(Model::weak_RPGM)
