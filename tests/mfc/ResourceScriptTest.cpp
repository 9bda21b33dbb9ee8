#include "mfc/ResourceScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kHeader =
    "//{{NO_DEPENDENCIES}}\n"
    "#pragma once\n"
    "#define IDD_MAIN 25000\n"
    "#define IDC_TABS 25000\n"
    "#define IDS_FIRST 45004 // the first string\n"
    "#define IDS_SECOND (IDS_FIRST + 1)\n"
    "/* a block\n comment */\n"
    "#define IDS_HEX 0xAFC8\n";

const std::string& text(const mfc::rc::ResourceScript& script, UINT id)
{
    static const std::string none = "<none>";
    const std::string* found = script.findString(id);
    return found ? *found : none;
}

TEST(ResourceScript, StringTableEntriesWithSymbolicAndNumericIds)
{
    auto script = mfc::rc::readResourceScript(
        "#include \"resource.h\"\n"
        "#include \"afxres.h\"\n"
        "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n"
        "STRINGTABLE DISCARDABLE\n"
        "BEGIN\n"
        "    IDS_FIRST \"Data\"\n"
        "    IDS_SECOND, \"Functions\"\n"
        "    45010 \"Clear list\"\n"
        "END\n"
        "STRINGTABLE { IDS_HEX L\"wide\" }\n",
        "test.rc", kHeader);
    EXPECT_EQ(text(script, 45004), "Data");
    EXPECT_EQ(text(script, 45005), "Functions");
    EXPECT_EQ(text(script, 45010), "Clear list");
    EXPECT_EQ(text(script, 0xAFC8), "wide");
    EXPECT_EQ(script.strings.size(), 4u);
    EXPECT_EQ(script.symbols.at("IDS_SECOND"), 45005);
}

TEST(ResourceScript, EscapesOfTheResourceCompiler)
{
    struct Case {
        const char* written; // between the quotes in the script
        const char* expected;
    };
    const Case cases[] = {
        {R"(\nPick point:)", "\nPick point:"},
        {R"(say ""hi"")", "say \"hi\""},
        {R"(say \"hi\")", "say \"hi\""},
        {R"(a\tb)", "a\tb"},
        {R"(C:\\Plotvik)", "C:\\Plotvik"},
        {R"(\x41\101)", "AA"},
        {"Błąd", "Błąd"}, // bytes pass through unchanged
    };
    for (const auto& c : cases) {
        auto script = mfc::rc::readResourceScript(std::string("STRINGTABLE BEGIN 1 \"") + c.written + "\" END\n", "t.rc");
        EXPECT_EQ(text(script, 1), c.expected) << c.written;
    }
}

TEST(ResourceScript, OtherResourcesAreSkippedWholeWithTheirNestedBlocks)
{
    auto script = mfc::rc::readResourceScript(
        "IDD_MAIN DIALOGEX 0, 0, 370, 333\n"
        "STYLE DS_SETFONT | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU\n"
        "CAPTION \"END of the world\"\n"
        "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n"
        "BEGIN\n"
        "    CONTROL \"\",IDC_TABS,\"SysTabControl32\",0x0,2,2,365,306\n"
        "    PUSHBUTTON \"Close\",IDCANCEL,317,312,50,14\n"
        "END\n"
        "1 VERSIONINFO\n FILEVERSION 1,0,0,0\nBEGIN\n BLOCK \"StringFileInfo\"\n BEGIN\n  BLOCK \"040904e4\"\n  BEGIN\n"
        "   VALUE \"ProductName\", \"Plotvik\"\n  END\n END\nEND\n"
        "IDR_MENU MENU\nBEGIN\n POPUP \"&File\"\n { MENUITEM \"E&xit\", 1 }\nEND\n"
        "IDI_ICON ICON \"res\\\\plotvik.ico\"\n"
        "2 MYDATA \"data.bin\"\n"
        "#ifdef APSTUDIO_INVOKED\n1 TEXTINCLUDE BEGIN \"resource.h\\0\" END\n#endif\n"
        "STRINGTABLE BEGIN IDS_FIRST \"after the others\" END\n",
        "test.rc", kHeader);
    EXPECT_EQ(text(script, 45004), "after the others");
    ASSERT_EQ(script.skipped.size(), 5u);
    EXPECT_EQ(script.skipped[0].type, "DIALOGEX");
    EXPECT_EQ(script.skipped[0].name, "IDD_MAIN");
    EXPECT_EQ(script.skipped[0].line, 1);
    EXPECT_EQ(script.skipped[1].type, "VERSIONINFO");
    EXPECT_EQ(script.skipped[2].type, "MENU");
    EXPECT_EQ(script.skipped[3].type, "ICON");
    EXPECT_EQ(script.skipped[4].type, "MYDATA");
}

