#pragma once

#include "Seria.h"
#include "Wykres_IdArray.h"

// A series of a graph: a series with the lists of the entities drawn for it.
class Wykres_Seria : public Seria {
public:
    Wykres_Seria() = default;
    Wykres_Seria(const Wykres_Seria&) = default;
    Wykres_Seria& operator=(const Wykres_Seria&) = default;
    Wykres_Seria(Wykres_Seria&&) noexcept = default;
    Wykres_Seria& operator=(Wykres_Seria&&) noexcept = default;
    ~Wykres_Seria() override = default;

    // Draws the series' line, point labels and legend. A series of a graph
    // that only holds settings has no drawing to go to and draws nothing;
    // the graph drawing gives this its body.
    virtual void drawSeries();

    // The polyline and point labels drawn for the series.
    Wykres_IdArray entityIds;
    // The legend line and text.
    Wykres_IdArray legendIds;
};
