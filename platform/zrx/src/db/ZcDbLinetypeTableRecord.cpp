/*
 * Setters and lookups for a linetype's comment, pattern length and dashes. The dash count has to
 * be set before the dash lengths, because setDashLengthAt writes only to entries that exist.
 */
#include "dblinetypetable.h"

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setComments(const ZTCHAR* text)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // A null pointer clears the comment.
    comments_ = text != nullptr ? text : "";
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setPatternLength(double length)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!(length >= 0.0)) return Zcad::eInvalidInput;
    patternLength_ = length;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setNumDashes(int count)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (count < 0 || count > 12) return Zcad::eInvalidInput;
    // Shrinking drops the last dashes; growing keeps the present ones and adds zero lengths.
    dashes_.resize(static_cast<size_t>(count), 0.0);
    return Zcad::eOk;
}

double ZcDbLinetypeTableRecord::dashLengthAt(int index) const
{
    // A bad index reads as 0.0, while the setter reports eInvalidIndex.
    return index >= 0 && index < numDashes() ? dashes_[static_cast<size_t>(index)] : 0.0;
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (index < 0 || index >= numDashes()) return Zcad::eInvalidIndex;
    dashes_[static_cast<size_t>(index)] = length;
    return Zcad::eOk;
}
