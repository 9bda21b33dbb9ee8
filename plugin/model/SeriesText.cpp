#include "SeriesText.h"

#include "UI_Text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The fields of one line: runs of characters that are not separators.
class FieldSplitter {
public:
    explicit FieldSplitter(LPCTSTR separator)
    {
        for (const char* c = separator ? separator : ""; *c != '\0'; ++c) cuts[static_cast<unsigned char>(*c)] = true;
    }

    // The first four fields of line; the result is how many there are, up
    // to five (five means "more than four").
    int split(std::string_view line, std::array<std::string_view, 4>& fields) const
    {
        int count = 0;
        std::size_t i = 0;
        const std::size_t n = line.size();
        while (count < 5) {
            while (i < n && isCut(line[i])) ++i;
            if (i == n) break;
            std::size_t first = i;
            while (i < n && !isCut(line[i])) ++i;
            if (count < 4) fields[static_cast<std::size_t>(count)] = line.substr(first, i - first);
            ++count;
        }
        return count;
    }

private:
    bool isCut(char c) const { return cuts[static_cast<unsigned char>(c)]; }

    std::array<bool, 256> cuts{};
};

// Hands every line of a series text to eachLine, without its line break:
// a line ends at "\r\n", at "\n" alone or at "\r" alone, the line end of
// old-style files. A text ending with a break gives no extra empty line; an
// empty line inside gives an empty one.
template <class EachLine> void forEachSeriesLine(std::string_view text, EachLine eachLine)
{
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t position = 0;
    // The next "\n" is looked for once and kept until the lines pass it, so
    // that a text of "\r" breaks is not searched to its end for every line.
    auto nextNewline = [&](std::size_t from) {
        const void* found = from < size ? std::memchr(data + from, '\n', size - from) : nullptr;
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
    };
    std::size_t lineEnd = nextNewline(0);
    while (position < size) {
        if (lineEnd < position) lineEnd = nextNewline(position);
        const void* cr = std::memchr(data + position, '\r', lineEnd - position);
        std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : lineEnd;
        eachLine(text.substr(position, end - position));
        position = end + 1;
        if (cr && position < size && data[position] == '\n') ++position;
    }
}

// How many lines forEachSeriesLine gives for text.
std::size_t countSeriesLines(std::string_view text)
{
    std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // A "\r" is a line end of its own unless a "\n" follows it.
    for (const char* cr = static_cast<const char*>(std::memchr(text.data(), '\r', text.size())); cr != nullptr;) {
        const std::size_t at = static_cast<std::size_t>(cr - text.data());
        if (at + 1 == text.size() || text[at + 1] != '\n') ++lines;
        cr = static_cast<const char*>(std::memchr(cr + 1, '\r', text.size() - at - 1));
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
    return lines;
}

} // namespace

void readSeriesText(std::string_view text, LPCTSTR separator, Punkty& points, SeriesTextCheck* check)
{
    // The lines are counted first, so that a million points make the array
    // take its size once instead of growing through many copies.
    const INT_PTR first = points.GetSize();
    points.SetSize(first + static_cast<INT_PTR>(countSeriesLines(text)));

    const FieldSplitter splitter(separator);
    std::array<std::string_view, 4> fields;
    INT_PTR index = first;
    forEachSeriesLine(text, [&](std::string_view whole) {
        std::string_view line = whole.substr(0, whole.find('\0'));

        Punkt& point = points.ElementAt(index++);
        int count = splitter.split(line, fields);
        // A line without two fields, an empty one included, holds no
        // coordinates: its point stays at 0 and the line is counted.
        bool bad = count < 2;
        if (count >= 2) {
            const bool x = readCoordinateField(fields[0], point.x);
            const bool y = readCoordinateField(fields[1], point.y);
            bad = !x || !y;
        }
        if (count >= 3 && !readCoordinateField(fields[2], point.z)) bad = true;
        if (count >= 4) point.label = CString(fields[3].data(), static_cast<int>(fields[3].size()));

        if (check == nullptr) return;
        if (bad && ++check->badLines == 1) {
            check->firstBadLine = static_cast<int>(index - first);
            check->firstBadText = CString(line.data(), static_cast<int>(line.size()));
        }
    });
}

void writeSeriesText(const Punkty& points, LPCTSTR separator, LPCTSTR decimalMark, std::string& out)
{
    out.reserve(out.size() + static_cast<std::size_t>(points.GetSize()) * 32);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        points[i].appendText(out, separator, decimalMark);
        out += "\r\n";
    }
}

CString SeriesTextCheck::report(LPCTSTR path) const
{
    CString text;
    if (badLines == 0) return text;
    text.Format(_T("%d line(s) of %s held text that is not a number and read as 0; the first is line %d: \"%s\""),
                badLines, path, firstBadLine, static_cast<LPCTSTR>(firstBadText));
    return text;
}
