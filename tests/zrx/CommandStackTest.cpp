/*
 * Exercises the command stack behind zcedRegCmds: adding commands to groups, finding them by
 * global or local name, and removing them singly or by group. The lookups, the duplicate check and
 * the removals ignore case. All tests share the one stack and the group names GroupA and GroupB,
 * so the clean-up after each test is what keeps a leftover command from being refused as a
 * duplicate in the next.
 */
#include "ProcessState.h"
#include "rxregsvc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Never called: only the two addresses matter, to tell which command a lookup found.
void first() {}
void second() {}

// Each test works in groups of its own and removes them again, so the
// process-wide command stack is left as it was found.
class CommandStackTest : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override
    {
        // A test may have made only one of the groups or removed it already; removeGroup then
        // answers eKeyNotFound, which is ignored here.
        for (const char* group : {"GroupA", "GroupB"}) zcedRegCmds->removeGroup(group);
    }

    static std::vector<std::string> commandsOf(const char* group)
    {
        std::vector<std::string> names;
        // The iterator walks the commands of all groups, so the group is compared for each one,
        // here with exact case. The caller owns the iterator and must delete it.
        ZcEdCommandIterator* it = zcedRegCmds->iterator();
        for (; !it->done(); it->next()) {
            if (std::string(it->commandGroup()) == group) names.push_back(it->command()->globalName());
        }
        delete it;
        return names;
    }
};

} // namespace

TEST_F(CommandStackTest, KeepsTheCommandsOfAGroupInTheOrderTheyWereAdded)
{
    // Sorting would give Alpha, Mid, Zeta and reversing Mid, Alpha, Zeta, so only the order of
    // adding passes.
    for (const char* name : {"Zeta", "Alpha", "Mid"}) {
        ASSERT_EQ(zcedRegCmds->addCommand("GroupA", name, name, ZCRX_CMD_TRANSPARENT, first), Zcad::eOk);
    }
    EXPECT_EQ(commandsOf("GroupA"), (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
}

TEST_F(CommandStackTest, GivesBackWhatWasAddedWithACommand)
{
    ZcEdUIContext* context = nullptr;
    ZcEdCommand* command = nullptr;
    // The 7 is the function code read back below, and the last argument receives the new command.
    ASSERT_EQ(zcedRegCmds->addCommand("GroupA", "Global", "Lokalny", ZCRX_CMD_TRANSPARENT, first, context, 7, nullptr, &command), Zcad::eOk);
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->groupName(), "GroupA");
    EXPECT_STREQ(command->globalName(), "Global");
    EXPECT_STREQ(command->localName(), "Lokalny");
    EXPECT_EQ(command->commandFlags(), ZCRX_CMD_TRANSPARENT);
    EXPECT_EQ(command->functionAddr(), &first);
    EXPECT_EQ(command->functionCode(), 7);
    // The lookups give back the very object that was added, not a copy, and find it in another
    // case too.
    EXPECT_EQ(command, zcedRegCmds->lookupGlobalCmd("GLOBAL"));
    EXPECT_EQ(command, zcedRegCmds->lookupLocalCmd("lokalny"));
    EXPECT_EQ(command, zcedRegCmds->lookupCmd("Lokalny"));
    EXPECT_EQ(zcedRegCmds->lookupGlobalCmd("Lokalny"), nullptr) << "a local name is not a global one";
}

TEST_F(CommandStackTest, RefusesDuplicatesAndIncompleteCommands)
{
    ASSERT_EQ(zcedRegCmds->addCommand("GroupA", "Cmd", "Cmd", 0, first), Zcad::eOk);
    // Either name alone is enough for a clash: here the global name repeats "Cmd", in the next
    // call the local one does. The three calls after that lack a global name, a group and a
    // function.
    EXPECT_EQ(zcedRegCmds->addCommand("GroupA", "CMD", "Other", 0, second), Zcad::eDuplicateKey);
    EXPECT_EQ(zcedRegCmds->addCommand("GroupA", "Other", "cmd", 0, second), Zcad::eDuplicateKey);
    EXPECT_EQ(zcedRegCmds->addCommand("GroupA", "", "x", 0, second), Zcad::eInvalidInput);
    EXPECT_EQ(zcedRegCmds->addCommand("", "x", "x", 0, second), Zcad::eInvalidInput);
    EXPECT_EQ(zcedRegCmds->addCommand("GroupA", "x", "x", 0, nullptr), Zcad::eInvalidInput);
    // A refused call must leave nothing behind, so the first command is still the only one.
    EXPECT_EQ(commandsOf("GroupA"), (std::vector<std::string>{"Cmd"}));
}

// Duplicates are refused within a group only, so both groups may hold "Shared". The later group
// hides the earlier one, and removing it brings the earlier command back.
TEST_F(CommandStackTest, TheLatestGroupWinsALookupByASharedName)
{
    zcedRegCmds->addCommand("GroupA", "Shared", "Shared", 0, first);
    zcedRegCmds->addCommand("GroupB", "Shared", "Shared", 0, second);
    EXPECT_EQ(zcedRegCmds->lookupGlobalCmd("Shared")->functionAddr(), &second);
    zcedRegCmds->removeGroup("GroupB");
    EXPECT_EQ(zcedRegCmds->lookupGlobalCmd("Shared")->functionAddr(), &first);
}

TEST_F(CommandStackTest, RemovingAGroupRemovesAllItsCommandsAndOnlyThem)
{
    zcedRegCmds->addCommand("GroupA", "One", "One", 0, first);
    zcedRegCmds->addCommand("GroupA", "Two", "Two", 0, first);
    zcedRegCmds->addCommand("GroupB", "Three", "Three", 0, second);

    EXPECT_EQ(zcedRegCmds->removeGroup("groupa"), Zcad::eOk);
    EXPECT_EQ(zcedRegCmds->lookupGlobalCmd("One"), nullptr);
    EXPECT_EQ(zcedRegCmds->lookupGlobalCmd("Two"), nullptr);
    EXPECT_NE(zcedRegCmds->lookupGlobalCmd("Three"), nullptr);
    // The second removal fails because the group itself is gone, not merely empty.
    EXPECT_EQ(zcedRegCmds->removeGroup("GroupA"), Zcad::eKeyNotFound);
}

TEST_F(CommandStackTest, RemovingTheLastCommandOfAGroupRemovesTheGroup)
{
    zcedRegCmds->addCommand("GroupA", "One", "One", 0, first);
    // A miss changes nothing: the next call still finds the group and its command.
    EXPECT_EQ(zcedRegCmds->removeCmd("GroupA", "Missing"), Zcad::eKeyNotFound);
    EXPECT_EQ(zcedRegCmds->removeCmd("GroupA", "one"), Zcad::eOk);
    // No group is left to remove, since it went with its last command.
    EXPECT_EQ(zcedRegCmds->removeGroup("GroupA"), Zcad::eKeyNotFound);
}
