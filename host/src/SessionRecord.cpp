#include "host/SessionRecord.h"

#include "zrx/CommandLine.h"

#include "ui/FileReplacement.h"
#include "ui/UserActions.h"

namespace host {

SessionRecord::SessionRecord(const std::optional<std::string>& path) : path_(path)
{
    if (!path_) return;
    lines_ = "# The session recorded by cadhost --record; cadhost --script replays it.\n";
    hook_ = ui::UserActions::instance().addTakenHook([this](const ui::Action& action) {
        // A text that would read as a comment or a tagged line is written
        // in double quotes, as it was typed.
        lines_ += action.literal ? "\"" + action.text + "\"" : action.text;
        lines_ += '\n';
    });
}

SessionRecord::~SessionRecord()
{
    if (hook_ != 0) ui::UserActions::instance().removeTakenHook(hook_);
}

bool SessionRecord::write()
{
    if (!path_) return true;
    try {
        ui::FileReplacement file(*path_);
        file.write(lines_);
        file.commit();
    } catch (const ui::FileWriteError& e) {
        zrx::printError(std::string("The session record ") + e.what());
        return false;
    }
    return true;
}

} // namespace host
