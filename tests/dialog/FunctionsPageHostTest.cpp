// The functions page of the graph dialog as a drafter works it through the
// host: a function chosen, its values typed, "Calculate" pressed, and the
// points read back by saving the target series page to a file. The host
// runs strictly, so a message box the script does not expect, or an answer
// to one that never opened, is a script error; a parameter edit that is
// hidden cannot be clicked.

#include "CadHostTest.h"
#include "TestOutput.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class FunctionsPageHostTest : public CadHostTest {
protected:
    // The dialog opened and its functions page shown.
    static std::string openFunctions() { return "Wykres\n@dialog 25000\n@tab 25000 2\n"; }

    // Replaces the text an edit shows (the click leaves the caret at its
    // end) with another.
    static std::string retype(int id, const std::string& shown, const std::string& text)
    {
        std::string lines = "@click " + std::to_string(id) + "\n@key End\n";
        for (std::size_t i = 0; i < shown.size(); ++i) lines += "@key Back\n";
        return lines + "@type " + text + "\n";
    }

    // Back on the data page, the series page saved to a file of the test's
    // folder; read it with saved().
    std::string saveSeries(int page)
    {
        // A new file each time: the file dialog would ask before replacing one.
        savedPath_ = folder_.string() + "/series" + std::to_string(page) + "-" + std::to_string(++saves_) + ".csv";
        return "@tab 25000 0\n@tab 25008 " + std::to_string(page) + "\n@click \"Save to file\"\n@file " + savedPath_ + "\n";
    }
    std::string saved() const
    {
        std::ifstream in(savedPath_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Run run(const std::string& script)
    {
        return runScript(script);
    }

    // The message boxes shown, each as its caption and text.
    static std::vector<std::string> messages(const std::string& output)
    {
        std::vector<std::string> found;
        const std::string start = "[Message box \"";
        for (auto at = output.find(start); at != std::string::npos; at = output.find(start, at + 1)) {
            const auto captionEnd = output.find('"', at + start.size());
            const auto textStart = output.find("] ", captionEnd) + 2;
            found.push_back(output.substr(at + start.size(), captionEnd - at - start.size()) + ": " +
                            output.substr(textStart, output.find('\n', textStart) - textStart));
        }
        return found;
    }

    std::string savedPath_;
    int saves_ = 0;
};

const std::string noFunction = "Error: Error: Please select calculating function";
const std::string noTarget = "Error: Error: Please select Tab where calculated data will be saved";
const std::string beginAfterEnd = "Error: Error: Begin of range must me smaller than end";
const std::string beginNotPositive = "Error: Error: Begin of range must be positive number";

// "Calculate" checks that a function is chosen before it checks the target;
// Enter and Escape on the page leave the dialog open.
TEST_F(FunctionsPageHostTest, CalculateAsksForTheFunctionFirstThenForTheTarget)
{
    const struct {
        const char* what;
        std::string lines;
        std::string message;
    } cases[] = {
        {"right after opening", "", noFunction},
        {"a target but no function", "@select 25007 Seria2\n", noFunction},
        {"a function but no target", "@select 25004 sin(x)\n", noTarget},
        {"Enter and Escape in an edit first", "@click 25031\n@key Enter\n@key Escape\n", noFunction},
    };
    for (const auto& c : cases) {
        Run result = run(openFunctions() + c.lines + "@click \"Calculate\"\n@msgbox OK\n" + saveSeries(1) + "@close\n");
        EXPECT_EQ(messages(result.output), std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(saved(), "") << c.what << ": nothing is added";
    }
}

// Choosing a function with the page's starting values (range 0 to 0, step
// 1, parameters 1) shows exactly its parameter edits, with their labels,
// and its formula; log10(x) is the one that complains, as its range must
// begin above 0.
TEST_F(FunctionsPageHostTest, EachFunctionShowsOnlyItsParameters)
{
    const struct {
        std::vector<std::string> chosen; // in this order
        std::set<int> shownEdits;
        std::set<std::string> labels;
        std::vector<std::string> messages;
        std::string formula; // the label that shows it is clicked by its text
    } cases[] = {
        {{}, {25039, 25040, 25041, 25042, 25043, 25044}, {}, {}, "Formula"}, // as the page opens
        {{"Circle"}, {25039}, {"R"}, {}, ""}, // its formula has two lines
        {{"Polynomial"}, {25039, 25040, 25041, 25042}, {"A", "B", "C", "D"}, {}, "a*x^3+b*x^2+c*x+d"},
        {{"sin(x)"}, {25039, 25040}, {"A", "B"}, {}, "Y = a * sin(b * x)"},
        {{"cos(x)"}, {25039, 25040}, {"A", "B"}, {}, "Y = a * cos(b * alfa)"},
        {{"log10(x)"}, {}, {}, {beginNotPositive}, "Y = log10(X)"},
        {{"Ax+B"}, {25039, 25040}, {"A", "B"}, {}, "Y = a * x + b)"},
        {{"X^A"}, {25039}, {"A"}, {}, "Y = X^A"},
        {{"10^X"}, {}, {}, {}, "Y = 10^X"},
        // Changing the function hides what the one before showed.
        {{"Polynomial", "X^A"}, {25039}, {"A"}, {}, "Y = X^A"},
        {{"Polynomial", "10^X", "Circle"}, {25039}, {"R"}, {}, ""},
    };
    for (const auto& c : cases) {
        std::string script = openFunctions(), what;
        for (const std::string& name : c.chosen) {
            script += "@select 25004 " + name + "\n";
            what += name + " ";
            if (name == "log10(x)") script += "@msgbox OK\n";
        }
        for (int id = 25039; id <= 25044; ++id) script += "@click " + std::to_string(id) + "\n";
        for (const char* label : {"A", "B", "C", "D", "R"}) script += "@click \"" + std::string(label) + "\"\n";
        if (!c.formula.empty()) script += "@click \"" + c.formula + "\"\n";
        // A control that is not shown cannot be clicked: a script error that
        // names it. These are the only errors.
        Run result = runScriptWithErrors(script + "@close\n");
        auto refused = [&result](const std::string& control) {
            return std::any_of(result.errors.begin(), result.errors.end(), [&control](const std::string& line) {
                return line.find("expected a visible control " + control + " in dialog 25000") != std::string::npos;
            });
        };
        if (!c.formula.empty()) {
            EXPECT_FALSE(refused("\"" + c.formula + "\"")) << what;
        }
        std::set<int> shown;
        for (int id = 25039; id <= 25044; ++id) {
            if (!refused(std::to_string(id))) shown.insert(id);
        }
        std::set<std::string> labels;
        for (const char* label : {"A", "B", "C", "D", "R"}) {
            if (!refused("\"" + std::string(label) + "\"")) labels.insert(label);
        }
        EXPECT_EQ(shown, c.shownEdits) << what << "\n" << result.output;
        EXPECT_EQ(labels, c.labels) << what << "\n" << result.output;
        const std::size_t hidden = 6 - shown.size() + 5 - labels.size();
        EXPECT_EQ(result.errors.size(), hidden == 0 ? 0 : hidden + 1) << what << "\n" << result.output;
        EXPECT_EQ(messages(result.output), c.messages) << what;
    }
}

// A function chosen while the range runs backwards reports it, and the page
// then shows the range the generator repaired (begin moved to the end), as
// a calculation from the page's values shows: one point, at x = 1.
TEST_F(FunctionsPageHostTest, ChoosingAFunctionOverABackwardRangeShowsTheRepairedRange)
{
    Run result = run(openFunctions() + retype(25031, "0", "5") + retype(25033, "0", "1") +
                     "@select 25004 sin(x)\n@msgbox OK\n@select 25007 Seria1\n@click \"Calculate\"\n" + saveSeries(0) +
                     "@close\n");
    EXPECT_EQ(messages(result.output), std::vector<std::string>{beginAfterEnd});
    EXPECT_EQ(saved(), "1.0000;0.8414709848078965;0.0000;\r\n") << "sin(1), with all its digits";
}

// A value that does not read is reported when the function changes, and the
// function changes all the same: the fields keep what they held (the range
// start 0), which the page shows again and a calculation uses.
TEST_F(FunctionsPageHostTest, AValueThatDoesNotReadIsReportedAndTheFunctionStillChanges)
{
    Run result = run(openFunctions() + retype(25031, "0", "abc") + "@select 25004 X^A\n@msgbox OK\n" +
                     "@select 25007 Seria1\n@click \"Calculate\"\n" + saveSeries(0) + "@close\n");
    EXPECT_EQ(messages(result.output), std::vector<std::string>{"cadhost: Please enter a number."});
    EXPECT_EQ(saved(), "0.0000;0.0000;0.0000;\r\n");
}

// A backward range typed after the function was chosen is refused by
// "Calculate", and refused again: the repair stays in the generator, the
// page keeps showing 5 to 1.
TEST_F(FunctionsPageHostTest, CalculatingOverABackwardRangeAddsNothing)
{
    Run result = run(openFunctions() + "@select 25004 sin(x)\n@select 25007 Seria1\n" + retype(25031, "0", "5") +
                     retype(25033, "0", "1") + "@click \"Calculate\"\n@msgbox OK\n@click \"Calculate\"\n@msgbox OK\n" +
                     saveSeries(0) + "@close\n");
    EXPECT_EQ(messages(result.output), (std::vector<std::string>{beginAfterEnd, beginAfterEnd}));
    EXPECT_EQ(saved(), "");
}

// The step must lie between 0.001 and 1000, both included; text that is not
// a number, or a step outside, is the framework's message and nothing is
// calculated. sin(x) over 0 to 2 (with A = 0: every y is 0).
TEST_F(FunctionsPageHostTest, TheStepIsCheckedBeforeAnythingIsCalculated)
{
    const std::string outside = "cadhost: Please enter a number between 0.001 and 1000.";
    const struct {
        const char* step;
        std::vector<std::string> messages;
        std::size_t points;
    } cases[] = {
        {"0", {outside}, 0},
        {"0.0009", {outside}, 0},
        {"0.001", {}, 2001},
        {"1000", {}, 1},
        {"1000.001", {outside}, 0},
        {"-1", {outside}, 0},
        {"abc", {"cadhost: Please enter a number."}, 0},
    };
    for (const auto& c : cases) {
        std::string answers;
        for (std::size_t i = 0; i < c.messages.size(); ++i) answers += "@msgbox OK\n";
        Run result = run(openFunctions() + "@select 25004 sin(x)\n@select 25007 Seria1\n" + retype(25039, "1", "0") +
                         retype(25033, "0", "2") + retype(25051, "1", c.step) + "@click \"Calculate\"\n" + answers +
                         saveSeries(0) + "@close\n");
        EXPECT_EQ(messages(result.output), c.messages) << c.step;
        EXPECT_EQ(count(saved(), "\r\n"), c.points) << c.step;
    }
}

// Points calculated into Seria2 with the displacement (10, 5) land there,
// shifted, above the points the page held; the other pages stay empty.
// Ax+B with A = 2, B = 1 over 0 to 3 leaves out the end: x = 0, 1, 2.
TEST_F(FunctionsPageHostTest, PointsLandShiftedAtTheTopOfTheTargetPage)
{
    const std::string old = write("old.csv", "100;200;0;\n101;201;0;\n");
    const std::string script = "Wykres\n@dialog 25000\n@tab 25008 1\n@click \"Load from file\"\n@file " + old +
                               "\n@tab 25000 2\n@select 25004 Ax+B\n@select 25007 Seria2\n" + retype(25039, "1", "2") +
                               retype(25033, "0", "3") + retype(25035, "0", "10") + retype(25036, "0", "5") +
                               "@click \"Calculate\"\n";
    Run result = run(script + saveSeries(1) + "@close\n");
    EXPECT_EQ(saved(), "10.0000;6.0000;0.0000;\r\n11.0000;8.0000;0.0000;\r\n12.0000;10.0000;0.0000;\r\n"
                       "100.0000;200.0000;0.0000;\r\n101.0000;201.0000;0.0000;\r\n");
    for (int other : {0, 2}) {
        run(script + saveSeries(other) + "@close\n");
        EXPECT_EQ(saved(), "") << "page " << other;
    }
}

// The target list holds the tab captions as they were when the page was
// made: "Seria1" to "Seria3", also when the dialog opens with a series
// renamed and after a tab is renamed while it is open. "Seria1" still
// means the first page.
TEST_F(FunctionsPageHostTest, TheTargetListKeepsTheFirstCaptionsAfterRenaming)
{
    const std::string rename = "@tab 25008 0\n@key End\n@key Back\n@key Back\n@key Back\n@key Back\n@key Back\n"
                               "@key Back\n@type Pomiar\n@key Enter\n";
    const std::string calculate = "@tab 25000 2\n@select 25007 Pomiar\n@select 25007 Seria3\n@select 25007 Seria1\n"
                                  "@select 25004 X^A\n@click \"Calculate\"\n";
    // The second opening clicks the tab by its remembered caption first.
    Run result = runScriptWithErrors("Wykres\n@dialog 25000\n" + rename + calculate + "@close\n" +
                                     "Wykres\n@dialog 25000\n@tab 25008 \"Pomiar\"\n" + calculate + saveSeries(0) + "@close\n");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.errors, ::testing::ElementsAre(::testing::HasSubstr("expected an item \"Pomiar\" of combo box 25007"),
                                                      ::testing::HasSubstr("expected an item \"Pomiar\" of combo box 25007"),
                                                      "The session had 2 errors."))
        << result.output;
    EXPECT_EQ(saved(), "0.0000;0.0000;0.0000;\r\n0.0000;0.0000;0.0000;\r\n") << "one point 0^1 from each opening";
}

// Values that cannot be calculated: a fractional power of a negative x has
// no value, 10^309 and a displacement of 1e999 are beyond a double, and a
// range of more than a million steps would fill the memory; each is
// refused with a message that names it, and nothing is added.
TEST_F(FunctionsPageHostTest, ValuesWithoutAFiniteResultOrTooManyPointsAreRefused)
{
    const struct {
        const char* function;
        std::string values;
        std::string message;
        std::size_t points;
    } cases[] = {
        {"X^A", retype(25039, "1", "0.5") + retype(25031, "0", "-1") + retype(25033, "0", "1"),
         "Error: Error: The point 1 of X^A is not a finite number (x = -1, y = -nan); nothing was calculated", 0},
        {"X^A", retype(25039, "1", "0.5") + retype(25033, "0", "4"), "", 5},
        {"10^X", retype(25031, "0", "308") + retype(25033, "0", "309"),
         "Error: Error: The point 2 of 10^X is not a finite number (x = 309, y = inf); nothing was calculated", 0},
        // A displacement that reads as beyond a double.
        {"sin(x)", retype(25035, "0", "1e999"),
         "Error: Error: The point 1 of sin(x) is not a finite number (x = inf, y = 0); nothing was calculated", 0},
        {"sin(x)", retype(25033, "0", "1000001"),
         "Error: Error: The range 0 to 1000001 holds more than 1000000 steps of 1; choose a shorter range or a "
         "larger step",
         0},
        {"Ax+B", retype(25033, "0", "1e300"),
         "Error: Error: The range 0 to 1e+300 holds more than 1000000 steps of 1; choose a shorter range or a "
         "larger step",
         0},
        // The circle does not use the range: its step alone bounds it.
        {"Circle", retype(25033, "0", "1e300") + retype(25051, "1", "90"), "", 4},
    };
    for (const auto& c : cases) {
        Run result = run(openFunctions() + "@select 25004 " + c.function + "\n@select 25007 Seria1\n" + c.values +
                         "@click \"Calculate\"\n" + (c.message.empty() ? "" : "@msgbox OK\n") + saveSeries(0) + "@close\n");
        EXPECT_EQ(messages(result.output), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.function;
        EXPECT_EQ(count(saved(), "\r\n"), c.points) << c.function;
    }
}

} // namespace

namespace {

// A picture of the functions page as the drafter sees it with "Polynomial"
// chosen and its values typed (build/test-output/dialog/functions-page.png, the one the
// README shows).
TEST_F(FunctionsPageHostTest, APictureOfThePageWithThePolynomialChosen)
{
    const std::string picture = (testOutput("dialog") / "functions-page.png").string();
    std::filesystem::remove(picture);
    Run result = run(openFunctions() + "@select 25004 Polynomial\n@select 25007 Seria2\n" + retype(25031, "0", "-2") +
                     retype(25033, "0", "2") + retype(25051, "1", "0.5") + retype(25039, "1", "0.5") +
                     retype(25042, "1", "-3") + retype(25035, "0", "10") + "@snapshot " + picture + "\n@close\n");
    ASSERT_TRUE(std::filesystem::exists(picture)) << result.output;
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

} // namespace
