// Every prompt of the plug-in's commands ends as a CAD program's prompts
// do: in one colon and a blank, whatever the string table's text ends in
// ("\nPick first point:" is shown "Pick first point: ", never with two
// colons).

#include "CommandRun.h"

#include <string>

namespace {

class PromptEndingsTest : public CommandRunTest {};

TEST_F(PromptEndingsTest, EveryPromptOfThePluginEndsInOneColonAndABlank)
{
    const std::string series = write("two.csv", "1;1;0;\n3;2;0;\n");
    Saved saved = runAndSave("LINE\n0,1\n4,1\n\n"
                             "Powierzchnia\n2,1\n1,0.5\n3,1.5\n"
                             "Oznacz\n@dialog 25007\n@click \"Mark\"\n5,5\n\n@close\n"
                             "Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + series + "\n"
                             "@click \"Draw graph\"\n20,20\n@click \"Draw seria\"\n*cancel*\n@close\n");
    ASSERT_THAT(saved.run, IsClean());
    const std::string& said = saved.run.output;
    for (const char* prompt : {
             "Select graph line: 2,1",           // Powierzchnia
             "Pick first point: 1,0.5",
             "Pick second point: 3,1.5",
             "Pick point: 5,5",                  // Oznacz
             "Pick point: \n",                   // Enter ends the marking
             "Pick insertion point: 20,20",      // Draw graph
             "Select graph line [Active/Point]: *cancel*", // Draw seria
         }) {
        EXPECT_NE(std::string::npos, said.find(prompt)) << prompt << "\n" << said;
    }
    EXPECT_EQ(std::string::npos, said.find("::")) << said;
}

} // namespace
