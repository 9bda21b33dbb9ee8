/*
 * Asks whether to save a changed drawing and carries out the answer, telling the caller whether
 * there was nothing to save, the drawing was saved, the changes are given up, or the whole thing
 * is cancelled. A drawing that has no file yet is first given a name by the person.
 */
#include "host/SaveQuestion.h"

#include "host/DrawingFiles.h"

#include "zadscodes.h"
#include "zcedinput.h"
#include "zrx/CommandLine.h"

#include <string>

namespace host {

namespace {

// A new drawing has no file yet: the person names one, as SAVEAS asks.
bool saveNewDrawing()
{
    char path[1024];
    if (zcedGetString(1, "Enter the name to save the drawing as (.dxf): ", path, sizeof path) != RTNORM) return false;
    std::string name = path;
    // The size test keeps a lone quote from counting as a pair. A typed "" becomes empty here and
    // is refused just below.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (name.empty()) {
        zrx::printLine("A file name is needed; the drawing is not saved.");
        return false;
    }
    return DrawingFiles::instance().save(name);
}

} // namespace

SaveQuestionResult askToSaveChanges()
{
    DrawingFiles& files = DrawingFiles::instance();
    std::optional<std::string> unsaved = files.unsavedDrawing();
    if (!unsaved) return SaveQuestionResult::NothingToSave;
    // The text from unsavedDrawing is shown in the question and is also the path to save to,
    // except for this one wording, which must match what DrawingFiles returns.
    const bool isNew = *unsaved == "the new drawing";

    const std::string question = "Save changes to " + *unsaved + "? [Yes/No/Cancel] <Yes>: ";
    zcedInitGet(0, "Yes No Cancel");
    char answer[32] = "";
    const int rc = zcedGetKword(question.c_str(), answer, sizeof answer);
    if (rc == RTNONE || (rc == RTNORM && std::string(answer) == "Yes")) {
        const bool saved = isNew ? saveNewDrawing() : files.save(*unsaved);
        // A failed save, or no name given, counts as Cancelled, so the caller does not go on as if
        // the changes were kept.
        return saved ? SaveQuestionResult::Saved : SaveQuestionResult::Cancelled;
    }
    if (rc == RTNORM && std::string(answer) == "No") return SaveQuestionResult::NotSaved;
    return SaveQuestionResult::Cancelled;
}

} // namespace host
