#include "SeriesText.h"

#include "UI_Text.h"

#include <algorithm>
#include <array>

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

} // namespace

void readSeriesText(std::string_view text, LPCTSTR separator, Punkty& points, SeriesTextCheck* check)
{
    // The lines are counted first, so that a million points make the array
    // take its size once instead of growing through many copies.
    const INT_PTR first = points.GetSize();
    INT_PTR lines = std::count(text.begin(), text.end(), '\n');
    if (!text.empty() && text.back() != '\n') ++lines;
    points.SetSize(first + lines);

    const FieldSplitter splitter(separator);
    std::array<std::string_view, 4> fields;
    INT_PTR index = first;
    forEachLine(text, [&](std::string_view whole) {
        std::string_view line = whole.substr(0, whole.find('\0'));

        Punkt& point = points.ElementAt(index++);
        int count = splitter.split(line, fields);
        if (count >= 2) {
            readDoubleField(fields[0], point.x);
            readDoubleField(fields[1], point.y);
        }
        if (count >= 3) readDoubleField(fields[2], point.z);
        if (count >= 4) point.label = CString(fields[3].data(), static_cast<int>(fields[3].size()));

        if (check == nullptr) return;
        bool bad = !whole.empty() && count < 2;
        for (int i = 0; i < std::min(count, 3) && !bad; ++i) bad = !isNumberField(fields[static_cast<std::size_t>(i)]);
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
