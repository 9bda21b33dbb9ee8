// The steps of undo of the working drawing, as the host's commands see
// them: where a step begins and ends, the modes, marks and groups, and
// undoing and redoing whole steps.
#include "ZcDbInternals.h"
#include "dbapserv.h"
#include "zrx/Undo.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

using zrxdb::UndoControl;
using zrxdb::UndoStep;

// One list for the whole process, not per drawing. A setting's position here is also its position
// in outsideBefore and outsideAfter of the steps, so entries are added at the end or replaced
// where they stand, never moved.
std::vector<std::pair<std::string, zrx::UndoneSetting>>& outsideSettings()
{
    static std::vector<std::pair<std::string, zrx::UndoneSetting>> settings;
    return settings;
}

std::vector<std::vector<double>> outsideValues()
{
    std::vector<std::vector<double>> values;
    for (const auto& [name, setting] : outsideSettings()) values.push_back(setting.get());
    return values;
}

// Puts back the settings a step changed, as they were before it (undo) or
// after it (redo); the others stay as they are, whatever else moved them.
void setOutside(const UndoStep& step, bool undoing)
{
    const auto& settings = outsideSettings();
    if (!step.settings) return;
    const auto& before = step.settings->outsideBefore;
    const auto& after = step.settings->outsideAfter;
    for (std::size_t i = 0; i < settings.size() && i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) settings[i].second.set(undoing ? before[i] : after[i]);
}

// Clearing a set costs its buckets, not its elements: after a step that
// changed a million objects the buckets go with them, so that the small
// steps after it stay small.
void forgetNoted(zrxdb::UndoRecord& u)
{
    if (!u.noted.empty()) u.noted = {};
}

ZcDbDatabase* working() { return zcdbHostApplicationServices()->workingDatabase(); }

// Takes the baseline closeStep compares with: the seed, the drawing's settings and the outside
// values. Slots from firstSlot on count as appended in this step, so noteWrite keeps no earlier
// state for them.
void openStep(ZcDbDatabase* db, const std::string& name)
{
    auto& d = ZcDbInternals::impl(db);
    auto& u = d.undo;
    if (u.control == UndoControl::None) return;
    u.recording = true;
    u.current = UndoStep();
    u.current.name = name;
    u.current.firstSlot = d.objects.size();
    u.current.handseedBefore = d.handseed;
    u.settingsAtStart = ZcDbInternals::settingsOf(d);
    u.outsideAtStart = outsideValues();
    forgetNoted(u);
}

// Completes the current step and moves it to the end of done. Settings are stored only when some
// value differs from the baseline, so a step that touched none carries no copy of them.
void closeStep(ZcDbDatabase* db)
{
    auto& d = ZcDbInternals::impl(db);
    auto& u = d.undo;
    if (!u.recording) return;
    u.recording = false;
    forgetNoted(u);
    UndoStep& step = u.current;
    step.endSlot = d.objects.size();
    step.handseedAfter = d.handseed;
    zrxdb::DrawingSettings settingsNow = ZcDbInternals::settingsOf(d);
    std::vector<std::vector<double>> outsideNow = outsideValues();
    if (!(settingsNow == u.settingsAtStart) || outsideNow != u.outsideAtStart) {
        step.settings = std::make_unique<zrxdb::StepSettings>();
        step.settings->before = u.settingsAtStart;
        step.settings->after = settingsNow;
        step.settings->outsideBefore = std::move(u.outsideAtStart);
        step.settings->outsideAfter = std::move(outsideNow);
    }
    // Returning here, before undone is cleared, lets a command that changed nothing leave the redo
    // list intact.
    if (step.changesNothing()) return;
    step.group = u.openGroup;
    ++u.moves;
    u.done.push_back(std::move(step));
    // Something else changed the drawing: what was undone stays undone.
    u.undone.clear();
    if (u.control == UndoControl::One && u.done.size() > 1) u.done.erase(u.done.begin(), u.done.end() - 1);
}

// U and UNDO run as commands: their own step, which changes nothing, is
// dropped before they undo or redo.
zrxdb::UndoRecord* recordForUndo(ZcDbDatabase* db)
{
    if (db == nullptr) return nullptr;
    auto& u = ZcDbInternals::impl(db).undo;
    // With the flag down, the closeStep that comes when the command ends returns at once; the next
    // openStep replaces the abandoned current step.
    u.recording = false;
    forgetNoted(u);
    return &u;
}

