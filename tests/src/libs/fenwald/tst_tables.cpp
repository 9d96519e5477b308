// The canvas library's tables: which effect each switch effect id makes, and the size
// translation's arithmetic.
#include <fenwald/makeeffect.h>
#include <fenwald/sizetranslation.h>
#include <fenwald/transitioneffects.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Fenwald;
using Model::ScreenswitchEffect;

namespace {

struct EffectRow
{
    int id;
    const char* className; // null: no effect
    int direction;         // EffectDirection, or -1
    int variant;           // split: 1 outwards horizontal, 2 outwards vertical, 3 inwards vertical,
                           // 4 inwards horizontal; zoom: 1 outwards, 2 inwards; else 0
    std::unique_ptr<EffectBase> effect;
};

template<int N>
EffectRow row(const char* className, int direction = -1, int variant = 0)
{
    return EffectRow{N, className, direction, variant,
                     std::unique_ptr<EffectBase>(MakeEffect<N>(ScreenswitchEffect::Linear, 500, nullptr))};
}

int splitVariant(const SplitEaseEffect* e)
{
    if (e->outwards())
        return e->orientation() == Qt::Horizontal ? 1 : 2;
    return e->orientation() == Qt::Vertical ? 3 : 4;
}

} // namespace

TEST(FenwaldTables, makeEffectGivesTheEffectOfEveryId)
{
    using D = EffectDirection;
    std::vector<EffectRow> rows;
    rows.push_back(row<0>(nullptr));
    rows.push_back(row<1>("Fenwald::FadeEffect"));
    rows.push_back(row<2>("Fenwald::LinearEaseEffect", int(D::TopLeft)));
    rows.push_back(row<3>("Fenwald::LinearEaseEffect", int(D::Left)));
    rows.push_back(row<4>("Fenwald::LinearEaseEffect", int(D::BottomLeft)));
    rows.push_back(row<5>("Fenwald::LinearEaseEffect", int(D::Bottom)));
    rows.push_back(row<6>("Fenwald::LinearEaseEffect", int(D::BottomRight)));
    rows.push_back(row<7>("Fenwald::LinearEaseEffect", int(D::Right)));
    rows.push_back(row<8>("Fenwald::LinearEaseEffect", int(D::TopRight)));
    rows.push_back(row<9>("Fenwald::LinearEaseEffect", int(D::Top)));
    rows.push_back(row<10>("Fenwald::SplitEaseEffect", -1, 1));
    rows.push_back(row<11>("Fenwald::SplitEaseEffect", -1, 2));
    rows.push_back(row<12>("Fenwald::RatioEaseEffect", -1, 1));
    rows.push_back(row<13>("Fenwald::SlideEffect", int(D::TopLeft)));
    rows.push_back(row<14>("Fenwald::SlideEffect", int(D::Left)));
    rows.push_back(row<15>("Fenwald::SlideEffect", int(D::BottomLeft)));
    rows.push_back(row<16>("Fenwald::SlideEffect", int(D::Bottom)));
    rows.push_back(row<17>("Fenwald::SlideEffect", int(D::BottomRight)));
    rows.push_back(row<18>("Fenwald::SlideEffect", int(D::Right)));
    rows.push_back(row<19>("Fenwald::SlideEffect", int(D::TopRight)));
    rows.push_back(row<20>("Fenwald::SlideEffect", int(D::Top)));
    rows.push_back(row<21>("Fenwald::SplitEaseEffect", -1, 3));
    rows.push_back(row<22>("Fenwald::SplitEaseEffect", -1, 4));
    rows.push_back(row<30>("Fenwald::RatioEaseEffect", -1, 2));
    rows.push_back(row<23>(nullptr));
    rows.push_back(row<29>(nullptr));
    rows.push_back(row<31>(nullptr));
    rows.push_back(row<-1>(nullptr));

    for (const EffectRow& r : rows) {
        SCOPED_TRACE(r.id);
        if (!r.className) {
            EXPECT_EQ(r.effect, nullptr);
            continue;
        }
        ASSERT_NE(r.effect, nullptr);
        EXPECT_STREQ(r.effect->metaObject()->className(), r.className);
        EXPECT_EQ(r.effect->duration(), 500);
        EXPECT_EQ(r.effect->getAnimation(), nullptr);
        if (auto* wipe = qobject_cast<LinearEaseEffect*>(r.effect.get())) {
            EXPECT_EQ(int(wipe->direction()), r.direction);
        }
        if (auto* slide = qobject_cast<SlideEffect*>(r.effect.get())) {
            EXPECT_EQ(int(slide->direction()), r.direction);
        }
        if (auto* split = qobject_cast<SplitEaseEffect*>(r.effect.get())) {
            EXPECT_EQ(splitVariant(split), r.variant);
        }
        if (auto* zoom = qobject_cast<RatioEaseEffect*>(r.effect.get())) {
            EXPECT_EQ(zoom->outwards() ? 1 : 2, r.variant);
        }
    }
}

