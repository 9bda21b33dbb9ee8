/*
 * Feeds small resource scripts as text to readResourceScript and checks the strings, dialogs,
 * symbols and skipped resources it returns. A header text can be passed along, whose defines give
 * the script its symbolic ids. Faulty input must end in a ScriptError that names the file and line
 * and says what was expected there. The scripts are written with explicit newlines because many
 * expectations are line numbers, so adding a line to one shifts them.
 */
#include "mfc/ResourceScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Covers the forms of define the reader must evaluate: decimal, hexadecimal, an expression on an
// earlier name, and comments on one or several lines. IDS_SECOND becomes 45004 + 1 = 45005. Two
// names may share a value, as IDD_MAIN and IDC_TABS do.
const char* const kHeader =
    "//{{NO_DEPENDENCIES}}\n"
    "#pragma once\n"
    "#define IDD_MAIN 25000\n"
    "#define IDC_TABS 25000\n"
    "#define IDS_FIRST 45004 // the first string\n"
    "#define IDS_SECOND (IDS_FIRST + 1)\n"
    "/* a block\n comment */\n"
    "#define IDS_HEX 0xAFC8\n";

// Lets a missing string show up as a readable mismatch instead of a null dereference. The fallback
// is static because a reference is returned; a found string lives in the script, which must
// outlive the result.
const std::string& text(const mfc::rc::ResourceScript& script, UINT id)
{
    static const std::string none = "<none>";
    const std::string* found = script.findString(id);
    return found ? *found : none;
}

