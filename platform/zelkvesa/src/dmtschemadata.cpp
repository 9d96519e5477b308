/*
 * Compares timing records and registers their type with Qt's meta-type system when the library
 * loads. The comparison goes through the nested records, which share storage with the flat fields
 * and so cover them too.
 */
#include <zelkvesa/dmtschemadata.h>

namespace Zelk {
namespace VESA {

namespace {
bool sameTiming(const s_FrameTiming& a, const s_FrameTiming& b)
{
    return a.total == b.total && a.backPorch == b.backPorch && a.syncPolarity == b.syncPolarity
           && a.active == b.active && a.border1 == b.border1 && a.frontPorch == b.frontPorch
           && a.syncWidth == b.syncWidth && a.border2 == b.border2;
}

[[maybe_unused]] const int s_typeId = qRegisterMetaType<s_DMTSchemaData>("Zelk::VESA::s_DMTSchemaData");
// A second name for the same type, so a look-up by either name finds it.
[[maybe_unused]] const int s_aliasId = qRegisterMetaType<s_DMTSchemaData>("Zelk::VESA::DMTSchemaData");
} // namespace

bool s_DMTSchemaData::operator==(const s_DMTSchemaData& other) const
{
    return sameTiming(horizontal, other.horizontal) && sameTiming(vertical, other.vertical)
           && refreshRate == other.refreshRate;
}

} // namespace VESA
} // namespace Zelk
