#pragma once

// One matcher for points of every kind the tests meet (ZcGePoint3d,
// UI_Point, Punkt: anything with x, y and z): each coordinate within the
// tolerance of the expected one. A coordinate that is not a number never
// matches.
//
//     EXPECT_THAT(line->startPoint(), PointNear(1, 2, 0)) << "the start";
//     EXPECT_THAT(label->location(), PointNear(expected, 1e-6));

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

class PointNearMatcher {
public:
    using is_gtest_matcher = void;

    PointNearMatcher(double x, double y, double z, double tolerance) : x_(x), y_(y), z_(z), tolerance_(tolerance) {}

    // GoogleTest prints the point itself (PrintTo below), so there is
    // nothing to explain.
    template <class Point> bool MatchAndExplain(const Point& point, std::ostream*) const
    {
        return near(point.x, x_) && near(point.y, y_) && near(point.z, z_);
    }
    void DescribeTo(std::ostream* os) const { *os << "is within " << tolerance_ << " of " << text(x_, y_, z_); }
    void DescribeNegationTo(std::ostream* os) const
    {
        *os << "is not within " << tolerance_ << " of " << text(x_, y_, z_);
    }

    // "(x, y, z)" with 15 significant digits.
    static std::string text(double x, double y, double z)
    {
        std::ostringstream out;
        out.precision(15);
        out << "(" << x << ", " << y << ", " << z << ")";
        return out.str();
    }

private:
    bool near(double actual, double expected) const { return std::fabs(actual - expected) <= tolerance_; }

    double x_, y_, z_, tolerance_;
};

// A point is printed by its coordinates, not as the bytes of its object.
template <class Point>
    requires requires(const Point& p) {
        double(p.x);
        double(p.y);
        double(p.z);
    }
void PrintTo(const Point& point, std::ostream* os)
{
    *os << PointNearMatcher::text(point.x, point.y, point.z);
}

inline PointNearMatcher PointNear(double x, double y, double z, double tolerance = 1e-9)
{
    return PointNearMatcher(x, y, z, tolerance);
}

template <class Point> PointNearMatcher PointNear(const Point& expected, double tolerance = 1e-9)
{
    return PointNearMatcher(expected.x, expected.y, expected.z, tolerance);
}
