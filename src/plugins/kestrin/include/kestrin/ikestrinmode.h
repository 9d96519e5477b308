#pragma once
// A child mode of a section (configuration or settings): shown as a button of the
// section's navigation bar, not as a tab of its own.

#include <kestrin/kestrin_global.h>

#include <coreplugin/imode.h>

namespace Kestrin {

class KESTRIN_EXPORT IKestrinMode : public Core::IMode
{
    Q_OBJECT
public:
    explicit IKestrinMode(QObject* parent = nullptr);
};

} // namespace Kestrin
