#pragma once
// The programming mode's preset page in the property pop-up: it borrows the process's
// single preset grid while it is entered and gives it back when it is left.

#include <mordane/presetgridpage.h>

namespace Programming {
namespace Internal {

class PresetPropertyPage : public Mordane::PresetGridPage
{
    Q_OBJECT
public:
    explicit PresetPropertyPage(QWidget* parent = nullptr) : Mordane::PresetGridPage("Programming", parent) {}
};

} // namespace Internal
} // namespace Programming
