/*
 * Makes the property pages and the output strip's tiles behind base class pointers. A tile carries
 * its output as a dynamic property, so the output can be read back without knowing the tile's
 * class.
 */
#include "destinationpagefactory.h"

#include "destinationsupplementadvance.h"
#include "destinationsupplementcolor.h"
#include "destinationsupplementgeneral.h"
#include "destinationsupplementoutput.h"
#include "flickoutputitem.h"

#include <coreplugin/propertypopupsubwidget.h>
#include <korvoutils/flickrframe.h>

namespace Destination {
namespace Internal {

namespace {

// Writer and reader of the property must use this same key.
const char kTileOutput[] = "DataPtr";

} // namespace

Core::PropertyPopupSubWidget* createDestinationPage(int kind)
{
    switch (kind) {
    case GeneralPage:
        return new DestinationSupplementGeneral;
    case ColorPage:
        return new DestinationSupplementColor;
    case OutputPage:
        return new DestinationSupplementOutput;
    case AdvancePage:
        return new DestinationSupplementAdvance;
    default:
        return nullptr;
    }
}

Korvo::Utils::FlickrItem* createOutputTile(const Model::weak_ROutput& output)
{
    auto* tile = new flickOutputItem(output.get());
    tile->setProperty(kTileOutput, QVariant::fromValue(output));
    return tile;
}

Model::weak_ROutput outputOfTile(const Korvo::Utils::FlickrItem* tile)
{
    if (!tile)
        return {};
    const QVariant value = tile->property(kTileOutput);
    // A widget without the property yields an invalid variant, which cannot be converted, so the
    // result is a null output.
    return value.canConvert<Model::weak_ROutput>() ? value.value<Model::weak_ROutput>() : Model::weak_ROutput();
}

} // namespace Internal
} // namespace Destination
