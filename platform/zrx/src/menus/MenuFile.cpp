/*
 * Reads a menu file into a MenuGroup, or into an error text that names the file and, for a bad
 * line, its number. readMenuFile loads the whole file and passes it to parseMenuText, which runs a
 * new MenuParser over it. The parser sorts lines by their leading stars and fills one group, so
 * the order in the file matters: the group name first, then a section, then its items. Nothing is
 * registered here; the caller gets the group and decides.
 */
#include "zrx/MenuGroups.h"

#include "ui/CaselessText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zrx {

namespace {

std::string trimmed(std::string_view s)
{
    // The file is opened in binary mode, so lines ending in CR LF still carry the CR, which is
    // removed here.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

bool isPopSection(const std::string& section)
{
    // The length test rules out a bare "POP", for which all_of would be true over no characters.
    // "pop12" passes, "POP1A" does not.
    return section.size() > 3 && ui::upperCase(section.substr(0, 3)) == "POP" &&
           std::all_of(section.begin() + 3, section.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Reads the menu text line by line. The first problem ends the reading: a
// half-read menu group is never loaded.
class MenuParser {
public:
    explicit MenuParser(std::string fileName) : fileName_(std::move(fileName)) {}

    // Moves the group out at the end and never resets its state, so a parser serves for one text
    // only.
    MenuFileResult parse(const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Counted before the line is judged, blank and comment lines included, so messages
            // give the line number an editor shows.
            ++lineNumber_;
            if (!takeLine(trimmed(line))) return {std::nullopt, error_};
        }
        if (group_.name.empty()) {
            return {std::nullopt, "Menu file \"" + fileName_ + "\": no \"***MENUGROUP=name\" line; a menu file names its group."};
        }
        group_.file = fileName_;
        return {std::move(group_), {}};
    }

private:
    bool takeLine(const std::string& line)
    {
        if (line.empty() || line.starts_with("//")) return true;
        // Must come before the test for "**", which a "***" line would also pass.
        if (line.starts_with("***")) return takeSection(line.substr(3));
        if (group_.menus.empty()) return fail(line, "\"***MENUGROUP=name\" or a section such as \"***POP1\" before any menu item");
        // "**NAME" gives the menu a name that other menus can refer to.
        if (line.starts_with("**")) return true;
        return takeItem(line);
    }

    bool takeSection(const std::string& section)
    {
        if (ui::upperCase(section).starts_with("MENUGROUP=")) {
            // 10 is the length of "MENUGROUP=". The name keeps its case, unlike the section names
            // below.
            std::string name = trimmed(section.substr(10));
            if (!group_.name.empty()) return fail("***" + section, "only one \"***MENUGROUP=name\" line");
            if (!group_.menus.empty()) return fail("***" + section, "\"***MENUGROUP=name\" before the menus");
            if (name.empty() || name.find_first_of(" \t") != std::string::npos) {
                return fail("***" + section, "a group name without blanks after \"***MENUGROUP=\"");
            }
            group_.name = name;
            return true;
        }
        if (group_.name.empty()) return fail("***" + section, "\"***MENUGROUP=name\" as the first section");
        if (!isPopSection(section)) return fail("***" + section, "a pull-down menu section \"***POPn\"");
        group_.menus.push_back({ui::upperCase(section), {}, {}});
        return true;
    }

    // "[Label]macro", optionally preceded by an identifier: "ID_Name [Label]macro".
    // The first item of a menu is its title.
    bool takeItem(const std::string& line)
    {
        std::size_t open = line.find('[');
        // Without a "[" close is npos too, so the one check below covers both brackets. The label
        // ends at the first "]" after it.
        std::size_t close = open == std::string::npos ? std::string::npos : line.find(']', open);
        if (close == std::string::npos) return fail(line, "a menu item such as \"[Label]macro\"");
        std::string id = trimmed(std::string_view(line).substr(0, open));
        if (id.find_first_of(" \t") != std::string::npos) return fail(line, "one identifier before \"[\"");
        // "ID_Line [Line]_line" gives the id "ID_Line", the label "Line" and the macro "_line".
        MenuItem item{id, line.substr(open + 1, close - open - 1), trimmed(std::string_view(line).substr(close + 1))};
        PopMenu& menu = group_.menus.back();
        if (menu.title.empty() && menu.items.empty()) {
            // Only the label of the title line is kept; its id and macro are dropped.
            menu.title = item.label;
        } else {
            menu.items.push_back(std::move(item));
        }
        return true;
    }

    // Returns false so that a caller can record the error and stop the reading in one statement.
    bool fail(const std::string& line, const std::string& expected)
    {
        error_ = "Menu file \"" + fileName_ + "\", line " + std::to_string(lineNumber_) + ": expected " + expected +
                 ", got \"" + line + "\".";
        return false;
    }

    std::string fileName_;
    int lineNumber_ = 0;
    MenuGroup group_;
    std::string error_;
};

} // namespace

MenuFileResult parseMenuText(const std::string& text, const std::string& fileName)
{
    return MenuParser(fileName).parse(text);
}

MenuFileResult readMenuFile(const std::string& fileName)
{
    std::string path = fileName;
    // Only the path used for opening is changed; messages and the group's file keep the name as
    // given.
    std::replace(path.begin(), path.end(), '\\', '/');
    // With an error code the check does not throw: a path that cannot be examined simply counts as
    // no regular file, and so does a directory.
    std::error_code ignored;
    std::ifstream in;
    if (!fileName.empty() && std::filesystem::is_regular_file(path, ignored)) in.open(path, std::ios::binary);
    if (!in.is_open()) return {std::nullopt, "Cannot open the menu file \"" + fileName + "\"."};
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, "Cannot read the menu file \"" + fileName + "\"."};
    // An empty file gets this far and fails in the parser for want of a group name.
    return parseMenuText(text.str(), fileName);
}

} // namespace zrx
