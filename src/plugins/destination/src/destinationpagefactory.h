#pragma once
// The tab pages of the screen property pop-up and the tiles of its output strip are made
// here, so that the detail view does not depend on their classes.

#include <model/output.h>

namespace Core {
class PropertyPopupSubWidget;
}
namespace Korvo {
namespace Utils {
class FlickrItem;
}
} // namespace Korvo

namespace Destination {
namespace Internal {

enum DestinationPageKind { GeneralPage = 0, ColorPage = 1, OutputPage = 2, AdvancePage = 3 };

// A new page of that kind, without parent; null for an unknown kind.
Core::PropertyPopupSubWidget* createDestinationPage(int kind);

// A tile of the output strip showing one output, without parent.
Korvo::Utils::FlickrItem* createOutputTile(const Model::weak_ROutput& output);
// The output a tile of createOutputTile shows; null for any other widget.
Model::weak_ROutput outputOfTile(const Korvo::Utils::FlickrItem* tile);

} // namespace Internal
} // namespace Destination
