#pragma once

namespace host {

// What became of the question a person is asked before the session ends.
enum class SaveQuestionResult {
    NothingToSave, // no object was added since the drawing was opened or saved
    Saved,         // Yes (or Enter), and the drawing was saved
    NotSaved,      // No: the session ends without saving
    Cancelled,     // Cancel, Escape, or a save that did not happen: the session goes on
};

// Asks "Save changes to NAME? [Yes/No/Cancel] <Yes>: " when objects were
// added to the working drawing since it was opened or saved, and acts on
// the answer: Yes saves it to its file (a new drawing asks for a file name
// first), No leaves it, Cancel keeps the session going. Called where a
// person ends the session: QUIT, EXIT and Ctrl-D at the terminal, and the
// window's close box. A script is never asked: the caller decides.
SaveQuestionResult askToSaveChanges();

// Whether the session ends after that answer.
inline bool sessionEnds(SaveQuestionResult result) { return result != SaveQuestionResult::Cancelled; }

} // namespace host
