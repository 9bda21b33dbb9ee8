/*
 * Tests derivation by climbing the parent links of class descriptors, where a class counts as
 * derived from itself.
 */
#include "rxobject.h"

bool ZcRxClass::isDerivedFrom(const ZcRxClass* other) const
{
    for (const ZcRxClass* cls = this; cls != nullptr; cls = cls->parent_)
        if (cls == other) return true;
    return false;
}

ZcRxClass* ZcRxObject::desc()
{
    static ZcRxClass cls("ZcRxObject", "", nullptr);
    return &cls;
}
