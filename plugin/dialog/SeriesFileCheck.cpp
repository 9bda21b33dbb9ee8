/*
 * Tallies the lines of a series file whose coordinates do not read as numbers, and words one
 * message from that tally; report has text only after check has found a bad line.
 */
#include "SeriesFileCheck.h"

#include "UI_File.h"
#include "UI_Text.h"

void SeriesFileCheck::check(LPCTSTR path, LPCTSTR separator)
{
    UI_File file(path);
    CStringArray fields;
    int lineNumber = 0;
    file.readLines([&](const CString& line) {
        ++lineNumber;
        split(line, separator, fields, FALSE);
        // A single field, such as "12;5" split at a comma, makes the line bad at once, and the
        // loop below is skipped.
        bool bad = !line.IsEmpty() && fields.GetSize() < 2;
        for (INT_PTR i = 0; i < fields.GetSize() && i < 3 && !bad; ++i) bad = !isNumberText(fields[i]);
        if (!bad) return;
        if (++badLines == 1) {
            firstBadLine = lineNumber;
            firstBadText = line;
        }
    });
}

CString SeriesFileCheck::report(LPCTSTR path) const
{
    CString text;
    if (badLines == 0) return text;
    text.Format(_T("%d line(s) of %s held text that is not a number and read as 0; the first is line %d: \"%s\""),
                badLines, path, firstBadLine, static_cast<LPCTSTR>(firstBadText));
    return text;
}
