#pragma once

#include "Wykres_Seria.h"

#include <vector>

// The series of a graph, in drawing order, with the size unit handed to them.
class Wykres_ListaSerii {
public:
    Wykres_ListaSerii() = default;
    Wykres_ListaSerii(const Wykres_ListaSerii&) = default;
    Wykres_ListaSerii& operator=(const Wykres_ListaSerii&) = default;
    Wykres_ListaSerii(Wykres_ListaSerii&&) noexcept = default;
    Wykres_ListaSerii& operator=(Wykres_ListaSerii&&) noexcept = default;

    // Appends a copy, or the series itself when the caller gives it up.
    // Returns -1 whatever happens; callers ignore it.
    int add(const Wykres_Seria& series);
    int add(Wykres_Seria&& series);
    // Room for count series without moving those already there.
    void reserve(int count);
    int count() const { return static_cast<int>(items.size()); }
    // A bad index throws std::out_of_range naming it.
    Wykres_Seria& at(int index);
    const Wykres_Seria& at(int index) const;
    void removeAll() { items.clear(); }
    // The series of other, copied; the size unit stays.
    void assignFrom(const Wykres_ListaSerii& other);
    // The series of other, moved here (other keeps none); the size unit stays.
    void assignFrom(Wykres_ListaSerii&& other);

    double getScale() const { return scale; }
    // Stores the size unit here and in every series.
    void setScale(double x);

private:
    std::vector<Wykres_Seria> items;
    double scale = -1.0;
};
