#include "UI_DoubleArray.h"

#include <cmath>

double UI_DoubleArray::minimum() const
{
    ASSERT(this->GetCount() > 0);
    // An empty array has no least element; the framework's invalid-argument
    // error says so instead of reading past the end.
    double least = GetAt(0);
    for (INT_PTR i = 1; i < GetCount(); ++i) {
        if (GetAt(i) < least) least = GetAt(i);
    }
    return least;
}

double UI_DoubleArray::minimumTruncated() const
{
    ASSERT(this->GetCount() > 0);
    double best = std::trunc(GetAt(0));
    for (INT_PTR i = 1; i < GetCount(); ++i) {
        double candidate = std::trunc(GetAt(i));
        if (std::fabs(candidate) < std::fabs(best)) best = candidate;
    }
    return best;
}
