// What the drawing does not model, kept: table records, classes and
// objects as their groups (KeptParts.h), their references to records the
// drawing gave handles of its own made to follow.
#include "DxfReader.h"
#include "ui/CaselessText.h"

#include "WriterHelpers.h"

#include <algorithm>

namespace dxf {

KeptRecord DxfReader::keptRecord(const Record& r)
{
    KeptRecord kept;
    kept.type = std::string(r.type);
    kept.groups.reserve(r.groups.size());
    for (const Group& g : r.groups) {
        if (!keepableGroup(g)) continue;
        if ((g.code == 5 || g.code == 105) && kept.handle == 0) {
            bool ok = false;
            kept.handle = parseHandle(g.value, ok);
            highestHandle_ = std::max(highestHandle_, kept.handle);
        }
        kept.groups.push_back({g.code, groupType(g.code) == GroupType::Text ? text(g.value) : std::string(g.value)});
    }
    return kept;
}

void DxfReader::keptSection(const std::string& name)
{
    std::vector<KeptRecord> records;
    while (!in_.atEnd() && !in_.is(0, "ENDSEC")) {
        if (in_.is(0, "EOF") || in_.is(0, "SECTION"))
            in_.fail(in_.current().line, "the section " + name + " is not closed by group 0 \"ENDSEC\"");
        if (in_.current().code != 0) in_.fail(in_.current().line, "expected a record (group 0)");
        readRecord(in_, record_);
        records.push_back(keptRecord(record_));
    }
    if (name == "CLASSES") {
        for (KeptRecord& r : records)
            if (r.type == "CLASS") kept_->classes.push_back(std::move(r));
        return;
    }
    keepObjects(std::move(records));
}

void DxfReader::keepObjects(std::vector<KeptRecord> records)
{
    if (records.empty() || records.front().type != "DICTIONARY") return;
    // Every entry of the root dictionary is kept with what it leads to;
    // the writer makes the groups, layouts, multiline and plot styles
    // itself only where the file has none (and the layouts where the
    // file's do not lay out every layout block).
    const KeptRecord& root = records.front();
    kept_->rootHandle = root.handle;
    std::string entry;
    for (const KeptGroup& g : root.groups) {
        if (g.code == 3) entry = g.value;
        if ((g.code != 350 && g.code != 360) || entry.empty()) continue;
        bool ok = false;
        std::uint64_t handle = parseHandle(g.value, ok);
        if (ok && ui::upperCase(entry) == "ACAD_LAYOUT") kept_->layoutTree.insert(handle);
        kept_->rootEntries.push_back({entry, g});
        entry.clear();
    }
    auto ownerOf = [](const KeptRecord& r) {
        bool inBraces = false;
        for (const KeptGroup& g : r.groups) {
            if (g.code == 102) inBraces = !g.value.empty() && g.value.front() == '{';
            else if (g.code == 330 && !inBraces) {
                bool ok = false;
                std::uint64_t h = parseHandle(g.value, ok);
                return ok ? h : std::uint64_t(0);
            }
        }
        return std::uint64_t(0);
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (const KeptRecord& r : records)
            if (kept_->layoutTree.count(r.handle) == 0 && kept_->layoutTree.count(ownerOf(r)) != 0)
                grew = kept_->layoutTree.insert(r.handle).second || grew;
    }
    // Files that write no owners (group 330) leave them to be found: the
    // dictionary that names an object owns it.
    std::map<std::uint64_t, std::uint64_t> named;
    for (const KeptRecord& r : records) {
        if (r.type != "DICTIONARY" && r.type != "ACDBDICTIONARYWDFLT") continue;
        for (const KeptGroup& g : r.groups) {
            bool ok = false;
            std::uint64_t handle = (g.code == 350 || g.code == 360) ? parseHandle(g.value, ok) : 0;
            if (ok) named.emplace(handle, r.handle);
        }
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        KeptRecord& r = records[i];
        if (r.handle == kept_->rootHandle) continue;
        auto owner = named.find(r.handle);
        if (ownerOf(r) == 0 && owner != named.end()) {
            auto at = std::find_if(r.groups.begin(), r.groups.end(), [](const KeptGroup& g) { return g.code == 5; });
            if (at != r.groups.end()) {
                // After the handle and the groups in braces that follow it.
                ++at;
                while (at != r.groups.end() && at->code == 102 && !at->value.empty() && at->value.front() == '{') {
                    while (at != r.groups.end() && !(at->code == 102 && at->value == "}")) ++at;
                    if (at != r.groups.end()) ++at;
                }
                r.groups.insert(at, {330, writing::handleText(owner->second)});
            }
        }
        kept_->objects.push_back(std::move(r));
    }
}

void DxfReader::renumberKeptReferences()
{
    // References of kept records to records that could not keep their
    // handles of the file follow them.
    if (renumbered_.empty()) return;
    auto follow = [&](std::vector<KeptGroup>& groups) {
        for (KeptGroup& g : groups) {
            if (!isHandleCode(g.code) || g.code == 5 || g.code == 105) continue;
            bool ok = false;
            auto found = renumbered_.find(parseHandle(g.value, ok));
            if (ok && found != renumbered_.end()) g.value = writing::handleText(found->second.handle().value());
        }
    };
    for (auto& [table, records] : kept_->tables)
        for (KeptRecord& r : records) follow(r.groups);
    for (KeptRecord& r : kept_->objects) follow(r.groups);
}

std::uint64_t KeptParts::rootEntry(const std::string& upperName) const
{
    for (const auto& [name, g] : rootEntries) {
        if (ui::upperCase(name) != upperName) continue;
        bool ok = false;
        std::uint64_t handle = parseHandle(g.value, ok);
        return ok ? handle : 0;
    }
    return 0;
}

} // namespace dxf
