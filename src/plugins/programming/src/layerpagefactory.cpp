/*
 * Allocates a fresh page on each call, so asking twice for one index gives two separate widgets,
 * and ownership passes to the caller; a new tab needs its own case here.
 */
#include "layerpagefactory.h"

#include "layersupplementcolor.h"
#include "layersupplementgeneral.h"
#include "layersupplementinput.h"
#include "layersupplementlayout.h"

#include <coreplugin/propertypopupsubwidget.h>

namespace Programming {
namespace Internal {

Core::PropertyPopupSubWidget* createLayerSupplementPage(int index)
{
    switch (index) {
    case 0:
        return new LayerSupplementGeneral;
    case 1:
        return new LayerSupplementLayout;
    case 2:
        return new LayerSupplementColor;
    case 3:
        return new LayerSupplementInput;
    default:
        return nullptr;
    }
}

} // namespace Internal
} // namespace Programming
