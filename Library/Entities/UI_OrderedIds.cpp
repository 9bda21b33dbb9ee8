#include "UI_OrderedIds.h"

namespace {

std::size_t lowBit(std::size_t i) { return i & (~i + 1); }

} // namespace

ZcDbObjectId UI_OrderedIds::at(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= live_) return ZcDbObjectId::kNull;
    if (live_ == slots_.size()) return slots_[static_cast<std::size_t>(i)];
    // The slot holding the (i + 1)-th live id: descend the tree from its
    // largest power of two.
    std::size_t step = 1;
    while (step * 2 <= tree_.size()) step *= 2;
    std::size_t position = 0;
    long remaining = i + 1;
    for (; step > 0; step /= 2) {
        std::size_t next = position + step;
        if (next <= tree_.size() && tree_[next - 1] < remaining) {
            position = next;
            remaining -= tree_[next - 1];
        }
    }
    return slots_[position];
}

void UI_OrderedIds::append(ZcDbObjectId id)
{
    where_[id].push_back(slots_.size());
    slots_.push_back(id);
    alive_.push_back(true);
    treeAppend();
    ++live_;
}

bool UI_OrderedIds::removeFirst(ZcDbObjectId id)
{
    auto found = where_.find(id);
    if (found == where_.end()) return false;
    std::vector<std::size_t>& occurrences = found->second;
    std::size_t slot = occurrences.front();
    // Repeats are rare, so taking the front of this short list is cheap.
    occurrences.erase(occurrences.begin());
    if (occurrences.empty()) where_.erase(found);
    alive_[slot] = false;
    treeAdd(slot, -1);
    --live_;
    if (slots_.size() - live_ > live_ && slots_.size() > 64) compact();
    return true;
}

void UI_OrderedIds::clear()
{
    slots_.clear();
    alive_.clear();
    tree_.clear();
    where_.clear();
    live_ = 0;
}

void UI_OrderedIds::copyTo(ZcDbObjectIdArray& out) const
{
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (alive_[slot]) out.append(slots_[slot]);
    }
}

void UI_OrderedIds::compact()
{
    std::vector<ZcDbObjectId> kept;
    kept.reserve(live_);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (alive_[slot]) kept.push_back(slots_[slot]);
    }
    clear();
    for (ZcDbObjectId id : kept) append(id);
}

void UI_OrderedIds::treeAppend()
{
    // Node k (1-based) covers the slots (k - lowBit(k), k]; the new slot is
    // live, and the rest of its range is summed from the tree as it stands.
    std::size_t k = tree_.size() + 1;
    long sum = 1 + treePrefix(k - 1) - treePrefix(k - lowBit(k));
    tree_.push_back(sum);
}

void UI_OrderedIds::treeAdd(std::size_t slot, int delta)
{
    for (std::size_t k = slot + 1; k <= tree_.size(); k += lowBit(k)) tree_[k - 1] += delta;
}

long UI_OrderedIds::treePrefix(std::size_t slots) const
{
    long sum = 0;
    for (std::size_t k = slots; k > 0; k -= lowBit(k)) sum += tree_[k - 1];
    return sum;
}
