/*
 * Keeps each selection set in a map under a running number and hands that number out, paired with
 * kMark, as the set's name.
 */
#include "SelectionSets.h"

namespace zrx::editor {

SelectionSets& SelectionSets::instance()
{
    static SelectionSets sets;
    return sets;
}

void SelectionSets::add(std::vector<ZcDbObjectId> ids, zds_name ss)
{
    // Numbers only go up, so the name of a freed set never comes to mean another.
    std::int64_t number = next_++;
    sets_[number] = std::move(ids);
    ss[0] = number;
    ss[1] = kMark;
}

const std::vector<ZcDbObjectId>* SelectionSets::find(const zds_name ss) const
{
    if (ss == nullptr || ss[1] != kMark) return nullptr;
    auto found = sets_.find(ss[0]);
    return found == sets_.end() ? nullptr : &found->second;
}

bool SelectionSets::free(const zds_name ss)
{
    if (find(ss) == nullptr) return false;
    sets_.erase(ss[0]);
    return true;
}

} // namespace zrx::editor