TEST(ResourceScript, StringTableEntriesWithSymbolicAndNumericIds)
{
    // The entries vary on purpose: with and without a comma after the id, a symbolic or plain
    // number, BEGIN and END or braces, and an L before the quotes. Both tables go into the same
    // set of strings.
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
    // The written side uses raw literals, so the reader sees each backslash as it stands. In the
    // row with \x41\101 the hexadecimal and the octal form both give 65, the letter A.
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

TEST(ResourceScript, ResourcesOtherThanStringsAndDialogsAreSkippedWholeWithTheirNestedBlocks)
{
    // Words and braces that could end a block early are placed where they must not: END inside a
    // caption, BEGIN blocks three deep in VERSIONINFO, and a braced block inside the MENU. ICON
    // and MYDATA have no block at all, only a file name.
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
    // This table comes last, so finding its string shows that each skip ended at the right place.
    EXPECT_EQ(text(script, 45004), "after the others");
    ASSERT_NE(script.findDialog(25000), nullptr);
    EXPECT_EQ(script.findDialog(25000)->caption, "END of the world");
    EXPECT_EQ(script.findDialog(25000)->controls.size(), 2u);
    // TEXTINCLUDE is not among the four, because APSTUDIO_INVOKED is not defined and its lines are
    // dropped before resources are read.
    ASSERT_EQ(script.skipped.size(), 4u);
    EXPECT_EQ(script.skipped[0].type, "VERSIONINFO");
    EXPECT_EQ(script.skipped[0].name, "1");
    EXPECT_EQ(script.skipped[0].line, 9);
    EXPECT_EQ(script.skipped[1].type, "MENU");
    EXPECT_EQ(script.skipped[2].type, "ICON");
    EXPECT_EQ(script.skipped[3].type, "MYDATA");
}

TEST(ResourceScript, ConditionalsChooseWhatIsRead)
{
    // AFX_RESOURCE_DLL is undefined, so the first branch is taken and the else branch is not;
    // reading both would define string 1 twice, which is an error. WITH_EXTRA is defined, so the
    // unreadable line must be passed over without being parsed.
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

// Expressions nest as deep as any script needs, and no deeper than the
// stack can take: a hostile script of endless "(" is refused by its line.
TEST(ResourceScript, ExpressionsNestDeepEnoughAndRefuseTheEndless)
{
    // Exactly at the limit of 256 parentheses, which must still be accepted; the value is 7, the
    // id looked up below.
    const std::string nested256 = std::string(256, '(') + "7" + std::string(256, ')');
    // An odd number of negations turns 0 into 1, so the table is read. With 256 of them the
    // condition would be 0 and the string would be missing.
    auto script = mfc::rc::readResourceScript("#define DEEP " + nested256 + "\n#if " + std::string(255, '!') +
                                                  "0\nSTRINGTABLE BEGIN DEEP \"deep\" END\n#endif\n",
                                              "test.rc");
    EXPECT_EQ(text(script, 7), "deep");

    // Parentheses and negations are tried separately, since either can nest without end. The
    // parentheses are never closed, so the message is checked for the limit to show that depth,
    // not the missing bracket, stopped the reader.
    for (const std::string& line : {"#if " + std::string(100000, '(') + "1", "#if " + std::string(100000, '!') + "1"}) {
        try {
            mfc::rc::readResourceScript("\n" + line + "\n#endif\n", "test.rc");
            ADD_FAILURE() << "no error for " << line.substr(0, 20);
        } catch (const mfc::rc::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("at most 256 nested"), std::string::npos) << e.what();
        }
    }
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
        {"\n\nIDD_MAIN DIALOGEX 0, 0, 10, 10\nBEGIN\n  CONTROL \"\",1,\"Button\",0,1,1,1,1\n", "test.rc:4", "END or } to close the DIALOGEX IDD_MAIN opened here"},
        {"IDD_MAIN DIALOGEX 0, 0, 10, 10\nCAPTION \"x\"\n", "test.rc:3", "or BEGIN in the DIALOGEX IDD_MAIN, not the end of the script"},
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
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the place, for example test.rc:3: expected.
            EXPECT_EQ(message.rfind(std::string(c.where) + ": expected ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(ResourceScript, HeaderErrorsNameTheHeader)
{
    try {
        // The script itself is empty, so the only fault is the second header line, which is no
        // preprocessor line. The last argument is the name the error must carry in place of
        // test.rc.
        mfc::rc::readResourceScript("", "test.rc", "#define A 1\nint x;\n", "resource.h");
        FAIL() << "no error";
    } catch (const mfc::rc::ScriptError& e) {
        EXPECT_EQ(e.file(), "resource.h");
        EXPECT_EQ(e.line(), 2);
    }
}

} // namespace

namespace {

TEST(ResourceScript, DialogTemplatesWithTheThreeFormsOfControls)
{
    // The forms are a keyword with a text, as DEFPUSHBUTTON and LTEXT, a keyword without one, as
    // EDITTEXT and COMBOBOX, and the general CONTROL, which names its class and puts the style
    // before the position. IDOK and IDC_STATIC are not in the header, so the reader must know them
    // itself.
    auto script = mfc::rc::readResourceScript(
        "IDD_MAIN DIALOGEX 0, 0, 161, 108\n"
        "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
        "CAPTION \"Main\"\n"
        "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n"
        "BEGIN\n"
        "    DEFPUSHBUTTON \"Mark\",IDOK,8,92,50,14\n"
        "    LTEXT \"Prefix\",IDC_STATIC,8,11,78,8\n"
        "    EDITTEXT 25058,92,8,62,14,ES_AUTOHSCROLL | NOT WS_TABSTOP\n"
        "    CONTROL \"Tick\",25060,\"Button\",BS_AUTOCHECKBOX | BS_LEFTTEXT | WS_TABSTOP,8,41,146,10\n"
        "    COMBOBOX 25064,92,71,62,63,CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL\n"
        "END\n",
        "test.rc", kHeader);
    const mfc::rc::DialogTemplate* dialog = script.findDialog(25000);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Main");
    EXPECT_EQ(dialog->fontFace, "MS Shell Dlg");
    EXPECT_EQ(dialog->fontSize, 8);
    EXPECT_EQ(dialog->cx, 161);
    EXPECT_EQ(dialog->cy, 108);
    // One value for each name on the STYLE line, in the same order, which adds up to 0x80C800C0.
    EXPECT_EQ(dialog->style, 0x40u | 0x80u | 0x80000000u | 0x00C00000u | 0x00080000u);
    // Ends the test on a wrong count, because the loop below indexes five controls.
    ASSERT_EQ(dialog->controls.size(), 5u);

    struct Expected {
        const char* className;
        const char* text;
        UINT id;
        int x, y, cx, cy;
        DWORD style; // where it comes from: the keyword's own style, WS_CHILD | WS_VISIBLE, and the line's
    };
    const DWORD child = 0x40000000u | 0x10000000u, tab = 0x00010000u;
    // The styles show what each keyword adds by itself. COMBOBOX brings the tab stop though its
    // line does not name it, while CONTROL has it only from its line. EDITTEXT would bring it too,
    // but NOT WS_TABSTOP takes it away, so its row has no tab. LTEXT has none and carries
    // 0x00020000 instead.
    const Expected expected[] = {
        {"Button", "Mark", 1, 8, 92, 50, 14, child | tab | 0x1u},
        {"Static", "Prefix", 0xFFFF, 8, 11, 78, 8, child | 0x00020000u},
        {"Edit", "", 25058, 92, 8, 62, 14, (child | 0x00800000u | 0x80u)},
        {"Button", "Tick", 25060, 8, 41, 146, 10, child | tab | 0x3u | 0x20u},
        {"ComboBox", "", 25064, 92, 71, 62, 63, child | tab | 0x3u | 0x100u | 0x00200000u},
    };
    // Comparing by index also requires the controls to keep the order of the script.
    for (std::size_t i = 0; i < 5; ++i) {
        const mfc::rc::DialogControl& c = dialog->controls[i];
        const Expected& e = expected[i];
        EXPECT_EQ(c.className, e.className) << i;
        EXPECT_EQ(c.text, e.text) << i;
        EXPECT_EQ(c.id, e.id) << i;
        EXPECT_EQ((std::vector<int>{c.x, c.y, c.cx, c.cy}), (std::vector<int>{e.x, e.y, e.cx, e.cy})) << i;
        EXPECT_EQ(c.style, e.style) << i;
    }
}

TEST(ResourceScript, DialogFaultsNameTheirLine)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"1 DIALOGEX 0,0,10,10\nBEGIN\n  SLIDER 1,2,3,4,5\nEND\n", "test.rc:3: expected a control (CONTROL, LTEXT"},
        {"1 DIALOGEX 0,0,10,10\nBEGIN\n  EDITTEXT 5,1,2,3,4,ES_NOSUCH\nEND\n",
         "test.rc:3: expected a style name or number, not the unknown name ES_NOSUCH"},
        {"1 DIALOGEX 0,0,10,10\nBEGIN\n  PUSHBUTTON OK,1,2,3,4,5\nEND\n", "test.rc:3: expected the text of the PUSHBUTTON in quotes"},
        {"1 DIALOGEX 0,0,10,10\nBEGIN\nEND\n1 DIALOGEX 0,0,10,10\nBEGIN\nEND\n", "test.rc:4: expected each dialog id once"},
        {"1 DIALOGEX 0,0,10,10\nBEGIN\n  LTEXT \"a\",1,2,3,4,5\n", "test.rc:2: expected END or } to close the DIALOGEX 1"},
    };
    for (const Case& c : cases) {
        try {
            mfc::rc::readResourceScript(c.script, "test.rc");
            ADD_FAILURE() << "read without an error: " << c.script;
        } catch (const mfc::rc::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

} // namespace
