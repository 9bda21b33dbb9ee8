/*
 * Turns the text of a registry file into a Tree in one pass. parseRegistry builds a Reader, which
 * cuts the text into lines and picks a handler for each from its first character. A key line moves
 * current_, and the value and denial lines after it write into that key, so a key line has to come
 * before either. The first line that does not fit ends the read with an exception, and no partial
 * tree is returned. Key and value names are stored in lower case, so a lookup in the tree has to
 * lower its names too.
 */
#include "RegistryTree.h"

#include "winreg.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace win::reg {

std::string lower(std::string_view text)
{
    // The inner cast matters: std::tolower is undefined for negative arguments other than EOF, and
    // a plain char above 0x7F can be negative.
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

ULONG_PTR rootNamed(std::string_view name)
{
    // Long and short names give the same handle value, so sections under "HKLM" and
    // "hkey_local_machine" end up in one root.
    const std::string n = lower(name);
    if (n == "hkey_local_machine" || n == "hklm") return reinterpret_cast<ULONG_PTR>(HKEY_LOCAL_MACHINE);
    if (n == "hkey_current_user" || n == "hkcu") return reinterpret_cast<ULONG_PTR>(HKEY_CURRENT_USER);
    if (n == "hkey_classes_root" || n == "hkcr") return reinterpret_cast<ULONG_PTR>(HKEY_CLASSES_ROOT);
    if (n == "hkey_users" || n == "hku") return reinterpret_cast<ULONG_PTR>(HKEY_USERS);
    return 0;
}

namespace {

constexpr std::size_t kDeepestKey = 512;

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

class Reader {
public:
    Reader(std::string_view text, const std::string& name) : text_(text), name_(name) {}

    Tree read()
    {
        std::size_t pos = 0;
        // The <= gives empty text, or text ending in a line break, one last empty line, which
        // readLine skips. For "a\nb" pos goes 0, 2, 4 and the loop ends, since 4 is past the size
        // of 3.
        while (pos <= text_.size()) {
            std::size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            ++line_;
            readLine(trimmed(text_.substr(pos, end - pos)));
            pos = end + 1;
        }
        // A member is not moved on return by itself, so the move is spelled out. It empties tree_,
        // so a Reader is good for one read.
        return std::move(tree_);
    }

private:
    [[noreturn]] void fail(const std::string& expected) const
    {
        throw std::runtime_error(name_ + ":" + std::to_string(line_) + ": expected " + expected);
    }

    void readLine(std::string_view line)
    {
        if (line.empty() || line.front() == '#' || line.front() == ';') return;
        // The header line is accepted only as the first content. Blank lines and comments before
        // it do not count, because they return before seenContent_ is set; a second header falls
        // through to fail.
        if (!seenContent_ && (line == "Windows Registry Editor Version 5.00" || line == "REGEDIT4")) {
            seenContent_ = true;
            return;
        }
        seenContent_ = true;
        if (line.front() == '[') return readKey(line);
        if (line.front() == '"' || line.front() == '@') return readValue(line);
        if (line.front() == '!') return readDenial(line);
        fail("a key in brackets ([HKEY_LOCAL_MACHINE\\...]), a value (\"Name\"=\"text\"), "
             "!deny=read|write|all, or a comment starting with # or ;");
    }

    void readKey(std::string_view line)
    {
        if (line.back() != ']') fail("a closing ] at the end of the key line");
        std::string_view path = line.substr(1, line.size() - 2);
        if (path.empty() || path.front() == '-') fail("a key path such as HKEY_LOCAL_MACHINE\\SOFTWARE (key deletion is not supported)");
        std::vector<std::string_view> parts;
        std::size_t pos = 0;
        // "HKLM\Software\X" gives three parts, the root first. A doubled or trailing backslash
        // gives an empty part, which the loop over the subkeys refuses.
        while (true) {
            std::size_t slash = path.find('\\', pos);
            parts.push_back(path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos));
            if (slash == std::string_view::npos) break;
            pos = slash + 1;
        }
        // The system nests keys no deeper than 512 levels below a root; a
        // deeper key is a damaged (or hostile) file.
        if (parts.size() - 1 > kDeepestKey) fail("a key at most " + std::to_string(kDeepestKey) + " levels below its root");
        ULONG_PTR root = rootNamed(parts.front());
        if (root == 0) fail("a root key (HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT or HKEY_USERS), not \"" + std::string(parts.front()) + "\"");
        // Indexing creates what is not there yet, so parents need no line of their own, and a key
        // line that appears twice goes on filling the same key.
        Key* key = &tree_.roots[root];
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].empty()) fail("a key name between the backslashes");
            key = &key->subKeys[lower(parts[i])];
        }
        // The pointer stays good while later lines add keys, because std::map does not move its
        // elements on insertion.
        current_ = key;
    }

    // Reads a quoted text starting at line[pos] == '"'; pos ends after the closing quote.
    std::string readQuoted(std::string_view line, std::size_t& pos, const char* what)
    {
        std::string out;
        ++pos;
        while (pos < line.size()) {
            char c = line[pos++];
            if (c == '"') return out;
            if (c == '\\') {
                // A backslash at the very end of the line has nothing to escape, so it is reported
                // as a missing closing quote.
                if (pos >= line.size()) break;
                char next = line[pos++];
                if (next != '\\' && next != '"') fail(std::string("only \\\\ or \\\" as escapes in ") + what);
                out += next;
                continue;
            }
            out += c;
        }
        fail(std::string("a closing quote after ") + what);
    }

    void readValue(std::string_view line)
    {
        if (!current_) fail("a key line [HKEY_...\\...] before the first value");
        std::size_t pos = 0;
        std::string name;
        // With @ the name stays empty, which is the map key of the default value.
        if (line.front() == '@') {
            pos = 1;
        } else {
            name = readQuoted(line, pos, "the value name");
        }
        while (pos < line.size() && line[pos] == ' ') ++pos;
        if (pos >= line.size() || line[pos] != '=') fail("= after the value name");
        ++pos;
        std::string_view rest = trimmed(line.substr(pos));
        Value value;
        if (!rest.empty() && rest.front() == '"') {
            std::size_t p = 0;
            value.type = REG_SZ;
            value.bytes = readQuoted(rest, p, "the value text");
            if (!trimmed(rest.substr(p)).empty()) fail("nothing after the closing quote of the value text");
            // The closing zero counts as part of the bytes: "abc" is stored as 4 bytes.
            value.bytes += '\0';
        } else if (lower(rest.substr(0, 6)) == "dword:") {
            std::string_view digits = rest.substr(6);
            // Eight digits at most keep the number within 32 bits, so the multiplication below
            // cannot overflow.
            if (digits.empty() || digits.size() > 8) fail("dword: followed by 1 to 8 hexadecimal digits");
            std::uint32_t number = 0;
            for (char c : digits) {
                if (!std::isxdigit(static_cast<unsigned char>(c))) fail("dword: followed by 1 to 8 hexadecimal digits");
                number = number * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
            }
            value.type = REG_DWORD;
            // Lowest byte first, whatever the host's byte order: dword:12345678 becomes the bytes
            // 78 56 34 12.
            for (int i = 0; i < 4; ++i) value.bytes += static_cast<char>((number >> (8 * i)) & 0xFF);
        } else {
            fail("a value \"text\" or dword:XXXXXXXX after =");
        }
        // A value named twice under one key, in whatever case, keeps the later line's contents.
        current_->values[lower(name)] = std::move(value);
    }

    void readDenial(std::string_view line)
    {
        if (!current_) fail("a key line [HKEY_...\\...] before !deny");
        // Space after the ! is dropped, but space around the = is not. Denials add up: deny=read
        // followed by deny=write sets both flags, and no line clears one.
        const std::string what = lower(trimmed(line.substr(1)));
        if (what == "deny=read") current_->denyRead = true;
        else if (what == "deny=write") current_->denyWrite = true;
        else if (what == "deny=all") current_->denyRead = current_->denyWrite = true;
        else fail("!deny=read, !deny=write or !deny=all");
    }

    std::string_view text_;
    // A reference, like the view in text_: both the name and the text must outlive the Reader.
    const std::string& name_;
    int line_ = 0;
    bool seenContent_ = false;
    Tree tree_;
    Key* current_ = nullptr;
};

} // namespace

Tree parseRegistry(std::string_view text, const std::string& name)
{
    return Reader(text, name).read();
}

} // namespace win::reg
