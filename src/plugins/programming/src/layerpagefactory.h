#pragma once
// The pages of the layer pop-up by tab index: 0 General, 1 Layout, 2 Color, 3 Input.
// Each page is made without a parent and reads the layers from the model hub itself.

namespace Core {
class PropertyPopupSubWidget;
}

namespace Programming {
namespace Internal {

// A new page for the tab, or null for an index outside 0..3.
Core::PropertyPopupSubWidget* createLayerSupplementPage(int index);

} // namespace Internal
} // namespace Programming
