// The layer pop-up shown as the operator opens it, on its Layout and Input pages: every
// caption beside a slider editor stands level with its slider.
#include "layerpopupfixture.h"

#include "layermaskwidget.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QLabel>
#include <QScrollArea>
#include <QTabBar>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Korvo::Widgets::ZelkSliderLineEditWidget;

struct CaptionRow
{
    const char* caption;
    ZelkSliderLineEditWidget* slider;
};

class LayerPopupCaptions : public LayerPopupFixture
{
protected:
    void TearDown() override
    {
        Core::PropertyPopupPlaceHolder::destroyInstance();
        LayerPopupFixture::TearDown();
    }

    // The pop-up for Layer 1, shown on the page of `tab`.
    QWidget* openOn(int tab)
    {
        enterPage();
        Core::PropertyPopupPlaceHolder::destroyInstance();
        m_popup = new Core::PropertyPopupPlaceHolder(false, m_window);
        m_popup->resize(host()->propertyPopupSize());
        m_popup->fireCurrentModeChanged(m_plugin->mode(), nullptr);
        m_popup->show();
        enterHost();
        select({pvw()[0]});
        host()->navigationTabBar()->setCurrentIndex(tab);
        settle();
        return host()->page(tab);
    }

    // How far each caption's text middle lies from its slider's middle, in the page.
    static std::vector<int> offsets(QWidget* page, const std::vector<CaptionRow>& rows)
    {
        std::vector<int> out;
        for (const CaptionRow& row : rows) {
            auto* caption = page->findChild<QLabel*>(QLatin1String(row.caption));
            QWidget* slider = row.slider->getSlider();
            if (!caption) {
                out.push_back(9999);
                continue;
            }
            out.push_back(caption->mapTo(page, caption->contentsRect().center()).y() -
                          slider->mapTo(page, slider->rect().center()).y());
        }
        return out;
    }

    // Waits until every caption stands within 3 px of its slider's middle.
    static void expectLevel(QWidget* page, const std::vector<CaptionRow>& rows)
    {
        const auto level = [&] {
            for (int d : offsets(page, rows)) {
                if (std::abs(d) > 3)
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(level, tiventest::scaledMs(2000)));
        const std::vector<int> d = offsets(page, rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_LE(std::abs(d[i]), 3) << rows[i].caption << " lies " << d[i] << " px from its slider";
        }
    }

    // The whole page (it scrolls in the pop-up) and the pop-up as it is shown.
    void savePictures(QWidget* page, const QString& name)
    {
        settle();
        page->grab().save(tiventest::testOutputFile(QStringLiteral("programming"), name + QStringLiteral(".png")));
        m_popup->grab().save(
            tiventest::testOutputFile(QStringLiteral("programming"), name + QStringLiteral("-popup.png")));
    }

    Core::PropertyPopupPlaceHolder* m_popup = nullptr;
};

} // namespace

TEST_F(LayerPopupCaptions, theInputPageCropAndColourCaptionsStandLevelWithTheirSliders)
{
    QWidget* page = openOn(3);
    ASSERT_NE(page, nullptr);
    auto* crop = page->findChild<Korvo::Widgets::SupplememtInterceptWidget*>(QStringLiteral("widget"));
    auto* colour = page->findChild<Korvo::Widgets::SupplememtColorWidget*>(QStringLiteral("Colorwidget"));
    ASSERT_NE(crop, nullptr);
    ASSERT_NE(colour, nullptr);
    expectLevel(page, {{"label_X", crop->xSlider()},
                       {"label_y", crop->ySlider()},
                       {"label_W", crop->widthSlider()},
                       {"label_H", crop->heightSlider()},
                       {"label_Red", colour->redSlider()},
                       {"label_Green", colour->greenSlider()},
                       {"label_Blue", colour->blueSlider()},
                       {"label_Opacity", colour->opacitySlider()}});
    // The crop rows are as tall as the colour rows below them.
    for (QWidget* slider : {crop->xSlider(), crop->ySlider(), crop->widthSlider(), crop->heightSlider()}) {
        EXPECT_EQ(slider->height(), colour->redSlider()->height()) << slider->objectName().toStdString();
    }
    savePictures(page, QStringLiteral("layerpopup-input-captions"));

    // Enlarged (the pop-up can be maximised) and brought back, the rows keep level and
    // return to their height.
    m_popup->resize(host()->propertyPopupSize() + QSize(0, 900));
    settle();
    expectLevel(page, {{"label_X", crop->xSlider()}, {"label_H", crop->heightSlider()}});
    m_popup->resize(host()->propertyPopupSize());
    EXPECT_TRUE(QTest::qWaitFor([&] { return crop->heightSlider()->height() == colour->redSlider()->height(); },
                                tiventest::scaledMs(2000)))
        << crop->heightSlider()->height();
    expectLevel(page, {{"label_X", crop->xSlider()}, {"label_H", crop->heightSlider()}});
}

TEST_F(LayerPopupCaptions, theLayoutPageCaptionsStandLevelWithTheirSliders)
{
    QWidget* page = openOn(1);
    ASSERT_NE(page, nullptr);
    auto* rect = page->findChild<Korvo::Widgets::SupplememtInterceptWidget*>(QStringLiteral("interceptwidget"));
    ASSERT_NE(rect, nullptr);
    expectLevel(page, {{"label_x", rect->xSlider()},
                       {"label_y", rect->ySlider()},
                       {"label_width", rect->widthSlider()},
                       {"label_height", rect->heightSlider()}});
    savePictures(page, QStringLiteral("layerpopup-layout-captions"));
}

// The room kept beside the mask editor and the border's colour rows (as wide as the
// border's lock) is the page's own: nothing stands there drawing a band of another ground.
TEST_F(LayerPopupCaptions, theRoomBesideTheMaskAndColourEditorsShowsThePagesGround)
{
    QWidget* page = openOn(0);
    ASSERT_NE(page, nullptr);
    auto* mask = page->findChild<Programming::Internal::LayerMaskWidget*>();
    ASSERT_NE(mask, nullptr);
    // The page scrolls in the pop-up: brought to the mask, as the operator scrolls.
    for (QWidget* w = page; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureWidgetVisible(mask, 0, 0);
            break;
        }
    }
    settle();
    const QImage drawn = m_popup->grab().toImage();
    const auto colourAt = [&](QWidget* from, const QPoint& p) { return drawn.pixel(from->mapTo(m_popup, p)); };
    // Right of the mask editor past the row's spacing, in the middle of its rows, and the
    // page's ground just left of the editor at the same height.
    const QPoint beside(mask->width() + 20, mask->height() / 2);
    EXPECT_EQ(page->childAt(mask->mapTo(page, beside)), nullptr);
    EXPECT_EQ(QColor(colourAt(mask, beside)).name().toStdString(),
              QColor(colourAt(mask, QPoint(-2, mask->height() / 2))).name().toStdString());
    savePictures(page, QStringLiteral("layerpopup-general-mask-room"));
}
