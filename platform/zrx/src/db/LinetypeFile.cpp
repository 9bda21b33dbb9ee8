/*
 * Locates a linetype definition file and parses it into names, descriptions and dash lists. The
 * search takes the name as given first, then tries a relative name beside the library holding this
 * code and beside the running program. The parser works line by line and remembers the definition
 * that still awaits its pattern line. It stops at the first bad line, and definitions read up to
 * then stay in the caller's vector.
 */
#include "LinetypeFile.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zrxdb {

namespace {

std::string directoryOfThisLibrary()
{
    // The address of a function defined here makes dladdr report the binary that contains this
    // code.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&findLinetypeFile), &info) == 0 || info.dli_fname == nullptr) return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

std::string directoryOfProgram()
{
    // The error_code overload turns an unreadable link into an empty directory, which the search
    // skips, instead of an exception.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

} // namespace

std::string findLinetypeFile(const std::string& fileName)
{
    std::error_code ec;
    if (fileName.empty()) return {};
    if (std::filesystem::is_regular_file(fileName, ec)) return fileName;
    // Joining an absolute name to a directory would yield the absolute name again, which has just
    // been tested.
    if (std::filesystem::path(fileName).is_absolute()) return {};
    for (const std::string& dir : {directoryOfThisLibrary(), directoryOfProgram()}) {
        if (dir.empty()) continue;
        auto candidate = std::filesystem::path(dir) / fileName;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

bool readLinetypeFile(const std::string& path, std::vector<LinetypeDefinition>& definitions, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    int number = 0;
    LinetypeDefinition* open = nullptr;
    while (std::getline(in, line)) {
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == ';') continue;
        std::string where = path + ":" + std::to_string(number);
        if (line[0] == '*') {
            size_t comma = line.find(',');
            LinetypeDefinition def;
            // The length leaves out the asterisk: in "*GAP,_ _" the comma is at 4, so 3 characters
            // from position 1 give "GAP".
            def.name = trim(line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1));
            if (comma != std::string::npos) def.description = trim(line.substr(comma + 1));
            if (def.name.empty()) {
                error = where + ": a linetype header needs a name after '*'";
                return false;
            }
            definitions.push_back(def);
            // The pointer into the vector stays valid because nothing is added before the next
            // header, which sets it again.
            open = &definitions.back();
            continue;
        }
        if (open == nullptr || (line[0] != 'A' && line[0] != 'a')) {
            error = where + ": expected \"*NAME,description\" or a pattern line \"A,...\" after a header";
            return false;
        }
        std::stringstream values(line.substr(1));
        std::string item;
        while (std::getline(values, item, ',')) {
            item = trim(item);
            if (item.empty()) continue;
            if (item[0] == '[') {
                // A complex element ([shape or text,...]) runs to its ']'.
                while (item.find(']') == std::string::npos && std::getline(values, item, ',')) {}
                continue;
            }
            char* end = nullptr;
            double value = std::strtod(item.c_str(), &end);
            // The number must fill the whole item: "12" passes, while "12x" leaves end at the x
            // and is refused.
            if (end == item.c_str() || *end != '\0') {
                error = where + ": \"" + item + "\" is not a dash length";
                return false;
            }
            open->dashes.push_back(value);
        }
        // One header takes one pattern line; a second without a new header fails the check above.
        open = nullptr;
    }
    return true;
}

} // namespace zrxdb
