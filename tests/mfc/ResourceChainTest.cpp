/*
 * Follows a module's resources from registration to the moment its strings can be loaded. A module
 * is registered with its script text, initialised, linked into the chain by a CDynLinkLibrary and
 * removed again at termination; mfc::ResourceModule does this within a scope. String lookups and
 * message boxes then search the chain. The chain, the transcript and the scripted user answers are
 * shared by the process, so the fixture resets them before each test.
 */
#include "ProcessState.h"
#include "afxdllx.h"
#include "afxwin.h"
#include "win/Modules.h"
#include "mfc/Resources.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

namespace {

class ResourceChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProcessState();
        ui::UserActions::instance().useText("", "test.scr");
    }
};

// The marker shows whether LoadString wrote anything: it remains when no module in the chain has
// the id.
CString loaded(UINT id)
{
    CString text("<unchanged>");
    text.LoadString(id);
    return text;
}

TEST_F(ResourceChain, StringsAreFoundFromInitUntilTerm)
{
    HMODULE module = win::registerModule("Chain.zrx", "STRINGTABLE BEGIN 7001 \"seven\" END\n", "");
    AFX_EXTENSION_MODULE state{};
    EXPECT_EQ(loaded(7001), "<unchanged>");

    ASSERT_TRUE(AfxInitExtensionModule(state, module));
    EXPECT_EQ(loaded(7001), "<unchanged>"); // initialised, but not in the chain yet
    // Not deleted here: the constructor links the object into the chain, and
    // AfxTermExtensionModule below removes and deletes it.
    new CDynLinkLibrary(state);
    EXPECT_EQ(loaded(7001), "seven");

    AfxTermExtensionModule(state);
    EXPECT_EQ(loaded(7001), "<unchanged>");
    EXPECT_TRUE(mfc::resourceChain().empty());
}

TEST_F(ResourceChain, NewestModuleIsAskedFirst)
{
    mfc::ResourceModule older("Older.zrx", "STRINGTABLE BEGIN 7002 \"older\" 7003 \"only older\" END\n", "");
    {
        mfc::ResourceModule newer("Newer.zrx", "STRINGTABLE BEGIN 7002 \"newer\" END\n", "");
        ASSERT_TRUE(newer.ok());
        EXPECT_EQ(loaded(7002), "newer");
        // The newer module lacks 7003, so the search goes on to the older one.
        EXPECT_EQ(loaded(7003), "only older");
    }
    EXPECT_EQ(loaded(7002), "older");
}

TEST_F(ResourceChain, ScriptThatDoesNotReadFailsTheInitAndSaysWhy)
{
    HMODULE module = win::registerModule("Broken.zrx", "STRINGTABLE\nBEGIN\n 1 \"x\"\n", "");
    AFX_EXTENSION_MODULE state{};
    EXPECT_FALSE(AfxInitExtensionModule(state, module));
    EXPECT_FALSE(state.bInitialized);
    const std::string& shown = ui::Transcript::instance().text();
    EXPECT_NE(shown.find("Broken.zrx: the resources cannot be read: Broken.rc:4: expected END"), std::string::npos) << shown;

    AFX_EXTENSION_MODULE unknown{};
    // A made-up handle, not one from registerModule, must be refused as well.
    EXPECT_FALSE(AfxInitExtensionModule(unknown, reinterpret_cast<HMODULE>(0x7777)));
}

TEST_F(ResourceChain, AttachFailureIsTakenOnce)
{
    std::string name;
    EXPECT_FALSE(win::takeModuleAttachFailure(name));
    HMODULE module = win::registerModule("Refused.zrx", "", "");
    // A successful attach leaves nothing to take; only the FALSE report below does, and taking it
    // clears it.
    win::reportModuleAttach(module, TRUE);
    EXPECT_FALSE(win::takeModuleAttachFailure(name));
    win::reportModuleAttach(module, FALSE);
    ASSERT_TRUE(win::takeModuleAttachFailure(name));
    EXPECT_EQ(name, "Refused.zrx");
    EXPECT_FALSE(win::takeModuleAttachFailure(name));
}

TEST_F(ResourceChain, AfxMessageBoxUsesTheApplicationsCaptionAndTheChainsStrings)
{
    mfc::ResourceModule module("Boxes.zrx", "STRINGTABLE BEGIN 7010 \"From the table\" END\n", "");
    // Replaces the fixture's empty script. The single answer is used by the Yes/No box; the plain
    // OK box afterwards returns IDOK without one.
    ui::UserActions::instance().useText("@msgbox No\n", "test.scr");
    EXPECT_EQ(AfxMessageBox(7010, MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("Plain", MB_OK), IDOK);
    const std::string& shown = ui::Transcript::instance().text();
    EXPECT_NE(shown.find("[Message box \"cadhost\"] From the table"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[Message box \"cadhost\"] Plain"), std::string::npos) << shown;
}

} // namespace
