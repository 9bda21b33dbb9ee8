// zcedSSGet and the functions on selection sets.

#include "EntityFinder.h"
#include "ui/CaselessText.h"
#include "InputText.h"
#include "PromptLoop.h"
#include "SelectionFilter.h"
#include "SelectionSets.h"

#include "dbentity.h"
#include "zcdbads.h"
#include "zcedss.h"
#include "ui/PromptExpectation.h"
#include "zrx/View.h"
#include "zrx/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <unordered_set>

using namespace zrx::editor;

namespace {

// Ends the "expected ..." message when an answer is refused, so it has to list the same forms that
// selectionStep reads.
const char* const kSelectionExpected = "a selection (a point, handle H, W p1 p2, C p1 p2, ALL, R or A) or Enter";

// The set being built: each entity once, in the order it was first selected.
// The ids already taken are also kept hashed, so that selecting ALL of a
// drawing of a million points does not search the set once per point.
class Selection {
public:
    // Keeps a reference, not a copy: the filter must outlive the set, as readFilter in zcedSSGet
    // does.
    explicit Selection(const SelectionFilter& filter) : filter_(filter) {}

    // Adds what one selection step found and says so, as the host does;
    // while removing, takes it out of the set instead.
    void add(const std::vector<ZcDbObjectId>& found, int filteredOut = 0)
    {
        if (removing_) return remove(found, filteredOut);
        int duplicates = 0;
        for (ZcDbObjectId id : found) {
            // The insert fails for an id already in the set, so this one test both finds
            // duplicates and records new ids. With 5 ids found, 2 of them already selected, and 1
            // filtered out, the report reads "6 found, 2 duplicate, 1 filtered out".
            if (!taken_.insert(id).second) {
                ++duplicates;
            } else {
                ids_.push_back(id);
            }
        }
        std::string report = std::to_string(found.size() + filteredOut) + " found";
        if (duplicates > 0) report += ", " + std::to_string(duplicates) + " duplicate";
        if (filteredOut > 0) report += ", " + std::to_string(filteredOut) + " filtered out";
        zrx::printLine(report);
    }
    // Tests the filter here because the id comes from a handle or a pick, which were not given it.
    // A null id still goes through add, so the user reads "0 found".
    void addOne(ZcDbObjectId id)
    {
        if (id.isNull()) return add({});
        ZcDbEntity* entity = nullptr;
        bool admitted = zcdbOpenObject(entity, id, ZcDb::kForRead) == Zcad::eOk && filter_.admits(*entity);
        // The entity is closed on both outcomes, admitted or not, before its id is passed on.
        if (entity != nullptr) entity->close();
        if (admitted) return add({id});
        add({}, 1);
    }

    // "R" and "A": the steps that follow remove from the set, or add again.
    void setRemoving(bool removing) { removing_ = removing; }
    bool removing() const { return removing_; }

    const SelectionFilter& filter() const { return filter_; }
    // Writing through this reference leaves taken_ behind, so it suits only a set that no further
    // add or remove step will touch.
    std::vector<ZcDbObjectId>& ids() { return ids_; }

private:
    void remove(const std::vector<ZcDbObjectId>& found, int filteredOut)
    {
        // Holds just the ids that really were in the set, so the count removed is right even when
        // found names others: 3 found with 1 in the set gives "3 found, 1 removed". The set is
        // then swept once, keeping its order.
        std::unordered_set<ZcDbObjectId> gone;
        for (ZcDbObjectId id : found)
            if (taken_.erase(id) > 0) gone.insert(id);
        std::erase_if(ids_, [&gone](ZcDbObjectId id) { return gone.count(id) > 0; });
        zrx::printLine(std::to_string(found.size() + filteredOut) + " found, " + std::to_string(gone.size()) + " removed");
    }

