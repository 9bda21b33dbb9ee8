/*
 * Turns the caller's resbuf list into groups with their name patterns and tests entities against
 * them. read works through the whole list before any entity is looked at and gives up at the first
 * item it cannot use. admits then joins the items with "and", and the patterns inside one item
 * with "or".
 */
#include "SelectionFilter.h"

#include "ui/CaselessText.h"

#include "dbentity.h"
#include "zcutmem.h"

#include <cctype>

namespace zrx::editor {

namespace {

std::vector<std::string> commaList(const char* text)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char* c = text; ; ++c) {
        // The terminator closes a part just as a comma does, so the last name is kept. Empty parts
        // are dropped: "LINE,,ARC" gives two names.
        if (*c == ',' || *c == '\0') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
            if (*c == '\0') break;
        } else if (*c != ' ') {
            part += *c;
        }
    }
    return parts;
}

bool matchesAny(const std::string& text, const std::vector<std::string>& patterns)
{
    // An item without patterns matches nothing, so it rejects every entity.
    for (const std::string& pattern : patterns)
        if (ui::matchesWildcard(text, pattern)) return true;
    return false;
}

} // namespace

std::optional<SelectionFilter> SelectionFilter::read(const resbuf* list, std::string& error)
{
    SelectionFilter filter;
    for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
        // The group is tested first, because rstring is only meaningful for a group that holds
        // text.
        if ((rb->restype != 0 && rb->restype != 8) || rb->resval.rstring == nullptr) {
            error = "the filter item of group " + std::to_string(rb->restype) +
                    " is not read here; only entity types (0) and layers (8) with a text are";
            return std::nullopt;
        }
        filter.items_.push_back({rb->restype, commaList(rb->resval.rstring)});
    }
    return filter;
}

bool SelectionFilter::admits(const ZcDbEntity& entity) const
{
    for (const Item& item : items_) {
        if (item.group == 0) {
            if (!matchesAny(entity.isA()->dxfName(), item.patterns)) return false;
        } else {
            ZTCHAR* layer = entity.layer();
            bool matches = matchesAny(layer != nullptr ? layer : "", item.patterns);
            // The string from layer() belongs to the caller, so it is released before either
            // outcome.
            zcutDelString(layer);
            if (!matches) return false;
        }
    }
    return true;
}

} // namespace zrx::editor