// The names of steps undone or redone: a group is one "GROUP".
void nameUnit(zrx::UndoOutcome& outcome, const UndoStep& step, std::uint32_t& lastGroup)
{
    // Steps of groups 3, 3 and 0, handled in that order, give two names: GROUP and the last step's
    // own. Group 0 means no group, so such steps are each named.
    if (step.group != 0 && step.group == lastGroup) return;
    lastGroup = step.group;
    outcome.names.push_back(step.group != 0 ? "GROUP" : step.name);
}

// Undoes up to count units from the end of done, a unit being a single step or a run of steps of
// one group. All that one call undoes becomes one entry of undone, which redoSteps brings back
// whole.
zrx::UndoOutcome undo(int count, bool toMark)
{
    zrx::UndoOutcome outcome;
    ZcDbDatabase* db = working();
    zrxdb::UndoRecord* u = recordForUndo(db);
    if (u == nullptr || u->control == UndoControl::None) return outcome;
    // A group still open ends here, so steps recorded after the undo do not join the steps before
    // it.
    u->openGroup = 0;
    std::vector<UndoStep> undoneNow;
    // While this is set, noteWrite records nothing, so putting states back does not itself become
    // a step.
    u->applying = true;
    while (count > 0 && !u->done.empty()) {
        // A mark is used up when reached. When undoing by count it is passed over without lowering
        // count; when undoing to a mark it ends the loop. It is not put in undone, so redoing does
        // not bring it back.
        if (u->done.back().mark) {
            u->done.pop_back();
            if (toMark) {
                outcome.reachedMark = true;
                break;
            }
            continue;
        }
        // One step, or every step of one group.
        const std::uint32_t group = u->done.back().group;
        // With groups 0, 2, 2 in done, first starts at 2 and stops at 1, so the last two steps go
        // together.
        std::size_t first = u->done.size() - 1;
        while (group != 0 && first > 0 && u->done[first - 1].group == group && !u->done[first - 1].mark) --first;
        // The whole unit is checked before any of it is undone, so a group is never left half
        // undone. Units undone earlier in the same call stay undone, and outcome then holds both
        // their names and the refusal.
        auto refused = std::find_if(u->done.begin() + static_cast<std::ptrdiff_t>(first), u->done.end(),
                                    [](const UndoStep& step) { return !step.uncopyable.empty(); });
        if (refused != u->done.end()) {
            outcome.refused = refused->name + " cannot be undone: the state of " + refused->uncopyable +
                              " before it could not be kept";
            break;
        }
        std::uint32_t lastGroup = 0;
        // The latest step must go first: undoStep removes every slot from the step's firstSlot to
        // the end of the drawing, which is right only once later steps have taken theirs out.
        while (u->done.size() > first) {
            UndoStep step = std::move(u->done.back());
            u->done.pop_back();
            ZcDbInternals::undoStep(db, step);
            setOutside(step, true);
            ++u->moves;
            nameUnit(outcome, step, lastGroup);
            undoneNow.push_back(std::move(step));
        }
        --count;
    }
    u->applying = false;
    if (!undoneNow.empty()) u->undone.push_back(std::move(undoneNow));
    return outcome;
}

} // namespace

// Does nothing while a step is recording, so a command started inside another adds to the outer
// step and keeps its name.
void zrx::beginUndoStep(const std::string& commandName)
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return;
    auto& u = ZcDbInternals::impl(db).undo;
    if (u.recording) return;
    u.commandName = commandName;
    openStep(db, commandName);
}

void zrx::endUndoStep()
{
    if (ZcDbDatabase* db = working()) closeStep(db);
}

// Splits a running command into steps that can be undone one by one: part "A" of command "X" is
// named "X: A", and an empty part goes back to "X". A part that changed nothing leaves no step.
void zrx::beginUndoPart(const std::string& part)
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return;
    auto& u = ZcDbInternals::impl(db).undo;
    if (!u.recording) return;
    closeStep(db);
    openStep(db, part.empty() ? u.commandName : u.commandName + ": " + part);
}

