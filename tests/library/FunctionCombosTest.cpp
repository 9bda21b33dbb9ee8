// The two lists of the functions page: the function list, whose positions
// are its generators, and the target list, which asks its names once, when
// it is bound.

#include "ControlsHost.h"
#include "LibraryFixture.h"
#include "PlotvikResources.h"
#include "Wyk_Serie_combo.h"
#include "Wyk_calc.h"
#include "Wyk_fcja_combo.h"
#include "win/Session.h"

#include <string>
#include <vector>

namespace {

// Binds each list to the host dialog's combo box and compares its entries, in order, with the
// expected names. The order matters because a position in the function list is what selects a
// generator.
class FunctionCombosTest : public LibraryTest {
protected:
    void TearDown() override
    {
        win::resetSession();
        LibraryTest::TearDown();
    }
    // Reads the texts back in list order, so a comparison catches a wrong order as well as a
    // missing entry.
    static std::vector<std::string> items(const CComboBox& combo)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            texts.emplace_back(text);
        }
        return texts;
    }

    // Declared before the host, so the resources are loaded before the host is built and released
    // after it is destroyed.
    mfc::ResourceModule plotvik{"Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader()};
    ControlsHost host;
};

TEST_F(FunctionCombosTest, EachEntryOfTheFunctionListMakesItsGenerator)
{
    Wyk_fcja_combo functions;
    host.bind(functions, IDC_HOST_COMBO);
    // The formula of each generator tells which one it is.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Circle", "X = r*cos(alfa)\nY = r*sin(alfa) "}, {"Polynomial", "a*x^3+b*x^2+c*x+d"},
        {"sin(x)", "Y = a * sin(b * x)"},                {"cos(x)", "Y = a * cos(b * alfa)"},
        {"log10(x)", "Y = log10(X)"},                    {"Ax+B", "Y = a * x + b)"},
        {"X^A", "Y = X^A"},                              {"10^X", "Y = 10^X"},
    };
    ASSERT_EQ(items(functions).size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(items(functions)[i], expected[i].first);
        // newGenerator is static and gets only the position, so reordering the list without
        // reordering the generators fails here.
        auto generator = Wyk_fcja_combo::newGenerator(static_cast<int>(i));
        ASSERT_NE(generator, nullptr) << i;
        EXPECT_EQ(std::string(generator->formula()), expected[i].second) << i;
    }
    EXPECT_EQ(functions.GetCurSel(), CB_ERR) << "no function is chosen at the start";
    // -1 is also CB_ERR, which GetCurSel gives when nothing is chosen, so passing an empty
    // selection straight on yields no generator rather than a wrong one.
    for (int outside : {-1, Wyk_fcja_combo::functionCount}) EXPECT_EQ(Wyk_fcja_combo::newGenerator(outside), nullptr);
}

TEST_F(FunctionCombosTest, TheTargetListAsksForItsNamesOnceWhenBound)
{
    int asked = 0;
    // The source keeps a reference to the counter, so the counter is declared first and outlives
    // the list.
    Wyk_Serie_combo targets([&asked](CStringArray& names) {
        ++asked;
        for (const char* name : {"Seria1", "Seria2", "Seria3"}) names.Add(name);
    });
    host.bind(targets, IDC_HOST_COMBO);
    // Exactly one call by now, counting construction and binding together.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(items(targets), (std::vector<std::string>{"Seria1", "Seria2", "Seria3"}));
    EXPECT_EQ(targets.GetCurSel(), CB_ERR) << "no target is chosen at the start";
}

TEST_F(FunctionCombosTest, ATargetListWithoutANameSourceIsEmpty)
{
    Wyk_Serie_combo targets;
    host.bind(targets, IDC_HOST_COMBO);
    EXPECT_EQ(targets.GetCount(), 0);
}

} // namespace
