#pragma once
// The layer layout templates ("<templates>/layerlayout/"), chosen by window count.

#include <model/layout.h>

namespace Model {

class MODEL_EXPORT LayerLayout : public LayoutCatalogue
{
public:
    enum LayerCount { One = 1, Two, Three, Four, All = 5 };

    static LayerLayout* instance();
    // The templates with that many windows; All gives every template.
    QList<Layout> getLayout(LayerCount count) const;

private:
    LayerLayout() = default;
};

} // namespace Model
