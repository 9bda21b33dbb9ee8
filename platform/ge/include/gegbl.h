#pragma once

// Tolerances of geometric comparisons. Two points closer than equalPoint
// are the same point; two unit vectors closer than equalVector the same
// direction.
class ZcGeTol {
public:
    ZcGeTol() = default;
    double equalPoint() const { return equalPoint_; }
    double equalVector() const { return equalVector_; }

private:
    double equalPoint_ = 1e-10;
    double equalVector_ = 1e-12;
};

struct ZcGeContext {
    static ZcGeTol gTol;
};
