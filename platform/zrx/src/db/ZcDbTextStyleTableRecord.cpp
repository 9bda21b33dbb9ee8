/*
 * Setters of a text style record that ask for write access first and store a value only after it
 * passes its check.
 */
#include "dbtextstyletable.h"

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setTextSize(double size)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(size >= 0.0)) return Zcad::eInvalidInput;
    textSize_ = size;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setXScale(double factor)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Unlike the text size, a factor of zero is refused.
    if (!(factor > 0.0)) return Zcad::eInvalidInput;
    xScale_ = factor;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setFileName(const ZTCHAR* name)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    fileName_ = name != nullptr ? name : "";
    return Zcad::eOk;
}
