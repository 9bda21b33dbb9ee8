// DIALOG and DIALOGEX resources: the header (position and size, STYLE,
// EXSTYLE, CAPTION, FONT) and the controls, each in one of the three forms
// of the resource compiler: CONTROL "text", id, "class", style, x, y, cx, cy;
// a text control (PUSHBUTTON "text", id, x, y, cx, cy [, style]); a control
// without text (EDITTEXT id, x, y, cx, cy [, style]).

#include "ScriptReader.h"
#include "ui/CaselessText.h"

#include <map>

namespace mfc::rc {

namespace {

// Given to each control, whichever form it is written in; only a NOT in the script takes the bits
// away.
constexpr DWORD kChildVisible = 0x40000000u | 0x10000000u;
constexpr DWORD kTabStop = 0x00010000u;
constexpr DWORD kGroup = 0x00020000u;
constexpr DWORD kBorder = 0x00800000u;

struct Kind {
    const char* className;
    DWORD style;
    bool hasText;
};

const std::map<std::string, Kind>& kinds()
{
    // CONTROL is missing here because it names its class itself. Keys are upper case to match the
    // word readDialogControl looks up.
    static const std::map<std::string, Kind> all{
        {"LTEXT", {"Static", 0x0 | kGroup, true}},
        {"RTEXT", {"Static", 0x2 | kGroup, true}},
        {"CTEXT", {"Static", 0x1 | kGroup, true}},
        {"PUSHBUTTON", {"Button", 0x0 | kTabStop, true}},
        {"DEFPUSHBUTTON", {"Button", 0x1 | kTabStop, true}},
        {"CHECKBOX", {"Button", 0x2 | kTabStop, true}},
        {"AUTOCHECKBOX", {"Button", 0x3 | kTabStop, true}},
        {"GROUPBOX", {"Button", 0x7, true}},
        {"EDITTEXT", {"Edit", 0x0 | kBorder | kTabStop, false}},
        {"COMBOBOX", {"ComboBox", 0x1 | kTabStop, false}},
        {"LISTBOX", {"ListBox", 0x1 | kBorder, false}},
    };
    return all;
}

} // namespace

// Takes a comma if one is next and reports it. Many callers ignore the answer, which makes the
// comma optional there; others use it to learn that an optional value follows.
bool ScriptReader::comma()
{
    if (!in_.peek().is(TokenKind::Punct, ",")) return false;
    in_.next();
    return true;
}

int ScriptReader::readNumber(const char* what)
{
    // Noted before evaluate consumes tokens, so the message names the line where the value starts.
    const int line = in_.peek().line;
    long value = evaluate(in_, symbols_);
    if (value < -32768 || value > 32767) fail(line, std::string(what) + " between -32768 and 32767, not " + std::to_string(value));
    return static_cast<int>(value);
}

// One operand of a style. A bare name or number is taken as it is, so a | after it is left for
// readStyle; inside parentheses a whole expression is evaluated.
long ScriptReader::readStylePart()
{
    Token t = in_.next();
    if (t.kind == TokenKind::Number) return t.number;
    if (t.kind == TokenKind::Name) {
        auto found = symbols_.numbers.find(t.text);
        if (found == symbols_.numbers.end()) fail(t.line, "a style name or number, not the unknown name " + t.text);
        return found->second;
    }
    if (t.is(TokenKind::Punct, "(")) {
        long value = evaluate(in_, symbols_);
        expect(TokenKind::Punct, ") to close the (");
        return value;
    }
    fail(t.line, "a style name or number, not \"" + t.text + "\"");
}

// Styles are names and numbers joined by |; "NOT name" takes a style away.
DWORD ScriptReader::readStyle(DWORD defaults)
{
    // Works from left to right on the defaults: 0x50000000 with "NOT 0x10000000 | 0x2" goes to
    // 0x40000000 and then to 0x40000002. NOT covers just the part after it.
    DWORD style = defaults;
    do {
        const bool remove = in_.peek().isName("NOT");
        if (remove) in_.next();
        const auto part = static_cast<DWORD>(readStylePart());
        style = remove ? style & ~part : style | part;
    } while (in_.peek().is(TokenKind::Punct, "|") && (in_.next(), true));
    return style;
}

void ScriptReader::readDialog(const Token& name, const Token& type)
{
    DialogTemplate dialog;
    dialog.line = name.line;
    // A numeric name is the id itself; any other is looked up among the symbols, since dialogs are
    // stored by number.
    if (name.kind == TokenKind::Number) dialog.id = static_cast<UINT>(name.number);
    else {
        auto found = symbols_.numbers.find(name.text);
        if (found == symbols_.numbers.end()) fail(name.line, "a dialog id with a number, not the unknown name " + name.text);
        dialog.id = static_cast<UINT>(found->second);
    }
    dialog.x = readNumber("the dialog's x");
    comma();
    dialog.y = readNumber("the dialog's y");
    comma();
    dialog.cx = readNumber("the dialog's width");
    comma();
    dialog.cy = readNumber("the dialog's height");
    if (comma()) readNumber("the dialog's help id");

    // The options may come in any order, and a repeated one replaces the earlier value. The end of
    // the script lands in the last branch, so a missing BEGIN cannot keep the loop running.
    while (!in_.peek().opensBlock()) {
        Token option = in_.next();
        if (option.isName("STYLE")) dialog.style = readStyle(0);
        else if (option.isName("EXSTYLE")) dialog.exStyle = readStyle(0);
        else if (option.isName("CAPTION")) dialog.caption = expect(TokenKind::String, "the caption in quotes").text;
        else if (option.isName("FONT")) {
            dialog.fontSize = readNumber("the font size");
            comma();
            dialog.fontFace = expect(TokenKind::String, "the font name in quotes").text;
            while (comma()) readNumber("a font weight, italic flag or character set");
        } else if (option.isName("LANGUAGE")) {
            readLanguage();
        } else {
            fail(option.line, "STYLE, EXSTYLE, CAPTION, FONT or BEGIN in the " + type.text + " " + name.text +
                                  (option.kind == TokenKind::End ? ", not the end of the script"
                                                                 : ", not \"" + option.text + "\""));
        }
    }
    Token opener = in_.next();
    while (!in_.peek().closesBlock()) {
        Token keyword = in_.next();
        // The end of the script is caught here, to name the opening line rather than the last one.
        if (keyword.kind == TokenKind::End)
            fail(opener.line, "END or } to close the " + type.text + " " + name.text + " opened here");
        readDialogControl(dialog, keyword);
    }
    in_.next();
    // Checked before the store, which would otherwise replace the earlier dialog.
    if (out_.dialogs.count(dialog.id))
        fail(name.line, "each dialog id once, but " + name.text + " is already on line " +
                            std::to_string(out_.dialogs[dialog.id].line));
    // dialog.id can still serve as the key: std::move is only a cast, and the contents move in the
    // assignment itself.
    out_.dialogs[dialog.id] = std::move(dialog);
}

void ScriptReader::readDialogControl(DialogTemplate& dialog, const Token& keyword)
{
    DialogControl control;
    control.line = keyword.line;
    const std::string word = ui::upperCase(keyword.text);
    const bool generic = word == "CONTROL";
    // For CONTROL this is kinds().end(), so kind may be used only where generic is false.
    auto kind = kinds().find(word);
    if (!generic && kind == kinds().end())
        fail(keyword.line, "a control (CONTROL, LTEXT, PUSHBUTTON, DEFPUSHBUTTON, AUTOCHECKBOX, GROUPBOX, EDITTEXT, "
                           "COMBOBOX, ...), not \"" + keyword.text + "\"");
    if (generic || kind->second.hasText) {
        control.text = expect(TokenKind::String, "the text of the " + keyword.text + " in quotes").text;
        comma();
    }
    const int idLine = in_.peek().line;
    long id = evaluate(in_, symbols_);
    // Ids have their own limits, because readNumber would refuse those above 32767. -1 is stored
    // as 65535, the same 16 bits.
    if (id < -1 || id > 0xFFFF) fail(idLine, "a control id between 0 and 65535 (or -1), not " + std::to_string(id));
    control.id = id < 0 ? 0xFFFFu : static_cast<UINT>(id);
    comma();
    if (generic) {
        control.className = expect(TokenKind::String, "the window class of the CONTROL in quotes").text;
        comma();
        control.style = readStyle(kChildVisible);
        comma();
    } else {
        control.className = kind->second.className;
        // An EDITTEXT gets 0x00800000 | 0x00010000 | 0x50000000 = 0x50810000.
        control.style = kind->second.style | kChildVisible;
    }
    control.x = readNumber("the control's x");
    comma();
    control.y = readNumber("the control's y");
    comma();
    control.cx = readNumber("the control's width");
    comma();
    control.cy = readNumber("the control's height");
    // What follows the height differs: CONTROL has had its style already, so only an extended
    // style can come; the other keywords take a style, applied to the base one, and then an
    // extended style.
    if (comma()) {
        if (generic) control.exStyle = readStyle(0);
        else {
            control.style = readStyle(control.style);
            if (comma()) control.exStyle = readStyle(0);
        }
    }
    dialog.controls.push_back(std::move(control));
}

} // namespace mfc::rc
