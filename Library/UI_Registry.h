#pragma once

#include <afx.h>

// One registry key at a time, with failures reported in message boxes.
// The owner closes the key (closeIfOpen or close) before the wrapper goes:
// the destructor leaves an open key open.
class UI_Registry {
public:
    UI_Registry(HKEY root, REGSAM access, BOOL showErrors);

    // Opens subKey below the root. Fails while another key is open.
    bool open(LPCTSTR subKey);
    // The string value of the open key; empty when no key is open or the
    // value cannot be read (missing, 1024 bytes or longer, access denied).
    CString readString(LPCTSTR valueName);
    bool close();
    void closeIfOpen();

private:
    void reportError(LONG errorCode) const;

    HKEY key;
    HKEY root;
    REGSAM access;
    BYTE showErrors;
};

// Reads a string value of a key below HKEY_LOCAL_MACHINE, with errors shown.
CString readStringValue(LPCTSTR subKey, LPCTSTR valueName);
