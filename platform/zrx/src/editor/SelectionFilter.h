#pragma once

// The filter list of zcedSSGet: (0 . "type names") and (8 . "layer names")
// items, each a comma list of names with "*" and "?" wildcards, compared
// without case. An entity must match every item.

#include "zadsdef.h"

#include <optional>
#include <string>
#include <vector>

class ZcDbEntity;

namespace zrx::editor {

class SelectionFilter {
public:
    // No list admits everything. Nothing, with the reason in error, for an
    // item the stand-in does not read.
    static std::optional<SelectionFilter> read(const resbuf* list, std::string& error);

    bool admits(const ZcDbEntity& entity) const;

private:
    struct Item {
        int group;                 // 0 type, 8 layer
        std::vector<std::string> patterns;
    };
    std::vector<Item> items_;
};

} // namespace zrx::editor
