#pragma once

#include <afx.h>

#include "dbmtext.h"

class ZcDbBlockTableRecord;

// One multi-line text entity: made with the library's text height, then
// given its attachment, rotation and font. The wrapper never owns the
// entity. Statuses: 0 success, 16 no entity or a failed append, 20 no
// entity for setFont.
class UIS_MText {
public:
    UIS_MText() = default;
    // Forgets the entity; only one that never joined a drawing (a failed
    // append) is deleted, since nothing else can own it.
    ~UIS_MText();
    UIS_MText(const UIS_MText&) = delete;
    UIS_MText& operator=(const UIS_MText&) = delete;

    void setHeight(double h) { textHeight = h; }
    // textHeight when it is above 0, else defaultTextHeight().
    double height() const;
    // The text style's fixed height when it has one, else "TextSize".
    static double defaultTextHeight();

    // Makes (or reuses) the entity with the drawing's current defaults, the
    // contents, location and height (height when above 0, else height()),
    // appends it to owner (model space when none) and closes it.
    int create(LPCTSTR contents, const ZcGePoint3d& location, ZcDbBlockTableRecord* owner = nullptr, double height = -1.0);
    ZcDbObjectId objectId() const;
    int close();
    int reopen(int mode);
    // Codes of ZcDbMText::AttachmentPoint; the entity is left closed.
    int setAttachment(int code);
    // Radians; the entity is left open for write for the caller to close.
    int setRotation(double angle);
    // Wraps the contents in "{\f<font>;...}"; the entity must be open for
    // write.
    int setFont(LPCTSTR fontName);

    double textHeight = -1.0;
    ZcDbMText* _pMTextEnt = nullptr;
};
