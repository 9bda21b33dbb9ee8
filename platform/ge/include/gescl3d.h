#pragma once

// Scale factors along the three axes.
class ZcGeScale3d {
public:
    // The member defaults of 1.0 make a default-constructed object scale nothing, the same as
    // kIdentity.
    ZcGeScale3d() = default;
    explicit ZcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    ZcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    static const ZcGeScale3d kIdentity;

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};
