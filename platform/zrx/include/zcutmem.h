#pragma once

// Texts that the host hands out as new copies (an entity's layer name, a
// record's name) are freed with zcutDelString, which also clears the
// pointer.

typedef char ZTCHAR;

ZTCHAR* zcutNewString(const ZTCHAR* text);
void zcutDelString(ZTCHAR*& text);
