#pragma once
// Pieces the programming page's source files share.

#include <model/screen.h>

#include <QAbstractButton>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <vector>

namespace Programming {
namespace Internal {
namespace FenwaldParts {

// Set while the page refreshes itself on entry; focus requests wait for it to end.
extern bool s_entering;

inline bool isBusy(int state)
{
    return state == Model::Screen::Take || state == Model::Screen::TBar || state == Model::Screen::Cut;
}

inline std::shared_ptr<Model::Screen> buttonScreen(const QAbstractButton* button)
{
    return button ? button->property("pointer").value<std::shared_ptr<Model::Screen>>() : nullptr;
}

inline bool contains(const std::vector<std::shared_ptr<Model::Screen>>& screens, const Model::Screen* screen)
{
    return std::any_of(screens.begin(), screens.end(), [screen](const auto& s) { return s.get() == screen; });
}

// The effect button shows an effect by its name (tool tip) and icon; it keeps the type so
// that a language change names it again.
void showEffect(QAbstractButton* button, int type);

} // namespace FenwaldParts
} // namespace Internal
} // namespace Programming
