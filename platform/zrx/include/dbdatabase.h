#pragma once

// A drawing: its objects (each with an id and a handle), its symbol tables
// and its current settings. A new database holds the block table with
// "*Model_Space", the layer "0", the linetypes "ByBlock", "ByLayer" and
// "Continuous", the text style "Standard" and the registered application
// "ZWCAD". Its objects live as long as it does; erasing only marks them.

#include "dbcolor.h"
#include "dbid.h"
#include "zcadstrc.h"
#include "zcdb.h"

#include <memory>

class ZcDbBlockTable;
class ZcDbLayerTable;
class ZcDbLinetypeTable;
class ZcDbTextStyleTable;
class ZcDbRegAppTable;
class ZcDbObject;

class ZcDbDatabase {
public:
    ZcDbDatabase();
    ~ZcDbDatabase();
    ZcDbDatabase(const ZcDbDatabase&) = delete;
    ZcDbDatabase& operator=(const ZcDbDatabase&) = delete;

    Zcad::ErrorStatus getBlockTable(ZcDbBlockTable*& table, ZcDb::OpenMode mode);
    Zcad::ErrorStatus getLayerTable(ZcDbLayerTable*& table, ZcDb::OpenMode mode);
    Zcad::ErrorStatus getLinetypeTable(ZcDbLinetypeTable*& table, ZcDb::OpenMode mode);
    Zcad::ErrorStatus getTextStyleTable(ZcDbTextStyleTable*& table, ZcDb::OpenMode mode);
    Zcad::ErrorStatus getRegAppTable(ZcDbRegAppTable*& table, ZcDb::OpenMode mode);
    ZcDbObjectId blockTableId() const;
    ZcDbObjectId layerTableId() const;
    ZcDbObjectId linetypeTableId() const;
    ZcDbObjectId textStyleTableId() const;
    ZcDbObjectId regAppTableId() const;
    ZcDbObjectId modelSpaceId() const;

    // The id of the object with this handle: eUnknownHandle when there is
    // none (objects are never made up on request: createIfNotFound is
    // accepted and ignored).
    Zcad::ErrorStatus getZcDbObjectId(ZcDbObjectId& id, bool createIfNotFound, const ZcDbHandle& handle) const;
    // The next handle the drawing gives out. Setting it lets a drawing
    // reader give objects the handles of the file; a handle in use is
    // skipped when it comes up. Handles stay below 2^48 (a seed at or
    // beyond it is ignored), so that giving them out never wraps round to
    // 0, the handle of nothing.
    static constexpr std::uint64_t kHandleLimit = std::uint64_t(1) << 48;
    ZcDbHandle handseed() const;
    void setHandseed(const ZcDbHandle& next);

    // Loads the linetype `name` ("*" for all) from a linetype file, looked
    // for as given, then next to the host program. eFileNotFound,
    // eUndefinedLineType (the file does not define the name),
    // eDuplicateRecordName (the drawing has it already), eBadLinetypeFile.
    Zcad::ErrorStatus loadLineTypeFile(const ZTCHAR* name, const ZTCHAR* fileName);

    // Current settings for new entities and the drawing's dimension and
    // text variables (CLAYER, CECOLOR, CELTYPE, CELTSCALE, TEXTSTYLE,
    // TEXTSIZE, DIMASZ, DIMSCALE). Defaults are those of a metric drawing.
    ZcDbObjectId clayer() const;
    Zcad::ErrorStatus setClayer(ZcDbObjectId layerId);
    ZcCmColor cecolor() const;
    Zcad::ErrorStatus setCecolor(const ZcCmColor& color);
    ZcDbObjectId celtype() const;
    Zcad::ErrorStatus setCeltype(ZcDbObjectId linetypeId);
    double celtscale() const;
    Zcad::ErrorStatus setCeltscale(double scale);
    // The drawing's linetype scale (LTSCALE), by which every entity's own
    // linetype scale is multiplied.
    double ltscale() const;
    Zcad::ErrorStatus setLtscale(double scale);
    ZcDbObjectId textstyle() const;
    Zcad::ErrorStatus setTextstyle(ZcDbObjectId styleId);
    double textsize() const;
    Zcad::ErrorStatus setTextsize(double size);
    double dimasz() const;
    Zcad::ErrorStatus setDimasz(double size);
    double dimscale() const;
    Zcad::ErrorStatus setDimscale(double scale);

    ZcDbObjectId byLayerLinetype() const;
    ZcDbObjectId byBlockLinetype() const;
    ZcDbObjectId continuousLinetype() const;

private:
    friend class ZcDbInternals;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
