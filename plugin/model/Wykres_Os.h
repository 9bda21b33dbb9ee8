#pragma once

#include "Punkt.h"
#include "Wykres_SettingsField.h"

#include <afxcoll.h>

// The settings of one axis of a graph. The drawing class adds the drawing.
class Wykres_Os {
public:
    Wykres_Os() = default;
    // Index 0, 1 or 2 for X, Y or Z; the direction becomes that unit vector
    // (any other index leaves it zero).
    explicit Wykres_Os(int axisIndex);
    Wykres_Os(const Wykres_Os&) = default;
    Wykres_Os& operator=(const Wykres_Os&) = default;
    virtual ~Wykres_Os() = default;

    bool getDraw() const { return draw; }
    void setDraw(bool value) { draw = value; }
    bool getDrawLabel() const { return drawLabel; }
    void setDrawLabel(bool value) { drawLabel = value; }
    int getColour() const { return colour; }
    void setColour(int value) { colour = value; }
    double getUnit() const { return unit; }
    void setUnit(double value) { unit = value; }
    CString getLayer() const { return layer; }
    void setLayer(LPCTSTR value) { layer = value; }
    int getAxisIndex() const { return axisIndex; }
    void setAxisIndex(int value) { axisIndex = value; }
    Punkt getDirection() const { return direction; }
    void setDirection(const Punkt& value) { direction = value; }
    int getPrecision() const { return precision; }
    void setPrecision(int value) { precision = value; }
    double getScale() const { return scale; }
    void setScale(double value) { scale = value; }

    // The axis block of the settings text: six value lines and "---".
    // The settings of the settings text, in its order, with their leaves
    // in the settings tree.
    static std::span<const Wykres_SettingsField<Wykres_Os>> settingsFields();
    void writeBlock(CStringArray& lines) const;
    // Reads the block at cursor by position (keys are not compared) and
    // moves the cursor past its "---" line. A missing line is the
    // framework's invalid-argument error.
    void readBlock(const CStringArray& lines, INT_PTR& cursor);

protected:
    bool draw = true;
    bool drawLabel = true;
    int colour = 2;
    double unit = 1.0;
    CString layer = "0";
    int axisIndex = 0;
    Punkt direction;
    int precision = 0;
    double scale = -1.0;
};
