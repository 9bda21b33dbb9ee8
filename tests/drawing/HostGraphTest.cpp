#include "CadHostTest.h"
#include "IndependentReader.h"
#include "TestOutput.h"

#include <cstdlib>
#include <filesystem>

namespace {

// A linear and a logarithmic graph drawn through the host from series
// files, saved as DXF that the independent reader audits clean, and
// rendered. The pictures are also kept in build/test-output/drawing/ to be
// looked at.
class HostGraphTest : public CadHostTest {
protected:
    static std::string data(const char* name) { return std::string(PLOTVIK_SOURCE_DIR) + "/tests/drawing/data/" + name; }

    Run drawGraph(const std::string& profile, bool logarithmic, const std::vector<std::string>& files,
                  const std::string& name)
    {
        std::string script = "TESTGRAPH\n" + profile + "\n" + (logarithmic ? "L" : "") + "\n";
        for (const std::string& file : files) script += file + "\n";
        script += "\n100,50\n";
        dxf_ = (testOutput("drawing") / (name + ".dxf")).string();
        png_ = (testOutput("drawing") / (name + ".png")).string();
        // Rendering text makes fontconfig build caches that cadhost never
        // gives back; in a sanitizer build the leak checker would fail the
        // run for them, so they alone are passed over.
        std::string suppressions = write("lsan.supp", "leak:libfontconfig.so\n");
        const char* before = std::getenv("LSAN_OPTIONS");
        std::string kept = before != nullptr ? before : "";
        setenv("LSAN_OPTIONS", (kept + (kept.empty() ? "" : ":") + "suppressions=" + suppressions).c_str(), 1);
        Run run = runScript(script, {"--plugin", binary("GraphTestApp.zrx"), "--save", dxf_, "--render", png_});
        if (before != nullptr) setenv("LSAN_OPTIONS", kept.c_str(), 1);
        else unsetenv("LSAN_OPTIONS");
        return run;
    }

    // The independent reader on the saved drawing, then the graph's own
    // check: every tagged entity carries the same origin.
    std::string check()
    {
        IndependentReaderRun run = checkGraphDrawing(dxf_);
        status_ = run.status;
        return run.output;
    }

    std::string dxf_, png_;
    int status_ = -1;
};

TEST_F(HostGraphTest, ALinearGraphIsSavedCleanAndRendered)
{
    Run run = drawGraph(data("Wykres.swd"), false, {data("Pomiar.csv"), data("Model.csv")}, "linear");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Graph drawn."), std::string::npos) << run.output;
    std::string output = check();
    EXPECT_EQ(status_, 0) << output;
    // Data (0, 13.1) is the lower corner of the series (the label "start"
    // hangs below (0, 14.2) by s = 1.0 only): the origin lies at
    // (100, 50 - 13.1).
    EXPECT_NE(output.find("origin 100.0000,36.9000,0.0000"), std::string::npos) << output;
    EXPECT_NE(output.find("LEADER=2"), std::string::npos) << output;
    EXPECT_NE(output.find("untagged 4"), std::string::npos) << "two legends of two entities\n" << output;
    EXPECT_GT(std::filesystem::file_size(png_), 1000u);
}

TEST_F(HostGraphTest, ALogarithmicGraphIsSavedCleanAndRendered)
{
    Run run = drawGraph(data("Logarytm.swd"), true, {data("Filtr1.csv"), data("Filtr2.csv")}, "logarithmic");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Graph drawn."), std::string::npos) << run.output;
    std::string output = check();
    EXPECT_EQ(status_, 0) << output;
    EXPECT_NE(output.find("untagged 4"), std::string::npos) << output;
    EXPECT_GT(std::filesystem::file_size(png_), 1000u);
}

} // namespace
