// A series text file of the graph model, read as the data tab reads a file
// (the file's bytes are read whole first, so the bytes come from memory here).
#include "../FuzzTarget.h"

#include "SeriesText.h"

#include <string_view>

PLOTVIK_FUZZ_TARGET(SeriesFile)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* separator : {";", ",", "\t", ""}) {
        Punkty points;
        SeriesTextCheck check;
        readSeriesText(text, separator, points, &check);
        check.report("fuzz.csv");
    }
}
