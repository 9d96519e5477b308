// The shared resource trees: the test-pattern pictures that both the screen and the
// output property pages look up by name must come from this library alone, so that
// either page shows them whichever other plug-ins are loaded.

#include <korvores/korvores.h>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(KorvoResources, TestPatternPicturesResolveFromTheLibraryAlone)
{
    Korvo::Resources::initialize();
    static const char* const names[] = {
        "Read", "Green", "Blue", "White", "VerticalBars", "HerizontalBars", "Checkerboard",
        "HerizontalRedGradient", "HerizontalGreenGradient", "HorizontalBlueGradient", "HorizontalWhiteGradient",
        "VerticalRedGradient", "VerticalGreenGradient", "VerticalBlueGradient", "VerticalWhiteGradient",
        "HorizontalWhiteLines", "VerticalWhiteLines", "BackwardWhiteSlashes", "FowardWhiteSlashes", "Grid",
        "CrossHatch", "Black", "Orientation"};
    for (const char* name : names) {
        for (const char* suffix : {"", "_big"}) {
            const QString path = QStringLiteral(":/icons/normal_Test_%1%2.png").arg(QLatin1String(name),
                                                                                   QLatin1String(suffix));
            EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
        }
    }
}

} // namespace
