/*
 * Builds label-only property pages and checkable output tiles, and reads an output back from a
 * tile. A tile keeps its weak output reference in a dynamic property instead of a member, so
 * outputOfTile() works on a bare FlickrItem pointer without knowing the tile class. Writer and
 * readers share one property key, which must stay the same on both sides.
 */
#include "destinationpagefactory.h"

#include <coreplugin/propertypopupsubwidget.h>
#include <korvoutils/flickrframe.h>

#include <QLabel>
#include <QVBoxLayout>

namespace Destination {
namespace Internal {

namespace {

const char kTileOutput[] = "DataPtr";

// A page that only names its kind.
class PlainPage : public Core::PropertyPopupSubWidget
{
public:
    explicit PlainPage(const QString& title)
    {
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(title, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
};

// A tile with the output's name.
class PlainTile : public Korvo::Utils::FlickrItem
{
public:
    // The property is set before retranslateUi() runs, because the caption is read back through
    // it.
    explicit PlainTile(const Model::weak_ROutput& output)
    {
        setProperty(kTileOutput, QVariant::fromValue(output));
        setCheckable(true);
        retranslateUi();
    }
    QSize sizeHint() const override { return QSize(136, 80); }
    void retranslateUi() override
    {
        // Looked up on each call, so a renamed output shows its new name after the next
        // retranslation.
        const auto output = property(kTileOutput).value<Model::weak_ROutput>();
        setText(output ? output->getName() : QString());
    }
    void clickAt(const QPoint&) override { click(); }
};

} // namespace

// The page is created without a parent, so the caller owns it; an unlisted kind gives null.
Core::PropertyPopupSubWidget* createDestinationPage(int kind)
{
    switch (kind) {
    case GeneralPage:
        return new PlainPage(QStringLiteral("General"));
    case ColorPage:
        return new PlainPage(QStringLiteral("Color"));
    case OutputPage:
        return new PlainPage(QStringLiteral("Output"));
    case AdvancePage:
        return new PlainPage(QStringLiteral("Advance"));
    default:
        return nullptr;
    }
}

Korvo::Utils::FlickrItem* createOutputTile(const Model::weak_ROutput& output)
{
    return new PlainTile(output);
}

Model::weak_ROutput outputOfTile(const Korvo::Utils::FlickrItem* tile)
{
    if (!tile)
        return {};
    const QVariant value = tile->property(kTileOutput);
    return value.canConvert<Model::weak_ROutput>() ? value.value<Model::weak_ROutput>() : Model::weak_ROutput();
}

} // namespace Internal
} // namespace Destination
