#pragma once
// The screen layout templates ("<templates>/screenlayout/").

#include <model/layout.h>

namespace Model {

class MODEL_EXPORT ScreenLayout : public LayoutCatalogue
{
public:
    static ScreenLayout* instance();

private:
    ScreenLayout() = default;
};

} // namespace Model
