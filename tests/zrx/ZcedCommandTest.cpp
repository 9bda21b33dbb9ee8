/*
 * Sends commands through zcedCommand to a small host command and checks the answers it receives,
 * the transcript and the record of what was sent. The item list starts with the command name,
 * continues with type and value pairs that become text answers, and ends with RTNONE. The command
 * takes one answer per prompt, so the number of items decides whether it finishes, cancels or
 * leaves some over. The host's command table is a shared instance, which is why the fixture adds
 * the command before each test and removes it afterwards.
 */
#include "ZrxFixture.h"

#include "zced.h"

namespace {

using Sent = zrx::HostCommands::Sent;

// A host command that asks for two answers and prints what it got.
class ZcedCommandTest : public ZrxTest {
protected:
    void SetUp() override
    {
        // The base reset comes first, so the command is added to a host that is already fresh.
        ZrxTest::SetUp();
        zrx::HostCommands::instance().add("TWOANSWERS", [](zrx::CommandInput& input) {
            auto first = input.answer("\nFirst: ");
            // An empty answer means that the sent items have run out; the command then cancels
            // before it prints anything.
            if (!first) return RTCAN;
            auto second = input.answer("\nSecond: ");
            if (!second) return RTCAN;
            zcutPrintf("\nGot %s and %s", first->c_str(), second->c_str());
            return RTNORM;
        });
    }
    // The command table outlives the fixture, so the entry is taken out by hand.
    void TearDown() override { zrx::HostCommands::instance().remove("TWOANSWERS"); }

    // Returns void because a gtest ASSERT needs that; a failure leaves this helper but not the
    // calling test.
    static void setCmdEcho(short on)
    {
        resbuf value = {};
        value.restype = RTSHORT;
        value.resval.rint = on;
        ASSERT_EQ(zcedSetVar("cmdecho", &value), RTNORM);
    }
};

} // namespace

TEST_F(ZcedCommandTest, RunsAHostCommandWithItsItemsAsAnswersAndRecordsIt)
{
    zds_point corner = {1.5, -2, 0};
    // Items arrive as text: the point {1.5, -2, 0} becomes "1.5,-2", without its zero z, and the
    // short 7 becomes "7".
    ASSERT_EQ(zcedCommand(RTSTR, "_TwoAnswers", RTPOINT, corner, RTSHORT, 7, RTNONE), RTNORM);
    EXPECT_NE(transcript().find("Got 1.5,-2 and 7"), std::string::npos) << transcript();
    // The record keeps the name as it was typed, prefix and case included, although the command
    // was found as TWOANSWERS.
    EXPECT_EQ(zrx::HostCommands::instance().sent(), (std::vector<Sent>{{"_TwoAnswers", {"1.5,-2", "7"}}}));
}

TEST_F(ZcedCommandTest, EchoesPromptsAndAnswersOnlyWithCmdEchoOn)
{
    // Echo is on from the reset, so the name, both prompts and both answers show up around the
    // command's own output.
    zcedCommand(RTSTR, "TWOANSWERS", RTSTR, "a", RTREAL, 0.25, RTNONE);
    EXPECT_NE(transcript().find("Command: TWOANSWERS\nFirst: a\nSecond: 0.25\nGot a and 0.25"), std::string::npos) << transcript();

    // Cleared so that the exact comparison below sees the second run alone.
    ui::Transcript::instance().clear();
    setCmdEcho(0);
    zcedCommand(RTSTR, "TWOANSWERS", RTSTR, "a", RTSTR, "b", RTNONE);
    EXPECT_EQ(transcript(), "\nGot a and b");
}

TEST_F(ZcedCommandTest, TooFewAnswersCancelTheCommand)
{
    // The first prompt takes "only"; the second finds nothing, so the command returns RTCAN and
    // that becomes the result of the call.
    EXPECT_EQ(zcedCommand(RTSTR, "TWOANSWERS", RTSTR, "only", RTNONE), RTCAN);
    EXPECT_EQ(transcript().find("Got"), std::string::npos);
    EXPECT_NE(transcript().find("TWOANSWERS asked for more answers than were sent"), std::string::npos) << transcript();
}

TEST_F(ZcedCommandTest, AnswersLeftOverAreReported)
{
    // Two prompts take "a" and "b", which leaves "c". The command itself succeeded, so the result
    // stays RTNORM and the surplus is just reported.
    EXPECT_EQ(zcedCommand(RTSTR, "TWOANSWERS", RTSTR, "a", RTSTR, "b", RTSTR, "c", RTNONE), RTNORM);
    EXPECT_NE(transcript().find("1 answer(s) sent with TWOANSWERS were not used."), std::string::npos) << transcript();
}

TEST_F(ZcedCommandTest, AnUnknownCommandIsReportedOnTheCommandLineAndStillRecorded)
{
    EXPECT_EQ(zcedCommand(RTSTR, "_NOSUCH", RTSTR, "x", RTNONE), RTERROR);
    EXPECT_NE(transcript().find("Unknown command \"_NOSUCH\""), std::string::npos) << transcript();
    // The list was readable, so it is recorded even though no command ran.
    EXPECT_EQ(zrx::HostCommands::instance().sent(), (std::vector<Sent>{{"_NOSUCH", {"x"}}}));
}

TEST_F(ZcedCommandTest, AnItemListItCannotReadRunsNothing)
{
    EXPECT_EQ(zcedCommand(RTNONE), RTERROR) << "no command name";
    // The name is valid here but a later item is not. Nothing is recorded or run, so the list has
    // to be read to its end before the command starts.
    EXPECT_EQ(zcedCommand(RTSTR, "TWOANSWERS", RTENAME, nullptr, RTNONE), RTERROR) << "an entity name is not a text";
    EXPECT_EQ(zcedCommand(RTSTR, nullptr, RTNONE), RTERROR);
    EXPECT_TRUE(zrx::HostCommands::instance().sent().empty());
    EXPECT_EQ(transcript().find("Got"), std::string::npos);
}

TEST_F(ZcedCommandTest, HostCommandNamesIgnoreCaseAndThePrefixes)
{
    auto& commands = zrx::HostCommands::instance();
    EXPECT_TRUE(commands.has("twoanswers"));
    EXPECT_TRUE(commands.has("_TWOANSWERS"));
    EXPECT_TRUE(commands.has("._TwoAnswers"));
    // A prefix with no name after it is no command, just like the empty string.
    EXPECT_FALSE(commands.has("_"));
    EXPECT_FALSE(commands.has(""));
}