TEST(ResourceScript, ConditionalsChooseWhatIsRead)
{
    auto script = mfc::rc::readResourceScript(
        "#define WITH_EXTRA\n"
        "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\n"
        "STRINGTABLE BEGIN 1 \"english\" END\n"
        "#else\n"
        "STRINGTABLE BEGIN 1 \"other\" END\n"
        "#endif\n"
        "#ifndef WITH_EXTRA\n"
        "this would not read\n"
        "#endif\n",
        "test.rc");
    EXPECT_EQ(text(script, 1), "english");
}

TEST(ResourceScript, ErrorsNameTheFileAndLine)
{
    struct Case {
        const char* script;
        const char* where;    // file:line the message starts with
        const char* expected; // part of what was expected
    };
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n  IDS_UNKNOWN \"x\"\nEND\n", "test.rc:3", "unknown name IDS_UNKNOWN"},
        {"STRINGTABLE\nBEGIN\n  IDS_FIRST\nEND\n", "test.rc:4", "the text of string IDS_FIRST in quotes"},
        {"STRINGTABLE\nBEGIN\n  IDS_FIRST \"a\"\n", "test.rc:4", "END or } to close the STRINGTABLE of line 1"},
        {"STRINGTABLE BEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", "test.rc:3", "already on line 2"},
        {"STRINGTABLE BEGIN\n 1 \"open\nEND\n", "test.rc:2", "a closing quote"},
        {"STRINGTABLE BEGIN\n 1 \"bad \\q\"\nEND\n", "test.rc:2", "not \\q"},
        {"STRINGTABLE BEGIN 70000 \"big\" END\n", "test.rc:1", "between 0 and 65535"},
        {"\n\nIDD_MAIN DIALOGEX 0, 0, 10, 10\nBEGIN\n  CONTROL \"\",1,\"Button\",0,1,1,1,1\n", "test.rc:4", "to close the block"},
        {"IDD_MAIN DIALOGEX 0, 0, 10, 10\nCAPTION \"x\"\n", "test.rc:1", "BEGIN or {"},
        {"IDI_ICON ICON\n", "test.rc:2", "the file name in quotes"},
        {"#ifdef X\n", "test.rc:1", "#endif"},
        {"#endif\n", "test.rc:1", "before #endif"},
        {"#bogus\n", "test.rc:1", "a preprocessor line"},
        {"/* never closed\n", "test.rc:1", "*/"},
        {"STRINGTABLE BEGIN 1 \"x\" END\n@\n", "test.rc:2", "not the character '@'"},
    };
    for (const auto& c : cases) {
        try {
            mfc::rc::readResourceScript(c.script, "test.rc", kHeader);
            ADD_FAILURE() << "no error for: " << c.script;
        } catch (const mfc::rc::ScriptError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(std::string(c.where) + ": expected ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(ResourceScript, HeaderErrorsNameTheHeader)
{
    try {
        mfc::rc::readResourceScript("", "test.rc", "#define A 1\nint x;\n", "resource.h");
        FAIL() << "no error";
    } catch (const mfc::rc::ScriptError& e) {
        EXPECT_EQ(e.file(), "resource.h");
        EXPECT_EQ(e.line(), 2);
    }
}

} // namespace
