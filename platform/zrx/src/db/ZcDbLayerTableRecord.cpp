/*
 * Setters for a layer's colour, visibility, linetype and lineweight. Each asks checkWrite first
 * and returns its error unchanged, so a layer not open for write keeps its values.
 */
#include "dblayertable.h"

ZcCmColor ZcDbLayerTableRecord::whiteColor()
{
    ZcCmColor color;
    // Colour index 7 is the standard white.
    color.setColorIndex(7);
    return color;
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setColor(const ZcCmColor& color)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Entities set to ByLayer take their colour from the layer, so the layer itself needs a
    // concrete one; ByBlock is refused as well.
    if (color.isByLayer() || color.isByBlock()) return Zcad::eInvalidInput;
    color_ = color;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setIsFrozen(bool frozen)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    frozen_ = frozen;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setIsOff(bool off)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    off_ = off;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setLinetypeObjectId(ZcDbObjectId id)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    linetypeId_ = id;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setLineWeight(ZcDb::LineWeight weight)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // The weight must be one of the listed values and, as with the colour, not one that refers
    // elsewhere.
    if (!ZcDb::isLineWeight(weight) || weight == ZcDb::kLnWtByLayer || weight == ZcDb::kLnWtByBlock)
        return Zcad::eInvalidInput;
    lineWeight_ = weight;
    return Zcad::eOk;
}
