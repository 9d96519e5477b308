/*
 * Turns a page index into a newly built supplement page: index 0 gives the general page, 1 to 3 a
 * placeholder that shows just its name, and other indexes give null. No parent is passed, so the
 * caller has to take the page over.
 */
#include "layerpagefactory.h"

#include "layersupplementgeneral.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <QLabel>
#include <QVBoxLayout>

namespace Programming {
namespace Internal {

namespace {

// Stands for a page that this build does not carry yet.
class PlaceholderLayerPage : public Core::PropertyPopupSubWidget
{
public:
    explicit PlaceholderLayerPage(const QString& name)
    {
        // Gives each placeholder its own object name, for example LayerSupplementColor for
        // "Color".
        setObjectName(QStringLiteral("LayerSupplement%1").arg(name));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(name, this));
        layout->addStretch();
    }
};

} // namespace

Core::PropertyPopupSubWidget* createLayerSupplementPage(int index)
{
    switch (index) {
    case 0:
        return new LayerSupplementGeneral;
    case 1:
        return new PlaceholderLayerPage(QStringLiteral("Layout"));
    case 2:
        return new PlaceholderLayerPage(QStringLiteral("Color"));
    case 3:
        return new PlaceholderLayerPage(QStringLiteral("Input"));
    default:
        return nullptr;
    }
}

} // namespace Internal
} // namespace Programming
