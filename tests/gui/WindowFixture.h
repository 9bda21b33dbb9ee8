#pragma once

// What the window's tests share: a virtual display of their own (the test
// is skipped, saying why, where none can start), a folder for their files,
// and the steps that end a session in the window.

#include "CadHostTest.h"
#include "WindowSession.h"

#include <cstdio>
#include <fstream>
#include <sstream>

class WindowFixture : public CadHostTest {
protected:
    void SetUp() override
    {
        CadHostTest::SetUp();
        if (display_.name().empty()) GTEST_SKIP() << display_.why();
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    static std::string fileText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // The window's answer to a point: the UCS point of the pixel, exact.
    static std::string pointLine(std::pair<double, double> p)
    {
        char text[80];
        std::snprintf(text, sizeof text, "%.17g,%.17g", p.first, p.second);
        return text;
    }

    // SAVEAS typed in the window, up to the next command prompt.
    static void saveAs(WindowSession& window, const std::string& file)
    {
        window.enter("SAVEAS");
        ASSERT_TRUE(window.waitForPrompt("save the drawing as"));
        window.enter(file);
        ASSERT_TRUE(window.waitForPrompt("Command:"));
    }

    // QUIT with nothing left unsaved; the session must end cleanly.
    static void quit(WindowSession& window)
    {
        window.enter("QUIT");
        ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();
    }

    // QUIT, answering No when the host asks to save; the session must end cleanly.
    static void quitWithoutSaving(WindowSession& window)
    {
        window.enter("QUIT");
        ASSERT_TRUE(window.waitForPrompt("Save changes"));
        window.enter("No");
        ASSERT_EQ(window.waitForExit(), 0) << window.output();
    }

    VirtualDisplay display_;
};
