#pragma once

#include "TokenStream.h"

#include "mfc/ResourceScript.h"

#include <functional>
#include <map>
#include <string>

namespace mfc::rc {

// Reads the statements of a script into its model. Each resource type has
// its reader in one table; a type this reader does not model yet is passed
// over whole (its block with every nested BEGIN/END, or its file name), so
// that adding a type means adding one entry.
class ScriptReader {
public:
    ScriptReader(TokenStream& in, const Symbols& symbols, ResourceScript& out);
    void read();

private:
    using TypeReader = std::function<void(const Token& name, const Token& type)>;

    [[noreturn]] void fail(int line, const std::string& expected) const;
    Token expect(TokenKind kind, const std::string& what);
    UINT readId(const char* what);

    void readStringTable(const Token& keyword);
    void readLanguage();
    void readDialog(const Token& name, const Token& type);
    void readDialogControl(DialogTemplate& dialog, const Token& keyword);
    DWORD readStyle(DWORD defaults);
    long readStylePart();
    int readNumber(const char* what);
    bool comma();
    void skipBlockResource(const Token& name, const Token& type);
    void skipFileResource(const Token& name, const Token& type);
    void skipBlock(const Token& opener, const std::string& what);

    TokenStream& in_;
    const Symbols& symbols_;
    ResourceScript& out_;
    std::map<std::string, TypeReader> types_;
    std::map<UINT, int> stringLines_;
};

} // namespace mfc::rc