    const SelectionFilter& filter_;
    bool removing_ = false;
    std::vector<ZcDbObjectId> ids_;
    std::unordered_set<ZcDbObjectId> taken_;
};

// Converts both corners from UCS to world first and sorts afterwards, so the corners may come in
// either order: with the UCS equal to the world, (5,1) and (2,4) give (2,1) to (5,4).
Box2d worldBox(const ZcGePoint3d& ucsA, const ZcGePoint3d& ucsB)
{
    const EditorState& state = EditorState::instance();
    ZcGePoint3d a = state.toWorld(ucsA), b = state.toWorld(ucsB);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Only a is raised to upper case, so b must be given in capitals.
bool sameWord(const std::string& a, const char* b)
{
    return ui::upperCase(a) == b;
}

// "W x1,y1 x2,y2" and "C x1,y1 x2,y2"; false when the text is not of that form.
bool selectByWindow(const std::string& text, Selection& selection)
{
    std::istringstream words(text);
    std::string mode, first, second, more;
    // Exactly three words are wanted: "W 0,0 5,5 7" is turned down by the extra word, and a point
    // cannot contain blanks.
    if (!(words >> mode >> first >> second) || (words >> more)) return false;
    bool crossing = sameWord(mode, "C");
    if (!crossing && !sameWord(mode, "W")) return false;
    EditorState& state = EditorState::instance();
    // The second point is read against the first, not against lastPoint, which changes only once
    // both have been read.
    auto a = readPoint(first, state.lastPoint);
    auto b = a ? readPoint(second, *a) : std::nullopt;
    if (!a || !b) return false;
    state.lastPoint = *b;
    Box2d box = worldBox(*a, *b);
    selection.add(crossing ? EntityFinder::crossing(box, selection.filter()) : EntityFinder::window(box, selection.filter()));
    return true;
}

// Takes one answer: RTNONE for Enter ends the selection, RTNORM asks for the next step, and a
// refusal goes back to runPrompt. The order of the tests matters, as text that reads as a handle
// is never tried as a point.
Verdict selectionStep(const Answer& answer, Selection& selection)
{
    const std::string& text = answer.text;
    EditorState& state = EditorState::instance();
    if (text.empty()) return Verdict::accept(RTNONE);
    if (sameWord(text, "R") || sameWord(text, "A")) {
        selection.setRemoving(sameWord(text, "R"));
    } else if (sameWord(text, "ALL")) {
        selection.add(EntityFinder::all(selection.filter()));
    } else if (auto handle = readHandle(text)) {
        ZcDbObjectId id = EntityFinder::byHandle(*handle);
        if (id.isNull()) zrx::printLinef("No entity of model space has the handle %llX.", *handle);
        selection.addOne(id);
    } else if (auto point = readPoint(text, state.lastPoint)) {
        // lastPoint stays in UCS coordinates; only the pick gets the world point. The pick box is
        // a hundredth of the view's height, 2.5 in a view 250 high.
        state.lastPoint = *point;
        ZcGePoint3d world = state.toWorld(*point);
        selection.addOne(EntityFinder::pick({world.x, world.y}, zrx::pickBoxSize()));
    } else if (!selectByWindow(text, selection)) {
        return Verdict::refuse(kSelectionExpected);
    }
    return Verdict::accept(RTNORM);
}

// Repeats single steps until Enter, which becomes RTNORM even if nothing was selected; cancel or
// an error leaves at once with its own code.
int interactiveSelection(Selection& selection)
{
    ui::PromptExpectationScope expecting(ui::PromptExpectation::selection());
    for (;;) {
        const char* prompt = selection.removing() ? "Remove objects: " : "Select objects: ";
        int rc = runPrompt(prompt, [&](const Answer& answer) { return selectionStep(answer, selection); });
        if (rc == RTNONE) return RTNORM;
        if (rc != RTNORM) return rc;
    }
}

// Null and "" both give the empty mode, which means asking the user; "_x" gives "X".
std::string modeOf(const ZTCHAR* str)
{
    std::string mode = str != nullptr ? str : "";
    if (mode.starts_with('_')) mode.erase(0, 1);
    return ui::upperCase(mode);
}

// p must point at three consecutive doubles.
ZcGePoint3d pointOf(const void* p)
{
    const double* xyz = static_cast<const double*>(p);
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace

int zcedSSGet(const ZTCHAR* str, const void* pt1, const void* pt2, const resbuf* filter, zds_name ss)
{
    // Runs before any return, and the result is dropped: keywords and restrictions from
    // zcedInitGet play no part in the prompts here.
    EditorState::instance().takeInitGet();
    if (ss == nullptr) return RTERROR;
    std::string error;
    std::optional<SelectionFilter> readFilter = SelectionFilter::read(filter, error);
    if (!readFilter) {
        zrx::printLine("zcedSSGet: " + error + ".");
        return RTERROR;
    }
    Selection selection(*readFilter);
    std::string mode = modeOf(str);
    if (mode.empty()) {
        int rc = interactiveSelection(selection);
        if (rc != RTNORM) return rc;
    } else if (mode == "X") {
        // Assigned directly rather than through add, so no "found" line is printed.
        selection.ids() = EntityFinder::all(*readFilter);
    } else if ((mode == "W" || mode == "C") && pt1 != nullptr && pt2 != nullptr) {
        Box2d box = worldBox(pointOf(pt1), pointOf(pt2));
        selection.ids() = mode == "W" ? EntityFinder::window(box, *readFilter) : EntityFinder::crossing(box, *readFilter);
    } else {
        // An empty mode was handled above, so str cannot be null here.
        zrx::printLine("zcedSSGet: the mode \"" + std::string(str) +
                       "\" is not known here; none, \"X\", and \"W\" or \"C\" with two points are.");
        return RTERROR;
    }
    // An empty result is an error and registers no set, leaving the caller nothing to free.
    if (selection.ids().empty()) return RTERROR;
    SelectionSets::instance().add(std::move(selection.ids()), ss);
    return RTNORM;
}

int zcedSSLength(const zds_name ss, std::int32_t* len)
{
    const std::vector<ZcDbObjectId>* set = SelectionSets::instance().find(ss);
    if (set == nullptr || len == nullptr) return RTERROR;
    *len = static_cast<std::int32_t>(set->size());
    return RTNORM;
}

// Indexes count from 0, so a set of 3 takes 0 to 2. The name is fetched into a local first, and
// entres is untouched on failure.
int zcedSSName(const zds_name ss, std::int32_t i, zds_name entres)
{
    const std::vector<ZcDbObjectId>* set = SelectionSets::instance().find(ss);
    if (set == nullptr || entres == nullptr || i < 0 || static_cast<std::size_t>(i) >= set->size()) return RTERROR;
    zds_name name;
    if (zcdbGetZdsName(name, (*set)[static_cast<std::size_t>(i)]) != Zcad::eOk) return RTERROR;
    entres[0] = name[0];
    entres[1] = name[1];
    return RTNORM;
}

int zcedSSFree(const zds_name ss)
{
    return SelectionSets::instance().free(ss) ? RTNORM : RTERROR;
}
