#pragma once

// The graph drawing works on the real stand-in drawing: each test starts
// from an empty drawing (see LibraryTest) and reads back what was drawn as
// plain snapshots of the entities.

#include "../library/LibraryFixture.h"
#include "PointNear.h"

#include "Punkty.h"
#include "Wykres_IdArray.h"
#include "Wykres_Seria.h"

#include "dbidar.h"

#include <string>
#include <vector>

// What a test checks of one drawn entity.
struct Drawn {
    std::string kind;     // "LINE", "MTEXT", "POLYLINE", "LEADER", ...
    std::string layer;
    int colour = -1;
    std::string linetype; // the linetype's name, "ByLayer" when none is set
    std::vector<ZcGePoint3d> points; // line ends, polyline and leader vertices, text location
    std::string text;     // contents of a text
    int attachment = 0;
    double height = 0.0;
    std::vector<double> tag; // the reals of the "Plotvik" extended data
    bool tagged = false;
};

class DrawingLayerTest : public LibraryTest {
protected:
    static Drawn snapshot(ZcDbObjectId id);
    static std::vector<Drawn> snapshots(const ZcDbObjectIdArray& ids);
    static std::vector<Drawn> snapshots(const Wykres_IdArray& ids);
    // Every entity of model space, in the order they were appended.
    static ZcDbObjectIdArray modelSpaceIds();
    // Model space's entities in drawing order, bottom first.
    static ZcDbObjectIdArray drawOrder();

    static Wykres_Seria series(const char* name, std::vector<Punkt> points, int colour = 1, const char* layer = "0");
    void makeLayer(const char* name, bool frozen = false, bool off = false);
};