TEST(FenwaldTables, onlyTheFadeTakesTheAnimation)
{
    CutstomPropertyAnimation animation;
    std::unique_ptr<EffectBase> fade(MakeEffect<1>(ScreenswitchEffect::Linear, 0, &animation));
    std::unique_ptr<EffectBase> wipe(MakeEffect<3>(ScreenswitchEffect::Linear, 0, &animation));
    EXPECT_EQ(fade->getAnimation(), &animation);
    EXPECT_EQ(animation.targetObject(), fade.get());
    EXPECT_EQ(animation.propertyName(), QByteArray("Opacity"));
    EXPECT_EQ(wipe->getAnimation(), nullptr);
}

TEST(FenwaldTables, sizeTranslationRoundTrips)
{
    SizeTranslation t;
    EXPECT_EQ(t.scaleX(), 1.0);
    EXPECT_EQ(t.scaleY(), 1.0);
    EXPECT_EQ(t.logicalLength(), 1.0);
    EXPECT_EQ(t.panelLength(), 1.0);

    t.setPixelX(1920, 800);
    t.setPixelY(1080, 450);
    EXPECT_DOUBLE_EQ(t.scaleX(), 800.0 / 1920.0);
    EXPECT_DOUBLE_EQ(t.scaleY(), 450.0 / 1080.0);
    EXPECT_EQ(t.logicalLength(), 1080.0);
    EXPECT_EQ(t.panelLength(), 450.0);

    const struct { QPointF p; QSizeF s; } cases[] = {
        {QPointF(0, 0), QSizeF(0, 0)},
        {QPointF(1919, 1079), QSizeF(1920, 1080)},
        {QPointF(-3840, 2160.5), QSizeF(7.25, 3)},
        {QPointF(1, 1), QSizeF(1, 1)},
    };
    for (const auto& c : cases) {
        const QPointF p = t.map2Panel(c.p);
        EXPECT_DOUBLE_EQ(p.x(), c.p.x() * 800.0 / 1920.0);
        EXPECT_DOUBLE_EQ(p.y(), c.p.y() * 450.0 / 1080.0);
        const QPointF back = t.map2logic(p);
        EXPECT_NEAR(back.x(), c.p.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.p.y(), 1e-9);
        const QSizeF s = t.map2logic(t.map2Panel(c.s));
        EXPECT_NEAR(s.width(), c.s.width(), 1e-9);
        EXPECT_NEAR(s.height(), c.s.height(), 1e-9);
    }
    // No rounding anywhere.
    EXPECT_DOUBLE_EQ(t.map2PanelX(1), 800.0 / 1920.0);
    EXPECT_DOUBLE_EQ(t.map2PanelY(3), 3 * 450.0 / 1080.0);

    SizeTranslation copy;
    copy = t;
    EXPECT_EQ(copy.scaleX(), t.scaleX());
    EXPECT_EQ(copy.scaleY(), t.scaleY());
    EXPECT_EQ(copy.logicalLength(), t.logicalLength());
    EXPECT_EQ(copy.panelLength(), t.panelLength());
}

TEST(FenwaldTables, aZeroLogicalLengthKeepsAFiniteScale)
{
    SizeTranslation t;
    t.setPixelX(1920, 960);
    t.setPixelX(0, 800);
    t.setPixelY(-5, 800);
    EXPECT_DOUBLE_EQ(t.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(t.scaleY(), 1.0);
    EXPECT_TRUE(std::isfinite(t.map2Panel(QPointF(100, 100)).x()));
}
