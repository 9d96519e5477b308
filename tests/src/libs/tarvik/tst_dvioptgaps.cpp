// DVI options taken by the device are written into the model, each by its own key.

#include <model/dviopt.h>
#include <tarvik/dvioptcontrol.h>

#include <gtest/gtest.h>

namespace {

using Model::DVIOpt;
using Tarvik::DVIOptControl;

// Each key writes its own option and leaves the other two as they were; all three
// together write all three.
TEST(DviOptGaps, eachKeyWritesItsOwnOption)
{
    const DVIOpt start;
    struct Row
    {
        const char* name;
        std::map<DVIOptControl::ParameterType, any> map;
        DVIOpt::ColorSpaceBit bits;
        DVIOpt::ColorRange range;
        DVIOpt::ConnectorCapacity capacity;
    };
    const Row rows[] = {
        {"bits", {{DVIOptControl::ColorSpaceBit, any(DVIOpt::Bit12)}}, DVIOpt::Bit12, start.getColorRange(),
         start.getConnectorCapacity()},
        {"range", {{DVIOptControl::ColorRange, any(DVIOpt::Limited)}}, start.getColorSpaceBit(), DVIOpt::Limited,
         start.getConnectorCapacity()},
        {"capacity", {{DVIOptControl::ConnectorCapacity, any(DVIOpt::DualLink)}}, start.getColorSpaceBit(),
         start.getColorRange(), DVIOpt::DualLink},
        {"all",
         {{DVIOptControl::ColorSpaceBit, any(DVIOpt::Bit10)},
          {DVIOptControl::ColorRange, any(DVIOpt::Limited)},
          {DVIOptControl::ConnectorCapacity, any(DVIOpt::DualLink)}},
         DVIOpt::Bit10, DVIOpt::Limited, DVIOpt::DualLink},
    };
    for (const auto& row : rows) {
        DVIOpt dvi = start;
        EXPECT_TRUE(DVIOptControl().updateDviData(dvi, row.map)) << row.name;
        EXPECT_EQ(dvi.getColorSpaceBit(), row.bits) << row.name;
        EXPECT_EQ(dvi.getColorRange(), row.range) << row.name;
        EXPECT_EQ(dvi.getConnectorCapacity(), row.capacity) << row.name;
    }
}

} // namespace
