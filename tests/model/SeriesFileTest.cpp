// Series text files: one point per line, x, y, z and the label.

#include "Seria.h"
#include "SeriesText.h"

#include "ModelTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

class SeriesFile : public ScratchFolder {
protected:
    static Seria seriesOf(std::initializer_list<Punkt> points)
    {
        Punkty array;
        for (const auto& p : points) array.Add(p);
        Seria series;
        series.setPoints(array);
        return series;
    }
    Punkty load(const std::string& bytes, const char* separator)
    {
        writeBytes(pathOf("in.csv"), bytes);
        Punkty points;
        points.loadFromFile(pathOf("in.csv").c_str(), separator, ".");
        return points;
    }
};

TEST_F(SeriesFile, SavedWithEitherDecimalMarkAndReadBack)
{
    Seria series = seriesOf({Punkt(1, 2, 3, "A"), Punkt(-0.5, 0, 0)});
    struct Case {
        const char* decimalMark;
        const char* bytes;
    };
    const Case cases[] = {
        {",", "1,0000;2,0000;3,0000;A\r\n-0,5000;0,0000;0,0000;\r\n"},
        {".", "1.0000;2.0000;3.0000;A\r\n-0.5000;0.0000;0.0000;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimalMark);
        std::string path = pathOf("series.csv");
        ASSERT_TRUE(series.saveToFile(path.c_str(), ";", c.decimalMark));
        EXPECT_EQ(readBytes(path), c.bytes);

        Punkty back;
        back.loadFromFile(path.c_str(), ";", c.decimalMark);
        ASSERT_EQ(back.GetSize(), 2);
        EXPECT_EQ(back[0].toText(";", "."), "1.0000;2.0000;3.0000;A");
        EXPECT_EQ(back[1].toText(";", "."), "-0.5000;0.0000;0.0000;")
            << "the trailing separator makes no fourth part";
        EXPECT_EQ(back[1].getBreakAfter(), 0);
    }
}

TEST_F(SeriesFile, ACoordinateThatFourDecimalsWouldChangeIsSavedWithAllItsDigits)
{
    // A file holds every point as it is: "%.4f" where that text reads back
    // as the value (ordinary data, byte for byte as always), otherwise the
    // shortest text that reads back exactly. Strains of 1e-5 once came back
    // as 0.0000.
    struct Case {
        double value;
        const char* text; // with the decimal mark ","
    };
    const Case cases[] = {
        {1e-5, "1e-05"},
        {2e-5, "2e-05"},
        {-3e-5, "-3e-05"},
        {0.12345, "0,12345"},
        {148.9652, "148,9652"},
        {148.96519999999998, "148,96519999999998"},
        {0.1 + 0.2, "0,30000000000000004"},
        {1e20, "100000000000000000000,0000"},
        {-0.0, "-0,0000"},
        {2.5, "2,5000"},
    };
    Seria series;
    Punkty points;
    for (const Case& c : cases) points.Add(Punkt(c.value, 1.0, c.value, _T("")));
    series.setPoints(points);
    const std::string path = pathOf("digits.csv");
    ASSERT_TRUE(series.saveToFile(path.c_str(), ";", ","));
    std::string expected;
    for (const Case& c : cases) expected += std::string(c.text) + ";1,0000;" + c.text + ";\r\n";
    EXPECT_EQ(readBytes(path), expected);

    Punkty back;
    back.loadFromFile(path.c_str(), ";", ",");
    ASSERT_EQ(back.GetSize(), static_cast<INT_PTR>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(back[static_cast<INT_PTR>(i)].x, cases[i].value) << cases[i].text;
        EXPECT_EQ(back[static_cast<INT_PTR>(i)].z, cases[i].value) << cases[i].text;
    }
}

TEST_F(SeriesFile, AnEmptySeriesGivesAnEmptyFile)
{
    std::string path = pathOf("empty.csv");
    ASSERT_TRUE(Seria().saveToFile(path.c_str(), ";", "."));
    EXPECT_EQ(readBytes(path), "");
}

struct FieldCase {
    const char* line;
    const char* separator;
    const char* point; // as toText(";", ".") of the point read
};

TEST_F(SeriesFile, EveryLineIsAPointWhateverItHolds)
{
    const FieldCase cases[] = {
        {"7", ";", "0.0000;0.0000;0.0000;"},          // a single field is not enough for x
        {"x;y", ";", "0.0000;0.0000;0.0000;"},        // a header reads as no number
        {"", ";", "0.0000;0.0000;0.0000;"},
        {"1;;2", ";", "1.0000;2.0000;0.0000;"},       // the empty field vanishes
        {"1; 2", ";", "1.0000;0.0000;0.0000;"},       // " 2" begins with a blank
        {"12abc;-;1e3", ";", "12.0000;0.0000;1000.0000;"},
        {".5;2,25", ";", "0.5000;2.2500;0.0000;"},
        {"1,5;2", ";,", "1.0000;5.0000;2.0000;"},     // each separator character cuts
        {"1;2;3;P 1;ignored", ";", "1.0000;2.0000;3.0000;P 1"},
        {"1\t2\t3", "\t", "1.0000;2.0000;3.0000;"},
        // Numbers that are not finite, and hexadecimal ones, are no
        // coordinates a drafter writes: they read as 0 like any other text.
        {"-inf;-nan;2", ";", "0.0000;0.0000;2.0000;"},
        {"-1e400;1e400;1e309", ";", "0.0000;0.0000;0.0000;"},
        {"-infinity;2", ";", "0.0000;2.0000;0.0000;"},
        {"0x1A;0x1p3;-0X10", ";", "0.0000;0.0000;0.0000;"},
        {"1e-400;4.9e-324", ";", "0.0000;0.0000;0.0000;"}, // too small to tell from 0: finite
    };
    for (const auto& c : cases) {
        Punkty points = load(std::string(c.line) + "\r\n", c.separator);
        ASSERT_EQ(points.GetSize(), 1) << c.line;
        EXPECT_EQ(points[0].toText(";", "."), c.point) << c.line;
    }
}

TEST_F(SeriesFile, LoadingAppendsAndAMissingFileThrows)
{
    Punkty points;
    points.Add(Punkt(9, 9, 9));
    writeBytes(pathOf("two.csv"), "1;2;3;\r\n\r\n");
    points.loadFromFile(pathOf("two.csv").c_str(), ";", ".");
    ASSERT_EQ(points.GetSize(), 3) << "an empty line inside the file is a point too";
    EXPECT_EQ(points[0].x, 9);
    EXPECT_EQ(points[1].z, 3);

    EXPECT_TRUE(throwsFrameworkError<CFileException>(
        [&] { points.loadFromFile(pathOf("missing.csv").c_str(), ";", "."); }));
    // A folder, an endless device and a pipe without a writer are refused
    // when opened, rather than read without end or waited for.
    ASSERT_EQ(::mkfifo(pathOf("pipe.csv").c_str(), 0600), 0);
    for (const std::string& path : {pathOf(""), std::string("/dev/zero"), pathOf("pipe.csv")}) {
        EXPECT_TRUE(throwsFrameworkError<CFileException>([&] { points.loadFromFile(path.c_str(), ";", "."); }))
            << path;
    }
    EXPECT_EQ(points.GetSize(), 3);
}

TEST_F(SeriesFile, LinesThatHoldNoNumberAreCountedAndTheFirstIsNamed)
{
    struct CheckCase {
        std::string bytes;
        int points;
        int badLines;
        int firstBadLine;
        const char* firstBadText;
    };
    const CheckCase cases[] = {
        {"1;2;3;\r\n4;5;6;A\r\n", 2, 0, 0, ""},
        {"x;y\r\n1;2\r\n", 2, 1, 1, "x;y"},                     // a header line
        {"1;2\n\n3;4\n", 3, 1, 2, ""},                         // an empty line holds no number
        {"1;2\r\n\r\n", 2, 1, 2, ""},                           // nor does a blank line at the end
        {"1;2\r\n7\r\n1;b\r\n", 3, 2, 2, "7"},                 // a single field: x and y read as 0
        {"1,5,2\r\n", 1, 0, 0, ""},                            // "," read as a field, not a mark: 1 and 5
        {"1;2;z\r\n3;4;5;label text\r\n", 2, 1, 1, "1;2;z"},   // the label may be any text
        {";;;\r\n", 1, 1, 1, ";;;"},                           // separators only: no field at all
        {"1;2\r\n3;4", 2, 0, 0, ""},                           // the last line needs no break
        {std::string("1;2\0x;y\r\n", 9), 1, 0, 0, ""},         // a line ends at a zero byte
        {"1;2;3\r4;5;6\r7;8;9\r", 3, 0, 0, ""},               // old-style line ends: "\r" alone
        {"1;2\r\r\n3;4\n\r5;6", 5, 2, 2, ""},                 // "\r\n" is one line end, "\r" or "\n" alone another
        {"-inf;1\r\n1;2\r\n3;-nan\r\n1e400;0\r\n", 4, 3, 1, "-inf;1"}, // not finite
        {"1;0x1A\r\n0x1p3;1\r\n", 2, 2, 1, "1;0x1A"},         // hexadecimal
        {"\xEF\xBB\xBF" "1;2;3\r\n", 1, 0, 0, ""},              // a spreadsheet's "CSV UTF-8": the mark is skipped
        {"1;2\r\n\xEF\xBB\xBF" "3;4\r\n", 2, 1, 2, "\xEF\xBB\xBF" "3;4"}, // only in front of the file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeBytes(pathOf("check.csv"), c.bytes);
        Punkty points;
        SeriesTextCheck check;
        points.loadFromFile(pathOf("check.csv").c_str(), c.bytes.find(',') != std::string::npos ? ",;" : ";", ".",
            &check);
        EXPECT_EQ(points.GetSize(), c.points);
        EXPECT_EQ(check.badLines, c.badLines);
        EXPECT_EQ(check.firstBadLine, c.firstBadLine);
        EXPECT_EQ(check.firstBadText, c.firstBadText);
        EXPECT_EQ(check.report("check.csv").IsEmpty(), c.badLines == 0);
    }
}

} // namespace

