#pragma once

// The undo record of one drawing, kept from the open/close discipline: a
// step holds, for every object first opened for write in it, the state the
// object had before; the objects appended in it (the slots from the step's
// first on, since objects are only ever appended at the end); the handle
// seed; and the current settings of the drawing and those the host keeps
// beside it (the user coordinate system, the view). Undoing a step swaps
// each changed object's state with the kept one and takes the appended
// objects out of the drawing, handles included; redoing swaps back and puts
// them in again. Either way the step holds one state of each object it
// touched, and none of an object it appended while it is done.

#include "dbcolor.h"
#include "dbid.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class ZcDbObject;

namespace zrxdb {

// What a drawing's current settings are; compared at a step's start and
// end.
struct DrawingSettings {
    ZcDbObjectId clayer, celtype, textstyle;
    ZcCmColor cecolor;
    double celtscale = 0, textsize = 0, dimasz = 0, dimscale = 0;
    bool operator==(const DrawingSettings& other) const;
};

struct RunPlace {
    std::uint32_t polyline;
    std::uint32_t run;
};

// The settings of a step that changed any, before and after it.
struct StepSettings {
    DrawingSettings before, after;
    std::vector<std::vector<double>> outsideBefore, outsideAfter;
};

// What a step holds only while it is undone: the appended objects by slot
// (the empty slots of vertices not made yet are not kept), whether each had
// been in its owner's list, the handles and vertex runs they took.
struct UndoneObjects {
    std::vector<std::pair<std::uint32_t, std::unique_ptr<ZcDbObject>>> appended;
    std::vector<std::uint8_t> inOwner;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> handles;
    std::vector<std::pair<std::uint32_t, RunPlace>> runSlots;
    std::vector<std::pair<std::uint64_t, RunPlace>> runHandles;
};

// A step done costs a few dozen bytes besides the states it keeps: a long
// script of small commands keeps a step for each.
struct UndoStep {
    std::string name;
    std::uint32_t group = 0; // the steps of one UNDO Begin/End share a number
    bool mark = false;
    std::uint32_t firstSlot = 0, endSlot = 0;
    std::uint64_t handseedBefore = 0, handseedAfter = 0;
    std::unique_ptr<StepSettings> settings; // none when it changed no setting
    struct Changed {
        std::uint32_t slot;
        std::unique_ptr<ZcDbObject> other; // the state before while done, after while undone
    };
    std::vector<Changed> changed;
    // An object whose state could not be kept; the step cannot be undone.
    std::string uncopyable;

    std::unique_ptr<UndoneObjects> undone;

    bool changesNothing() const;
};

enum class UndoControl { All, None, One };

struct UndoRecord {
    UndoControl control = UndoControl::All;
    std::deque<UndoStep> done; // oldest first
    // What each U or UNDO undid, the latest last; each in the order undone.
    std::vector<std::vector<UndoStep>> undone;
    bool recording = false;
    UndoStep current;
    DrawingSettings settingsAtStart; // of the current step
    std::vector<std::vector<double>> outsideAtStart;
    std::string commandName; // of the command the current step belongs to
    std::unordered_set<std::uint32_t> noted; // slots whose state the current step keeps
    std::uint32_t openGroup = 0, groups = 0;
    bool applying = false; // undoing or redoing: nothing is recorded
    std::uint64_t moves = 0; // steps recorded, undone and redone
};

} // namespace zrxdb
