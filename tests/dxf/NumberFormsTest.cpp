// The forms in which other programs write numbers and group codes: each
// reads as the C++ library reads it (std::from_chars, a "+" allowed, blanks
// around it), the common ones on a shorter way than the rest.

#include "DxfTest.h"

#include <charconv>
#include <string>

namespace {

class NumberFormsTest : public DxfTest {
protected:
    // A file of one line whose start point's x is written as xText, its
    // code line as xCode, every line ended with lineEnd.
    static std::string fileWith(const std::string& xCode, const std::string& xText, const std::string& lineEnd)
    {
        const std::string lines[] = {"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", "  5", "2A", "  8", "0", xCode,
            xText, " 20", "2", " 30", "0", " 11", "4", " 21", "5", " 31", "0", " 62", "+3", "  0", "ENDSEC", "  0", "EOF"};
        std::string text;
        for (const std::string& line : lines) text += line + lineEnd;
        return text;
    }
    static double startX(const dxf::OpenedDrawing& drawing)
    {
        auto* line = openByHandle<ZcDbLine>(drawing.database.get(), ZcDbHandle(0x2A));
        if (line == nullptr) return -999.0;
        double x = line->startPoint().x;
        line->close();
        return x;
    }
};

TEST_F(NumberFormsTest, EveryFormReadsAsTheLibraryReadsIt)
{
    const char* const forms[] = {"1", "+1.5", " 2.25 ", "\t7\t", "-0.125", "-0", ".5", "5.", "1e3", "1.5E-3",
        "0012.50", "123456789012345", "1234567890123456", "123456789012345.6", "0.1000000000000000055511151231257827",
        "4.9406564584124654e-324", "-20.003140000000002", "999999999999999.9"};
    for (const char* lineEnd : {"\n", "\r\n"}) {
        for (const char* form : forms) {
            SCOPED_TRACE(std::string(form) + (lineEnd[0] == '\r' ? " (CR LF)" : " (LF)"));
            std::string number(form);
            number = number.substr(number.find_first_not_of(" \t"));
            number = number.substr(0, number.find_last_not_of(" \t") + 1);
            if (number[0] == '+') number.erase(0, 1);
            double expected = 0.0;
            std::from_chars(number.data(), number.data() + number.size(), expected);
            dxf::OpenedDrawing drawing = dxf::readDxfText(fileWith(" 10", form, lineEnd), "forms.dxf");
            EXPECT_EQ(1, drawing.entities);
            EXPECT_EQ(expected, startX(drawing));
        }
    }
}

TEST_F(NumberFormsTest, CodeLinesMayHaveBlanksAndLeadingZeros)
{
    for (const char* code : {"10", " 10", "010", "10 ", "\t10\t", "0000010"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(1.25, startX(dxf::readDxfText(fileWith(code, "1.25", "\r\n"), "codes.dxf")));
    }
}

TEST_F(NumberFormsTest, BrokenFormsAreRefusedWithTheirLine)
{
    // Line 12 holds the x of the start point.
    for (const char* form : {"1.5.2", "1,5", "", "0x10", "1e400", "nan", "--1", "1 2"}) {
        SCOPED_TRACE(form);
        try {
            dxf::readDxfText(fileWith(" 10", form, "\n"), "broken.dxf");
            ADD_FAILURE() << "read without a word";
        } catch (const dxf::DxfError& e) {
            EXPECT_EQ(12u, e.line());
            EXPECT_NE(std::string(e.what()).find("group 10 needs a number"), std::string::npos) << e.what();
        }
    }
}

} // namespace
