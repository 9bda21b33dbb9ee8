#pragma once

#include <afxtempl.h>

// A growable array of doubles with the two minimum searches the drawing
// code needs. Both need at least one element.
class UI_DoubleArray : public CArray<double, double> {
public:
    UI_DoubleArray() = default;
    ~UI_DoubleArray() override = default;

    double minimum() const;
    // The integer part (toward zero) of smallest magnitude among the
    // elements, sign kept; the first one wins a tie.
    double minimumTruncated() const;
};
