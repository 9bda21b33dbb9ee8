/*
 * Runs the commands that step the drawing back and forward. The history itself lives behind the
 * zrx undo calls: each command asks for steps, gets an outcome of step names, a refusal text and a
 * mark flag, and prints it through one shared helper. The undo mode decides which path a command
 * takes, and UNDO stays usable when undoing is off because it then goes straight to choosing a
 * mode. The last function registers reader and writer pairs that turn the UCS, the view and three
 * size variables into lists of numbers and back.
 */
#include "Commands.h"
#include "CommandHelpers.h"

#include "host/DrawingCommands.h"

#include "zcedinput.h"
#include "zceducs.h"
#include "zrx/SystemVariables.h"
#include "zrx/View.h"
#include "zrx/CommandLine.h"
#include "zrx/Undo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace host::commands {

namespace {

// Each step undone or redone is named on a line of its own ("LINE",
// "Wykres: Draw graph"); a step that cannot be undone says why.
void tell(const zrx::UndoOutcome& outcome)
{
    for (const std::string& name : outcome.names) zrx::printLine(name);
    if (!outcome.refused.empty()) zrx::printLine(outcome.refused);
}

// A shortfall without a refusal means the history ran out: with 3 steps on record and a count of
// 5, three names are printed and then the closing line. A refusal explains the shortfall itself,
// so the closing line is left out.
int undoCount(int count)
{
    zrx::UndoOutcome outcome = zrx::undoSteps(count);
    tell(outcome);
    if (outcome.refused.empty() && static_cast<int>(outcome.names.size()) < count)
        zrx::printLine("Everything has been undone");
    return RTNORM;
}

int control()
{
    char option[32] = "";
    zcedInitGet(0, "All None One");
    int rc = zcedGetKword("Enter an UNDO control option [All/None/One] <All>: ", option, sizeof option);
    if (rc != RTNORM && rc != RTNONE) return endedBy(rc);
    // Enter is let through above as RTNONE and types no keyword, so the buffer is still empty here
    // and the default shown in the prompt applies.
    std::string chosen = option[0] != '\0' ? option : "All";
    zrx::setUndoMode(chosen == "None" ? zrx::UndoMode::None : chosen == "One" ? zrx::UndoMode::One : zrx::UndoMode::All);
    return RTNORM;
}

int back()
{
    // With a mark set the undoing has a place to stop, so the question is asked only without one.
    // Enter leaves the answer empty and goes on as Yes does.
    if (!zrx::hasUndoMark()) {
        char answer[8] = "";
        zcedInitGet(0, "Yes No");
        int rc = zcedGetKword("This will undo everything. OK? [Yes/No] <Y>: ", answer, sizeof answer);
        if (rc != RTNORM && rc != RTNONE) return endedBy(rc);
        if (std::string(answer) == "No") return RTNORM;
    }
    zrx::UndoOutcome outcome = zrx::undoBack();
    tell(outcome);
    if (outcome.reachedMark) zrx::printLine("Mark encountered");
    else if (outcome.refused.empty()) zrx::printLine("Everything has been undone");
    return RTNORM;
}

} // namespace

int u()
{
    if (zrx::undoMode() == zrx::UndoMode::None) {
        zrx::printLine("U command disabled. Use UNDO command to turn it on.");
        return RTNORM;
    }
    return undoCount(1);
}

int undo()
{
    // This is the way back from the None mode, in which u() only prints a message.
    if (zrx::undoMode() == zrx::UndoMode::None) return control();
    const bool one = zrx::undoMode() == zrx::UndoMode::One;
    int count = 1;
    // Zero and negative counts are turned down at the prompt, so undoCount gets at least 1. The
    // capitals give the shortest abbreviation: BE for BEgin, B for Back.
    zcedInitGet(RSG_NOZERO | RSG_NONEG, one ? "Control" : "Control BEgin End Mark Back");
    int rc = zcedGetInt(one ? "Enter the number of operations to undo or [Control] <1>: "
                            : "Enter the number of operations to undo or [Control/BEgin/End/Mark/Back] <1>: ",
                        &count);
    if (rc == RTNONE) return undoCount(1);
    if (rc == RTNORM) return undoCount(count);
    if (rc != RTKWORD) return endedBy(rc);
    char option[32] = "";
    zcedGetInput(option, sizeof option);
    const std::string chosen = option;
    // The comparisons use the spelling of the keyword list above, capitals included, so the two
    // must change together.
    if (chosen == "Control") return control();
    if (chosen == "BEgin") zrx::beginUndoGroup();
    else if (chosen == "End") zrx::endUndoGroup();
    else if (chosen == "Mark") zrx::setUndoMark();
    else if (chosen == "Back") return back();
    return RTNORM;
}

int redo()
{
    zrx::UndoOutcome outcome = zrx::redoSteps();
    if (outcome.names.empty()) zrx::printLine("Nothing to redo: REDO follows U or UNDO before anything else changes the drawing.");
    tell(outcome);
    return RTNORM;
}

} // namespace host::commands

void host::addUndoneSettings()
{
    zrx::addUndoneSetting("UCS", {[] {
                                      ZcGeMatrix3d ucs;
                                      zcedGetCurrentUCS(ucs);
                                      // The matrix is flattened to its 16 numbers, row by row; the
                                      // writer below copies as many as it is given, so both sides
                                      // must keep this length and order.
                                      return std::vector<double>(&ucs.entry[0][0], &ucs.entry[0][0] + 16);
                                  },
                                  [](const std::vector<double>& values) {
                                      ZcGeMatrix3d ucs;
                                      std::copy(values.begin(), values.end(), &ucs.entry[0][0]);
                                      zcedSetCurrentUCS(ucs);
                                  }});
    zrx::addUndoneSetting("view", {[] {
                                       zrx::View view = zrx::currentView();
                                       return std::vector<double>{view.center.x, view.center.y, view.width, view.height};
                                   },
                                   [](const std::vector<double>& values) {
                                       zrx::View view;
                                       view.center.set(values[0], values[1]);
                                       view.width = values[2];
                                       view.height = values[3];
                                       zrx::setCurrentView(view);
                                   }});
    // The host's variables of sizes that the commands draw with.
    for (const char* name : {"TEXTSIZE", "DIMASZ", "DIMSCALE"}) {
        // The name is captured as a pointer to a string literal, which outlives the loop and the
        // stored functions.
        zrx::addUndoneSetting(name, {[name] {
                                         auto value = zrx::SystemVariables::instance().get(name);
                                         const double* real = value ? std::get_if<double>(&*value) : nullptr;
                                         // An empty list stands for a variable that is missing or
                                         // does not hold a real; the writer then leaves the
                                         // variable alone.
                                         return real != nullptr ? std::vector<double>{*real} : std::vector<double>{};
                                     },
                                     [name](const std::vector<double>& values) {
                                         if (!values.empty()) zrx::SystemVariables::instance().set(name, values[0]);
                                     }});
    }
}
