/*
 * Builds, combines and takes apart 4 by 4 transforms that act on column vectors: the upper left 3
 * by 3 block holds rotation and scale, and the last column holds the translation. The static
 * factories fill a temporary through the matching setTo function, and each of those starts from
 * the identity, so nothing of the earlier contents survives. The determinant, inverse and scale
 * queries read only the upper three rows and rely on a bottom row of 0, 0, 0, 1.
 */
#include "gemat3d.h"

#include <algorithm>
#include <cmath>

const ZcGeMatrix3d ZcGeMatrix3d::kIdentity;

ZcGeMatrix3d::ZcGeMatrix3d() { setToIdentity(); }

ZcGeMatrix3d ZcGeMatrix3d::translation(const ZcGeVector3d& v) { return ZcGeMatrix3d().setToTranslation(v); }

ZcGeMatrix3d ZcGeMatrix3d::rotation(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& center)
{
    return ZcGeMatrix3d().setToRotation(angle, axis, center);
}

ZcGeMatrix3d ZcGeMatrix3d::scaling(double factor, const ZcGePoint3d& center)
{
    return ZcGeMatrix3d().setToScaling(factor, center);
}

ZcGeMatrix3d ZcGeMatrix3d::scaling(const ZcGeScale3d& factors, const ZcGePoint3d& center)
{
    return ZcGeMatrix3d().setToScaling(factors, center);
}

