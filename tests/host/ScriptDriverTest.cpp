#include "host/ScriptDriver.h"

#include "ProcessState.h"

#include "zadscodes.h"
#include "zrx/HostCommands.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The driver in-process, with two host commands of the test's own: one
// that takes an answer, one that fails.
class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProcessState();
        auto& commands = zrx::HostCommands::instance();
        commands.add("ASK", [this](zrx::CommandInput& input) {
            auto answer = input.answer("Answer: ");
            answers_.push_back(answer.value_or("<none>"));
            return answer ? RTNORM : RTCAN;
        });
        commands.add("FAIL", [](zrx::CommandInput&) -> int { throw std::logic_error("broken"); });
    }
    void TearDown() override
    {
        zrx::HostCommands::instance().remove("ASK");
        zrx::HostCommands::instance().remove("FAIL");
    }

    std::vector<std::string> answers_;
};

} // namespace

TEST_F(ScriptDriverTest, CallsTheAfterCommandHooksAfterEveryCommandWhateverItsOutcome)
{
    ui::UserActions::instance().useText("ASK\n1\nnosuch\nFAIL\nleft\n_ask\n*cancel*\n", "hooks.scr");
    host::ScriptDriver driver;
    std::vector<std::string> after;
    driver.addAfterCommandHook([&after](const std::string& command) { after.push_back(command); });
    driver.run();
    EXPECT_EQ(after, (std::vector<std::string>{"ASK", "nosuch", "FAIL", "_ask"}));
    EXPECT_EQ(answers_, (std::vector<std::string>{"1", "<none>"})) << "Escape at the prompt cancels";
    EXPECT_NE(ui::Transcript::instance().text().find("Command FAIL (hooks.scr:4) failed: broken"), std::string::npos)
        << ui::Transcript::instance().text();
}

TEST_F(ScriptDriverTest, AtTheEndOfTheScriptAWaitingPromptGetsNothing)
{
    ui::UserActions::instance().useText("ASK\n", "short.scr");
    host::ScriptDriver().run();
    EXPECT_EQ(answers_, (std::vector<std::string>{"<none>"}));
}

// An answer that must begin with "#" or "@" is written in double quotes:
// it is then neither a comment nor a modal window's line. Other quoted
// lines stay as they are (a file name in quotes keeps its quotes for the
// prompt that reads it).
TEST_F(ScriptDriverTest, AQuotedLineBeginningWithAHashOrAnAtIsTheTextAsTyped)
{
    ui::UserActions::instance().useText("ASK\n\"#1\"\nASK\n\"@home\"\nASK\n\"a b\"\nASK\n#comment\n@file x\n", "quoted.scr");
    host::ScriptDriver().run();
    EXPECT_EQ(answers_, (std::vector<std::string>{"#1", "@home", "\"a b\"", "@file x"}));
}
