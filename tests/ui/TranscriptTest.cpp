// The transcript as a person reads it: every message ends its line, and
// only a prompt keeps its answer beside it.

#include "ui/Transcript.h"

#include <gtest/gtest.h>

namespace {

TEST(TranscriptTest, AnAnswerFollowsItsPromptButNeverAMessage)
{
    struct Case {
        const char* written;
        const char* answer;
        const char* kept;
    } cases[] = {
        {"\nRegenerating model.", "@close", "\nRegenerating model.\n@close\n"},
        {"read as 0; the first is line 1: \"x;y\"", "@cell 25009 0 0", "read as 0; the first is line 1: \"x;y\"\n@cell 25009 0 0\n"},
        {"Pick insertion point: ", "0,0", "Pick insertion point: 0,0\n"},
        {"Command: ", "Wykres", "Command: Wykres\n"},
        {"\nSelect graph line:", "2,1", "\nSelect graph line:2,1\n"},
        {"Dialog 25000 \"Plotvik\"> ", "@close", "Dialog 25000 \"Plotvik\"> @close\n"},
        {"Done.\n", "LINE", "Done.\nLINE\n"},
        {"", "LINE", "LINE\n"},
    };
    auto& transcript = ui::Transcript::instance();
    transcript.setEcho(false);
    for (const Case& c : cases) {
        // The transcript is one shared instance, so without this the text of earlier cases would
        // still be in front.
        transcript.clear();
        transcript.write(c.written);
        transcript.recordInput(c.answer, false);
        // The whole text is compared, so a blank line after "Done.\n" or before the first answer
        // fails too.
        EXPECT_EQ(transcript.text(), c.kept) << c.written;
    }
}

} // namespace