ZcGeMatrix3d& ZcGeMatrix3d::setToIdentity()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setToTranslation(const ZcGeVector3d& v)
{
    setToIdentity();
    entry[0][3] = v.x;
    entry[1][3] = v.y;
    entry[2][3] = v.z;
    return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setToRotation(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& center)
{
    setToIdentity();
    ZcGeVector3d u = axis.normal();
    // An axis too short to give a direction leaves the identity, so no rotation takes place and no
    // error is reported.
    if (u.isZeroLength()) return *this;
    double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    // Rodrigues' rotation formula.
    double r[3][3] = {{t * u.x * u.x + c, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y},
                      {t * u.x * u.y + s * u.z, t * u.y * u.y + c, t * u.y * u.z - s * u.x},
                      {t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) entry[i][j] = r[i][j];
    // The translation is center minus the rotated center, which keeps the center fixed. A quarter
    // turn about Z around (1, 0, 0) rotates the center to (0, 1, 0), so the column is (1, -1, 0),
    // and the point (2, 0, 0) goes to (1, 1, 0).
    for (int i = 0; i < 3; ++i)
        entry[i][3] = center[i] - (r[i][0] * center.x + r[i][1] * center.y + r[i][2] * center.z);
    return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setToScaling(double factor, const ZcGePoint3d& center)
{
    return setToScaling(ZcGeScale3d(factor), center);
}

ZcGeMatrix3d& ZcGeMatrix3d::setToScaling(const ZcGeScale3d& f, const ZcGePoint3d& center)
{
    setToIdentity();
    double s[3] = {f.sx, f.sy, f.sz};
    for (int i = 0; i < 3; ++i) {
        entry[i][i] = s[i];
        // Keeps the center in place: with factor 3 and a center coordinate of 2 the translation is
        // -4, and 3 * 2 - 4 is 2 again.
        entry[i][3] = center[i] * (1.0 - s[i]);
    }
    return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setCoordSystem(const ZcGePoint3d& origin, const ZcGeVector3d& xAxis,
                                           const ZcGeVector3d& yAxis, const ZcGeVector3d& zAxis)
{
    // Columns are the axes and the origin: the matrix takes coordinates in
    // the system to world coordinates.
    setToIdentity();
    // The axes are copied as given, neither normalized nor tested for being perpendicular, so
    // their lengths become scale factors.
    const ZcGeVector3d* axes[3] = {&xAxis, &yAxis, &zAxis};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) entry[r][c] = (*axes[c])[r];
    for (int r = 0; r < 3; ++r) entry[r][3] = origin[r];
    return *this;
}

// Reads back the columns that setCoordSystem writes; axes of a scaled matrix come out with their
// scaled lengths.
void ZcGeMatrix3d::getCoordSystem(ZcGePoint3d& origin, ZcGeVector3d& xAxis, ZcGeVector3d& yAxis,
                                  ZcGeVector3d& zAxis) const
{
    origin.set(entry[0][3], entry[1][3], entry[2][3]);
    xAxis.set(entry[0][0], entry[1][0], entry[2][0]);
    yAxis.set(entry[0][1], entry[1][1], entry[2][1]);
    zAxis.set(entry[0][2], entry[1][2], entry[2][2]);
}

// The right operand applies first: (a * b) * p equals a * (b * p). The result is collected in a
// separate matrix, which lets postMultBy assign it over its own left operand.
ZcGeMatrix3d ZcGeMatrix3d::operator*(const ZcGeMatrix3d& right) const
{
    ZcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += entry[r][k] * right.entry[k][c];
            out.entry[r][c] = sum;
        }
    return out;
}

ZcGeMatrix3d& ZcGeMatrix3d::postMultBy(const ZcGeMatrix3d& right)
{
    *this = *this * right;
    return *this;
}

// Expands the 3 by 3 block along its first row, so translation has no effect. It is the signed
// volume factor: scales 2, 3 and 4 give 24, and a mirroring matrix gives a negative value.
double ZcGeMatrix3d::det() const
{
    const auto& e = entry;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

// The determinant grows with the cube of a uniform scale: a factor of 0.01 gives 0.000001, and
// that is the value compared with the tolerance.
bool ZcGeMatrix3d::isSingular(const ZcGeTol& tol) const { return std::fabs(det()) <= tol.equalVector(); }

ZcGeMatrix3d ZcGeMatrix3d::inverse() const
{
    double d = det();
    ZcGeMatrix3d out;
    // A matrix with a vanishing determinant yields the identity, not an error. Callers that must
    // tell the cases apart ask isSingular first; this test uses the global tolerance.
    if (std::fabs(d) <= ZcGeContext::gTol.equalVector()) return out;
    const auto& e = entry;
    // The transposed cofactors divided by the determinant.
    double inv[3][3] = {{(e[1][1] * e[2][2] - e[1][2] * e[2][1]) / d, (e[0][2] * e[2][1] - e[0][1] * e[2][2]) / d,
                         (e[0][1] * e[1][2] - e[0][2] * e[1][1]) / d},
                        {(e[1][2] * e[2][0] - e[1][0] * e[2][2]) / d, (e[0][0] * e[2][2] - e[0][2] * e[2][0]) / d,
                         (e[0][2] * e[1][0] - e[0][0] * e[1][2]) / d},
                        {(e[1][0] * e[2][1] - e[1][1] * e[2][0]) / d, (e[0][1] * e[2][0] - e[0][0] * e[2][1]) / d,
                         (e[0][0] * e[1][1] - e[0][1] * e[1][0]) / d}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) out.entry[r][c] = inv[r][c];
        // Undoes the translation after the linear part is inverted: for a scale of 2 with
        // translation 6, the inverse has scale 0.5 and translation -3.
        out.entry[r][3] = -(inv[r][0] * e[0][3] + inv[r][1] * e[1][3] + inv[r][2] * e[2][3]);
    }
    return out;
}

// Returns the length of the longest column, so scales of 2, 3 and 1 give 3. Lengths are not
// negative, hence mirroring does not show.
double ZcGeMatrix3d::scale() const
{
    double largest = 0.0;
    for (int c = 0; c < 3; ++c) {
        ZcGeVector3d column(entry[0][c], entry[1][c], entry[2][c]);
        largest = std::max(largest, column.length());
    }
    return largest;
}

// Tests for three perpendicular columns of equal length. The sign of the determinant is not looked
// at, so a mirrored matrix passes too.
bool ZcGeMatrix3d::isUniScaledOrtho(const ZcGeTol& tol) const
{
    ZcGeVector3d c[3];
    for (int i = 0; i < 3; ++i) c[i].set(entry[0][i], entry[1][i], entry[2][i]);
    double s = c[0].length();
    if (s <= tol.equalVector()) return false;
    // Squared lengths and dot products both grow with the square of the scale, so the allowance
    // does as well: 4e-9 for a scale of 2.
    double eps = 1e-9 * s * s;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(c[i].lengthSqrd() - s * s) > eps) return false;
        for (int j = i + 1; j < 3; ++j)
            if (std::fabs(c[i].dotProduct(c[j])) > eps) return false;
    }
    return true;
}

ZcGeVector3d ZcGeMatrix3d::translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

// Compares entry by entry, the translation included, all against the vector tolerance.
bool ZcGeMatrix3d::isEqualTo(const ZcGeMatrix3d& other, const ZcGeTol& tol) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(entry[r][c] - other.entry[r][c]) > tol.equalVector()) return false;
    return true;
}
