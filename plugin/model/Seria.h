#pragma once

#include "Punkty.h"

// The host's point types, for toHostPoints only; the model needs no host
// header.
class ZcGePoint3d;
template <class T> class ZcArray;
typedef ZcArray<ZcGePoint3d> ZcGePoint3dArray;

// A named array of points with the colour, layer and draw flag that its
// entities get, and the size unit the graph hands down before drawing.
class Seria {
public:
    Seria() = default;
    Seria(const Seria&) = default;
    Seria& operator=(const Seria&) = default;
    // Moving hands the points over; the source is left without points.
    Seria(Seria&&) noexcept = default;
    Seria& operator=(Seria&&) noexcept = default;
    virtual ~Seria() = default;

    virtual int getColour() const { return colour; }
    void setColour(int value) { colour = value; }
    CString getName() const { return name; }
    void setName(LPCTSTR value) { name = value; }
    CString getLayer() const { return layer; }
    void setLayer(LPCTSTR value) { layer = value; }
    double getScale() const { return scale; }
    void setScale(double value) { scale = value; }
    int getDraw() const { return draw; }
    void setDraw(int value) { draw = value; }

    // Replaces the points by copies of the given ones (which may be the
    // series' own).
    void setPoints(const Punkty& source);
    // Replaces the points by the given ones, which the caller gives up.
    void setPoints(Punkty&& source);
    void appendPointsTo(Punkty& target) const;
    const Punkty& getPoints() const { return points; }
    // The points, moved out: the series is left without points.
    Punkty takePoints();
    BOOL extents(Punkt& min, Punkt& max) const { return points.extents(min, max); }
    // Appends a host point with x, y and z of every point, in order.
    void toHostPoints(ZcGePoint3dArray& list) const;

    // Writes the points as a series text file (see Punkt::toText for a
    // line; a coordinate that four decimals would change keeps all its
    // digits, see writeSeriesText). FALSE when the file cannot be written, with the text naming the
    // file and the system's reason in reason (see UI_File::writeLines).
    BOOL saveToFile(LPCTSTR path, LPCTSTR separator, LPCTSTR decimalMark, CString* reason = nullptr) const;

protected:
    CString name;
    // Every creator sets colour and draw; a bare series is drawn in colour 7
    // (the drawing's foreground) when it is drawn at all.
    int colour = 7;
    CString layer;
    Punkty points;
    double scale = -1.0;
    int draw = 1;
};
