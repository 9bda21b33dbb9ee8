#pragma once

// Stand-in only: the model of a module's resource script (.rc), as the
// reader leaves it. The class library finds strings (and, later, dialog
// templates) here instead of in compiled resources.

#include "windef.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mfc::rc {

// A resource the reader passes over: kept so that messages and later
// readers can say what the script holds.
struct SkippedResource {
    std::string type; // "DIALOGEX", "VERSIONINFO", "ICON", ...
    std::string name; // its id as written
    int line = 0;
};

// One control of a dialog template, in dialog units.
struct DialogControl {
    std::string className; // "Button", "Edit", "Static", "ComboBox", "SysListView32", ...
    std::string text;
    UINT id = 0;           // 0xFFFF for IDC_STATIC
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;       // with WS_CHILD and WS_VISIBLE unless NOT-ed
    DWORD exStyle = 0;
    int line = 0;
};

// A DIALOG or DIALOGEX resource.
struct DialogTemplate {
    UINT id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::string fontFace;
    int fontSize = 0;
    std::vector<DialogControl> controls; // in the script's order, the tab order
    int line = 0;
};

struct ResourceScript {
    std::string name;                   // "Plotvik.rc", for messages
    std::map<UINT, std::string> strings; // the string table, all blocks together
    std::map<UINT, DialogTemplate> dialogs;
    std::vector<SkippedResource> skipped;
    std::map<std::string, long> symbols; // numbers of the header's and script's #defines

    const std::string* findString(UINT id) const
    {
        auto found = strings.find(id);
        return found == strings.end() ? nullptr : &found->second;
    }
    const DialogTemplate* findDialog(UINT id) const
    {
        auto found = dialogs.find(id);
        return found == dialogs.end() ? nullptr : &found->second;
    }
};

// A script or header that does not read. what() is "file:line: expected ...".
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& expected)
        : std::runtime_error(file + ":" + std::to_string(line) + ": expected " + expected), file_(file), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// Reads a resource script. The header is read first (only preprocessor
// lines and comments belong there); the script's #include of it, and of
// any other file, adds nothing more.
ResourceScript readResourceScript(std::string_view script, const std::string& scriptName,
                                  std::string_view header = {}, const std::string& headerName = "resource.h");

} // namespace mfc::rc
