#pragma once

#include "dbentity.h"

#include <string>
#include <vector>

// Multi-line text. Its size is not measured from a font: the stand-in
// estimates it. Formatting codes ({, }, \f..; \H..; \A..; \S and the like)
// are left out, "\P" and a line feed break lines, every remaining character
// is 0.6 * height * the style's width factor wide, and lines follow each
// other at 5/3 * height; a text with a width wraps its words there. The
// box so found is placed by the attachment point at the location and
// turned by the rotation.
class ZcDbMText : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbMText)
    enum AttachmentPoint {
        kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
        kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
        kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9,
        kBaseLeft = 10, kBaseCenter = 11, kBaseRight = 12,
        kBaseAlign = 13, kBottomAlign = 14, kMiddleAlign = 15, kTopAlign = 16,
        kBaseFit = 17, kBottomFit = 18, kMiddleFit = 19, kTopFit = 20,
        kBaseMid = 21, kBottomMid = 22, kMiddleMid = 23, kTopMid = 24,
    };
    static constexpr double kCharWidthFactor = 0.6;
    static constexpr double kLinePitchFactor = 5.0 / 3.0;

    ZcDbMText();
    ZcDbObject* clone() const override { return new ZcDbMText(*this); }

    ZcGePoint3d location() const { return location_; }
    Zcad::ErrorStatus setLocation(const ZcGePoint3d& point);
    ZcGeVector3d normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
    // The text's X direction, in the plane of the normal.
    ZcGeVector3d direction() const { return direction_; }
    Zcad::ErrorStatus setDirection(const ZcGeVector3d& direction);
    // Angle of the direction from the plane's X axis, radians.
    double rotation() const;
    Zcad::ErrorStatus setRotation(double angle);
    double textHeight() const { return height_; }
    // Greater than 0 (eInvalidInput).
    Zcad::ErrorStatus setTextHeight(double height);
    // The reference width for wrapping; 0 means none.
    double width() const { return width_; }
    Zcad::ErrorStatus setWidth(double width);
    AttachmentPoint attachment() const { return attachment_; }
    // The nine points kTopLeft .. kBottomRight; the other codes belong to
    // single-line text and give eInvalidInput, leaving the attachment.
    Zcad::ErrorStatus setAttachment(AttachmentPoint point);
    ZcDbObjectId textStyle() const { return textStyle_; }
    Zcad::ErrorStatus setTextStyle(ZcDbObjectId styleId);

    // The contents with formatting codes, as a new text (zcutDelString).
    ZTCHAR* contents() const;
    Zcad::ErrorStatus setContents(const ZTCHAR* text);
    // The contents without formatting codes, lines joined by line feeds,
    // as a new text.
    ZTCHAR* text() const;
    const std::string& contentsText() const { return contents_; }
    // The contents whole, a null character (a file's ^@) included, which
    // setContents would end at.
    Zcad::ErrorStatus setContentsText(std::string text);

    // Size of the estimated box (see the class comment), of the text's
    // own width, its columns aside.
    double actualHeight() const;
    double actualWidth() const;

    // The columns the text flows down, one beside the next a gutter
    // further: static, as many as the count; dynamic, as many as its lines
    // take. A column is as high as its own height, else the height of all,
    // else (0) unlimited. The file readers note them; the extents cover
    // them (every column as wide as the column width).
    enum ColumnType { kNoColumns = 0, kStaticColumns = 1, kDynamicColumns = 2 };
    struct Columns {
        ColumnType type = kNoColumns;
        int count = 0;
        double width = 0.0;
        double gutter = 0.0;
        double height = 0.0;
        std::vector<double> heights; // of each column, where they differ
    };
    const Columns& columns() const { return columns_; }
    // Finite, not negative, a count of at least 1 for static columns
    // (eInvalidInput otherwise).
    Zcad::ErrorStatus setColumns(const Columns& columns);

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    double widthFactor() const;
    // How many columns the text's lines fill, and the tallest of them.
    int columnsFilled(double& tallest) const;

    ZcGePoint3d location_;
    ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
    ZcGeVector3d direction_ = ZcGeVector3d::kXAxis;
    double height_;
    double width_ = 0.0;
    AttachmentPoint attachment_ = kTopLeft;
    ZcDbObjectId textStyle_;
    std::string contents_;
    Columns columns_;
};
