#pragma once

#include "Punkt.h"
#include "Wykres_SettingsField.h"

#include <afxcoll.h>

// The settings of one grid of a graph. The drawing class adds the drawing.
class Wykres_Grid {
public:
    Wykres_Grid() = default;
    // Copies the settings of copySettingsFrom; the direction stays zero.
    Wykres_Grid(const Wykres_Grid& other);
    Wykres_Grid& operator=(const Wykres_Grid&) = delete;
    virtual ~Wykres_Grid() = default;

    bool getDraw() const { return draw; }
    void setDraw(bool value) { draw = value; }
    int getColour() const { return colour; }
    void setColour(int value) { colour = value; }
    CString getLayer() const { return layer; }
    void setLayer(LPCTSTR value) { layer = value; }
    CString getLinetype() const { return linetype; }
    void setLinetype(LPCTSTR value) { linetype = value; }
    double getUnit() const { return unit; }
    void setUnit(double value) { unit = value; }
    Punkt getDirection() const { return direction; }
    void setDirection(const Punkt& value) { direction = value; }
    bool getDrawLabel() const { return drawLabel; }
    void setDrawLabel(bool value) { drawLabel = value; }
    int getPrecision() const { return precision; }
    void setPrecision(int value) { precision = value; }
    double getScale() const { return scale; }
    void setScale(double value) { scale = value; }

    // Copies draw, drawLabel, colour, unit, precision, layer, linetype and
    // scale; the direction and whatever a drawing class adds stay.
    void copySettingsFrom(const Wykres_Grid& other);

    // The grid block of the settings text: seven value lines and "---".
    // The settings of the settings text, in its order, with their leaves
    // in the settings tree.
    static std::span<const Wykres_SettingsField<Wykres_Grid>> settingsFields();
    void writeBlock(CStringArray& lines) const;
    // As Wykres_Os::readBlock, for the grid block.
    void readBlock(const CStringArray& lines, INT_PTR& cursor);

protected:
    bool draw = true;
    int colour = 250;
    CString layer = "0";
    CString linetype = "Continuous";
    double unit = 1.0;
    Punkt direction;
    bool drawLabel = false;
    int precision = 2;
    double scale = -1.0;
};
