#pragma once
// Red, green, blue and "all" components of a brightness or contrast setting.

#include <QMetaType>

struct s_RGBAll
{
    int m1 = 50; // red
    int m2 = 50; // green
    int m3 = 50; // blue
    int m4 = 50; // all

    s_RGBAll() = default;
    s_RGBAll(int r, int g, int b, int all) : m1(r), m2(g), m3(b), m4(all) {}

    int r() const { return m1; }
    int g() const { return m2; }
    int b() const { return m3; }
    int all() const { return m4; }

    bool operator==(const s_RGBAll& o) const { return m1 == o.m1 && m2 == o.m2 && m3 == o.m3 && m4 == o.m4; }
    bool operator!=(const s_RGBAll& o) const { return !(*this == o); }
};

namespace Model {
using s_RGBAll = ::s_RGBAll;
}

Q_DECLARE_METATYPE(s_RGBAll)