// Lines whose fields are separated by a character the "Column" box does not
// hold read as one field, a point at 0: the report says which character
// the lines seem to use and which the box holds, so that the drafter knows
// what to type there.
TEST_F(SeriesFile, LinesOfAnotherSeparatorAreReportedWithTheSeparatorTheySeemToUse)
{
    struct Case {
        std::string bytes;
        const char* column;
        const char* said; // how the report ends; "" when it names no separator
    } cases[] = {
        {"year,count\r\n1700,41.6\r\n1701,58.9\r\n", ";", "; the lines are separated by ','; the Column box holds ';'"},
        {"1;2\r\n3;4\r\n", ",", "; the lines are separated by ';'; the Column box holds ','"},
        {"1\t2\r\n3\t4\r\n", ";", "; the lines are separated by a tab; the Column box holds ';'"},
        {"1,5 2,5\r\n", ";", "; the lines are separated by a blank; the Column box holds ';'"}, // decimal commas
        {"1,5;2,5\r\n", "", "; the lines are separated by ';'; the Column box is empty"},
        {"1,2,3,first point\r\n", ";", "; the lines are separated by ','; the Column box holds ';'"}, // a label
        // Nothing to guess from: a header alone, a line of one number, text.
        {"x;y\r\n1;2\r\n", ";", ""},
        {"1;2\r\n7\r\n", ";", ""},
        {"a,b\r\n", ";", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeBytes(pathOf("check.csv"), c.bytes);
        Punkty points;
        SeriesTextCheck check;
        points.loadFromFile(pathOf("check.csv").c_str(), c.column, ".", &check);
        const std::string report = check.report("check.csv").GetString();
        ASSERT_FALSE(report.empty());
        const std::string said = c.said;
        if (said.empty()) {
            EXPECT_EQ(std::string::npos, report.find("separated by")) << report;
        } else {
            EXPECT_TRUE(report.size() >= said.size() && report.compare(report.size() - said.size(), said.size(), said) == 0)
                << report;
        }
    }
}

TEST_F(SeriesFile, EveryKindOfLineEndIsFoundAtAnyPlaceOfALongText)
{
    // The line ends are counted eight bytes at a time: lines of every
    // length from 3 to 12 bytes put each kind of break, and "\r\n" split
    // between two words, at every place of a word.
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    std::string bytes;
    int lines = 0;
    for (int length = 3; length <= 12; ++length) {
        for (const char* lineEnd : breaks) {
            for (int repeat = 0; repeat < 8; ++repeat, ++lines) {
                std::string line = std::to_string(lines) + ";1";
                line.append(static_cast<std::size_t>(std::max(0, length - static_cast<int>(line.size()))), ';');
                bytes += line + lineEnd;
            }
        }
    }
    for (const std::string& text : {bytes, bytes + "7;7", bytes.substr(0, bytes.size() - 1)}) {
        Punkty points = load(text, ";");
        const int expected = text == bytes ? lines : text.size() > bytes.size() ? lines + 1 : lines;
        ASSERT_EQ(points.GetSize(), expected);
        for (int i = 0; i < lines; ++i) ASSERT_EQ(points[i].x, i) << "line " << i + 1;
    }
}

TEST_F(SeriesFile, CoordinatesReadToTheBitAsStrtod)
{
    // Numbers of 1 to 17 figures with the point anywhere, in lines of three
    // fields, so that a number stands at every place of the eight bytes
    // read at a time and is followed by a separator, a break or the end.
    std::mt19937_64 random(1219);
    std::string text;
    std::vector<std::string> numbers;
    for (int i = 0; i < 60000; ++i) {
        std::string number = (random() % 2) ? "-" : "";
        const int figures = 1 + static_cast<int>(random() % 17);
        const int point = static_cast<int>(random() % (figures + 1));
        for (int d = 0; d < figures; ++d) {
            if (d == point && d > 0) number += '.';
            number += static_cast<char>('0' + random() % 10);
        }
        numbers.push_back(number);
        text += number + (i % 3 == 2 ? (i % 2 ? "\r\n" : "\n") : ";");
    }
    text.pop_back(); // the last line ends without a break
    Punkty points;
    readSeriesText(text, ";", points);
    ASSERT_EQ(points.GetSize(), 20000);
    for (int i = 0; i < 60000; ++i) {
        const Punkt& point = points[i / 3];
        const double read = i % 3 == 0 ? point.x : i % 3 == 1 ? point.y : point.z;
        ASSERT_EQ(read, std::strtod(numbers[static_cast<std::size_t>(i)].c_str(), nullptr)) << numbers[static_cast<std::size_t>(i)];
    }
}
