#pragma once

#include "Wykres_Grid.h"
#include "Wykres_ListaSerii.h"
#include "Wykres_Os.h"

// A graph: its series, three axes, twelve grids and the size unit.
//
// The twelve grid slots hold six kinds of grid, each as a primary (which the
// settings text and the settings tree address) and a twin in the next slot
// that gets the primary's settings and is drawn in the second plane holding
// its axis: 0/1 additional X, 2/3 additional Y, 4/5 additional Z, 6/7 base X,
// 8/9 base Y, 10/11 base Z.
//
// The settings text: the blocks of axis X, Y, Z, then of the primary grids
// of slots 6, 8, 10, 0, 2, 4; 3 x 7 + 6 x 8 = 69 lines.
class Wykres {
public:
    static constexpr int gridCount = 12;

    // No axes and no grids until init (or a copy of another graph).
    Wykres();
    // Copies the series, the axes and the grid settings, then hands the
    // other's size unit to everything.
    Wykres(const Wykres& other);
    // Copies the series, the axes and the grid settings; the size units
    // stay (they are set again before every drawing).
    Wykres& operator=(const Wykres& other);
    // The same, the series moved from other (which keeps none); the axes
    // and grids are copied all the same.
    Wykres& operator=(Wykres&& other);

    // Creates the three axes and twelve grids with their defaults. A
    // drawing class overrides it to create its own axes and grids, with
    // their directions and planes (see releaseParts, axisX..., grids).
    virtual void init();
    virtual ~Wykres();
    // Stores x as the size unit of the graph, every axis, grid and series.
    virtual void setScale(double x);
    double getScale() const { return scale; }

    Wykres_ListaSerii& getSeries() { return series; }
    const Wykres_ListaSerii& getSeries() const { return series; }
    // Null before init.
    Wykres_Os* getAxisX() const { return axisX; }
    Wykres_Os* getAxisY() const { return axisY; }
    Wykres_Os* getAxisZ() const { return axisZ; }
    // A slot outside 0..11 is the framework's invalid-argument error; null
    // before init.
    Wykres_Grid* getGrid(int slot) const;

    // Appends the 69 lines of the settings text (nothing before init).
    void writeSettings(CStringArray& lines) const;
    // Writes the settings text, each line followed by "\r\n". FALSE when
    // the file cannot be written, with the reason as UI_File::writeLines
    // gives it.
    BOOL saveSettings(LPCTSTR path, CString* reason = nullptr) const;
    // Reads a settings text. A missing file, or a path whose file name has
    // no extension, is left alone. A text shorter than 69 lines stops with
    // the framework's invalid-argument error; what was read until then
    // stays and the twins are not updated.
    void loadSettings(LPCTSTR path);
    // The same reading for lines already in memory (nothing before init).
    void readSettings(const CStringArray& lines);
    // Gives every twin the settings of its primary.
    void copySettingsToTwins();

protected:
    // Deletes the axes and grids (through their virtual destructors).
    void releaseParts();
    bool hasParts() const { return axisX != nullptr; }

    Wykres_ListaSerii series;
    double scale = -1.0;
    Wykres_Os* axisX = nullptr;
    Wykres_Os* axisY = nullptr;
    Wykres_Os* axisZ = nullptr;
    Wykres_Grid* grids[gridCount] = {};

private:
    void copyPartsFrom(const Wykres& other);
};