void zrx::addUndoneSetting(const std::string& name, UndoneSetting setting)
{
    auto& settings = outsideSettings();
    for (auto& [known, kept] : settings) {
        if (known == name) {
            kept = std::move(setting);
            return;
        }
    }
    settings.emplace_back(name, std::move(setting));
}

zrx::UndoMode zrx::undoMode()
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return UndoMode::All;
    switch (ZcDbInternals::impl(db).undo.control) {
    case UndoControl::None: return UndoMode::None;
    case UndoControl::One: return UndoMode::One;
    default: return UndoMode::All;
    }
}

void zrx::setUndoMode(UndoMode mode)
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return;
    auto& u = ZcDbInternals::impl(db).undo;
    if (mode == UndoMode::None) {
        u.control = UndoControl::None;
        // Dropping the running step too makes the later endUndoStep a no-op, so nothing gets into
        // the emptied record.
        u.recording = false;
        u.done.clear();
        u.undone.clear();
        u.openGroup = 0;
        return;
    }
    u.control = mode == UndoMode::One ? UndoControl::One : UndoControl::All;
    if (mode == UndoMode::One) {
        u.openGroup = 0;
        u.undone.clear();
        if (u.done.size() > 1) u.done.erase(u.done.begin(), u.done.end() - 1);
    }
}

zrx::UndoOutcome zrx::undoSteps(int count) { return undo(count, false); }

// Without a mark the loop runs until done is empty or a step is refused, and reachedMark is not
// set.
zrx::UndoOutcome zrx::undoBack() { return undo(INT_MAX, true); }

bool zrx::hasUndoMark()
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return false;
    const auto& done = ZcDbInternals::impl(db).undo.done;
    return std::any_of(done.begin(), done.end(), [](const UndoStep& step) { return step.mark; });
}

int zrx::undoStepCount()
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return 0;
    const auto& done = ZcDbInternals::impl(db).undo.done;
    return static_cast<int>(std::count_if(done.begin(), done.end(), [](const UndoStep& step) { return !step.mark; }));
}

zrx::UndoOutcome zrx::redoSteps()
{
    zrx::UndoOutcome outcome;
    ZcDbDatabase* db = working();
    zrxdb::UndoRecord* u = recordForUndo(db);
    if (u == nullptr || u->undone.empty()) return outcome;
    // Taken out as one entry, the steps return to done singly with their group numbers, so a group
    // can again be undone as a unit.
    std::vector<UndoStep> steps = std::move(u->undone.back());
    u->undone.pop_back();
    u->applying = true;
    std::uint32_t lastGroup = 0;
    // Redone earliest first, the reverse of the order they were undone in.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        ZcDbInternals::redoStep(db, *it);
        setOutside(*it, false);
        ++u->moves;
        nameUnit(outcome, *it, lastGroup);
        u->done.push_back(std::move(*it));
    }
    u->applying = false;
    return outcome;
}

// Goes straight into done, not through closeStep, so it clears nothing in undone and does not
// count in moves. Set while a command is recording, it lies before that command's step, which is
// added only when it closes.
void zrx::setUndoMark()
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return;
    auto& u = ZcDbInternals::impl(db).undo;
    if (u.control != UndoControl::All) return;
    UndoStep mark;
    mark.name = "Mark";
    mark.mark = true;
    u.done.push_back(std::move(mark));
}

// Numbers start at 1, as 0 means no group. closeStep reads openGroup when a step ends, so a step
// belongs to the group open at its end, not at its start.
void zrx::beginUndoGroup()
{
    ZcDbDatabase* db = working();
    if (db == nullptr) return;
    auto& u = ZcDbInternals::impl(db).undo;
    if (u.control != UndoControl::All) return;
    u.openGroup = ++u.groups;
}

void zrx::endUndoGroup()
{
    if (ZcDbDatabase* db = working()) ZcDbInternals::impl(db).undo.openGroup = 0;
}

// Grows with each step recorded, undone or redone: recording one step, undoing it and redoing it
// adds 3, although done ends up holding the same step.
std::uint64_t zrx::undoMoves()
{
    ZcDbDatabase* db = working();
    return db != nullptr ? ZcDbInternals::impl(db).undo.moves : 0;
}

bool zrx::undoGroupOpen()
{
    ZcDbDatabase* db = working();
    return db != nullptr && ZcDbInternals::impl(db).undo.openGroup != 0;
}
