#pragma once
// The multiviewer layout templates ("<templates>/mvrlayout/").

#include <model/layout.h>

namespace Model {

class MODEL_EXPORT MvrLayout : public LayoutCatalogue
{
public:
    static MvrLayout* instance();

private:
    MvrLayout() = default;
};

} // namespace Model
