#pragma once

// Stand-in only: the steps of undo of the working drawing, for the host's
// U, UNDO and REDO commands. The drawing records each step itself from the
// open/close discipline (an object's state before its first write in the
// step, the objects appended, the handle seed, the drawing's settings and
// those registered below); the host only says where a step begins and
// ends. A step that changed nothing is no step.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zrx {

// A command begins a step under its name and ends it when it returns.
void beginUndoStep(const std::string& commandName);
void endUndoStep();
// Inside a command (a dialog handing the input to the drawing for one of
// its buttons): the step so far ends and the next begins under the
// command's name and `part` ("Wykres: Draw graph").
void beginUndoPart(const std::string& part);

// A setting the host keeps beside the drawing (the user coordinate
// system, the view) that belongs to a step when a command changes it.
struct UndoneSetting {
    std::function<std::vector<double>()> get;
    std::function<void(const std::vector<double>&)> set;
};
// Registers the setting under `name` once; registering the name again
// replaces it.
void addUndoneSetting(const std::string& name, UndoneSetting setting);

enum class UndoMode { All, None, One };
UndoMode undoMode();
// None forgets every step and records no more; One keeps the last step
// only.
void setUndoMode(UndoMode mode);

// What one undo or redo did: the names of the steps, in the order they
// were undone or redone; an empty list when there was nothing to do.
// `refused` names the step that could not be undone, and why.
struct UndoOutcome {
    std::vector<std::string> names;
    std::string refused;
    bool reachedMark = false;
};

// Undoes the last `count` steps (a group of UNDO Begin/End counts as one,
// marks are passed over); REDO redoes them as one.
UndoOutcome undoSteps(int count);
// Undoes back to the last mark, which goes with them; with no mark, every
// step.
UndoOutcome undoBack();
bool hasUndoMark();
UndoOutcome redoSteps();
int undoStepCount();

void setUndoMark();
// Steps between Begin and End are undone as one "GROUP". A Begin while a
// group is open ends it first.
void beginUndoGroup();
// How many steps the working drawing recorded, undid and redid so far: a
// drawing saved at one count and the same at another may differ though
// its objects count the same (saved, undone, drawn anew).
std::uint64_t undoMoves();
void endUndoGroup();
bool undoGroupOpen();

} // namespace zrx
