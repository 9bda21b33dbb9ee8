/*
 * Builds the resource model from preprocessed tokens by recursive descent. The header is run first
 * purely for its defines, then the script is read against the same symbols, one statement at a
 * time. String tables are stored by id, dialogs go to their own reader, and other resources are
 * passed over but noted in the model's skipped list. A syntax error throws ScriptError with a file
 * and line, so the caller gets either a complete model or none.
 */
#include "ScriptReader.h"
#include "ui/CaselessText.h"

#include <cctype>

namespace mfc::rc {

namespace {

std::string describe(const Token& t)
{
    switch (t.kind) {
    case TokenKind::End: return "the end of the script";
    case TokenKind::String: return "the text \"" + t.text + "\"";
    default: return "\"" + t.text + "\"";
    }
}

} // namespace

ScriptReader::ScriptReader(TokenStream& in, const Symbols& symbols, ResourceScript& out)
    : in_(in), symbols_(symbols), out_(out)
{
    // The table's functions capture this, so a copied reader would still call into the original.
    // Keys are in upper case because read() converts the type before its lookup.
    auto block = [this](const Token& n, const Token& t) { skipBlockResource(n, t); };
    auto file = [this](const Token& n, const Token& t) { skipFileResource(n, t); };
    types_["DIALOG"] = types_["DIALOGEX"] = [this](const Token& n, const Token& t) { readDialog(n, t); };
    for (const char* type : {"MENU", "MENUEX", "VERSIONINFO", "ACCELERATORS", "TOOLBAR",
                             "DESIGNINFO", "TEXTINCLUDE", "RCDATA", "DLGINIT", "AFX_DIALOG_LAYOUT", "MESSAGETABLE"})
        types_[type] = block;
    for (const char* type : {"ICON", "BITMAP", "CURSOR", "FONT", "HTML", "PNG", "RT_MANIFEST", "TYPELIB", "REGISTRY"})
        types_[type] = file;
}

void ScriptReader::fail(int line, const std::string& expected) const
{
    throw ScriptError(in_.file(), line, expected);
}

Token ScriptReader::expect(TokenKind kind, const std::string& what)
{
    Token t = in_.next();
    if (t.kind != kind) fail(t.line, what + ", not " + describe(t));
    return t;
}

UINT ScriptReader::readId(const char* what)
{
    // The line is noted before evaluate() consumes the expression, as the look-ahead may then
    // stand on a later line.
    const int line = in_.peek().line;
    long id = evaluate(in_, symbols_);
    if (id < 0 || id > 0xFFFF) fail(line, std::string(what) + " between 0 and 65535, not " + std::to_string(id));
    return static_cast<UINT>(id);
}

void ScriptReader::read()
{
    while (true) {
        Token t = in_.next();
        if (t.kind == TokenKind::End) return;
        // These two statements begin with their keyword and have no resource name before it, so
        // they are tested before a name and type are expected.
        if (t.isName("STRINGTABLE")) {
            readStringTable(t);
            continue;
        }
        if (t.isName("LANGUAGE")) {
            readLanguage();
            continue;
        }
        if (t.kind != TokenKind::Name && t.kind != TokenKind::Number && t.kind != TokenKind::String)
            fail(t.line, "a resource (a name or number, then its type) or STRINGTABLE, not " + describe(t));
        Token type = in_.next();
        if (type.kind != TokenKind::Name && type.kind != TokenKind::Number)
            fail(type.line, "the type of resource " + t.text + " (DIALOGEX, ICON, VERSIONINFO, ...), not " + describe(type));
        auto reader = types_.find(ui::upperCase(type.text));
        if (reader != types_.end()) {
            reader->second(t, type);
        } else if (in_.peek().kind == TokenKind::String && in_.peek().line == type.line) {
            // A user-defined type with its data in a file: "id TYPE "file"".
            skipFileResource(t, type);
        } else {
            skipBlockResource(t, type);
        }
    }
}

void ScriptReader::readLanguage()
{
    // evaluate() would throw on a language name without a #define. Both values are dropped; the
    // calls only move past the expressions, and the first stops at the comma.
    evaluateCondition(in_, symbols_); // the language; names unknown here read as 0
    expect(TokenKind::Punct, "a comma between the language and the sublanguage");
    evaluateCondition(in_, symbols_);
}

void ScriptReader::readStringTable(const Token& keyword)
{
    // Options before the block (DISCARDABLE, LANGUAGE a, b, VERSION n, ...)
    // say nothing the stand-in needs.
    while (!in_.peek().opensBlock()) {
        Token t = in_.next();
        // The end of the script is not among the accepted tokens, so an unopened table fails here
        // instead of looping.
        if (t.kind != TokenKind::Name && t.kind != TokenKind::Number && !t.is(TokenKind::Punct, ","))
            fail(t.line, "BEGIN or { to open the STRINGTABLE of line " + std::to_string(keyword.line) + ", not " + describe(t));
    }
    in_.next();
    while (true) {
        const Token& t = in_.peek();
        if (t.closesBlock()) {
            in_.next();
            return;
        }
        if (t.kind == TokenKind::End) fail(t.line, "END or } to close the STRINGTABLE of line " + std::to_string(keyword.line));
        // t refers to the stream's look-ahead, which readId() overwrites, so the line and the text
        // are copied first.
        const int line = t.line;
        const std::string written = t.text;
        UINT id = readId("a string id");
        if (in_.peek().is(TokenKind::Punct, ",")) in_.next();
        Token text = in_.next();
        if (text.kind != TokenKind::String) fail(text.line, "the text of string " + written + " in quotes, not " + describe(text));
        // stringLines_ lives as long as the reader, so a repeat is found across separate tables
        // too. Ids are compared by value: two names both defined as 101 collide.
        auto [previous, added] = stringLines_.emplace(id, line);
        if (!added)
            fail(line, "each string id once, but " + written + " (" + std::to_string(id) + ") is already on line " +
                           std::to_string(previous->second));
        out_.strings[id] = text.text;
    }
}

void ScriptReader::skipBlockResource(const Token& name, const Token& type)
{
    // The header (position, STYLE, CAPTION "...", FONT ..., VALUE lines of
    // nothing) runs up to the block.
    while (!in_.peek().opensBlock()) {
        Token t = in_.next();
        if (t.kind == TokenKind::End)
            fail(type.line, "BEGIN or { for the " + type.text + " resource " + name.text + " that starts here");
    }
    Token opener = in_.next();
    skipBlock(opener, type.text + " resource " + name.text);
    out_.skipped.push_back(SkippedResource{ui::upperCase(type.text), name.text, name.line});
}

void ScriptReader::skipBlock(const Token& opener, const std::string& what)
{
    // The opener is already consumed, hence 1. For BEGIN BEGIN END END the depth goes 1, 2, 1, 0;
    // braces and words count alike.
    int depth = 1;
    while (depth > 0) {
        Token t = in_.next();
        if (t.kind == TokenKind::End) fail(opener.line, "END or } to close the block of the " + what + " opened here");
        if (t.opensBlock()) ++depth;
        else if (t.closesBlock()) --depth;
    }
}

void ScriptReader::skipFileResource(const Token& name, const Token& type)
{
    // Memory options (PRELOAD, DISCARDABLE, ...) may stand before the file name.
    while (in_.peek().kind == TokenKind::Name) in_.next();
    expect(TokenKind::String, "the file name in quotes of the " + type.text + " resource " + name.text);
    out_.skipped.push_back(SkippedResource{ui::upperCase(type.text), name.text, name.line});
}

ResourceScript readResourceScript(std::string_view script, const std::string& scriptName, std::string_view header,
                                  const std::string& headerName)
{
    ResourceScript out;
    out.name = scriptName;
    Symbols symbols;
    // The names the system headers of a real build give every script.
    addSystemSymbols(symbols);

    Preprocessor headerTokens(header, headerName, symbols);
    // One next() runs the entire header: directives yield no tokens, so the first thing returned
    // is either the end or something that does not belong there.
    if (Token stray = headerTokens.next(); stray.kind != TokenKind::End)
        throw ScriptError(headerName, stray.line, "only #define lines and comments in the header, not " + describe(stray));

    Preprocessor scriptTokens(script, scriptName, symbols);
    ScriptReader(scriptTokens, symbols, out).read();
    // Taken after reading, so it holds the system names and the script's own numeric defines as
    // well as the header's.
    out.symbols = symbols.numbers;
    return out;
}

} // namespace mfc::rc
