#pragma once
// The bus lists of screens and AUX screens: ordered, each layer at most once.

#include <algorithm>
#include <memory>
#include <vector>

namespace Model {
namespace Internal {

template<class L>
bool appendOnce(std::vector<std::shared_ptr<L>>& list, const std::shared_ptr<L>& layer)
{
    if (!layer || std::find(list.begin(), list.end(), layer) != list.end())
        return false;
    list.push_back(layer);
    return true;
}

template<class L>
bool eraseOne(std::vector<std::shared_ptr<L>>& list, const std::shared_ptr<L>& layer)
{
    const auto it = std::find(list.begin(), list.end(), layer);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace Internal
} // namespace Model
