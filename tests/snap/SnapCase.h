#pragma once

// A row of a table of snaps: a cursor, the one mode on, and the point and
// entity the snap gives there.

#include "PointNear.h"

#include "snap/Snap.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

struct SnapCase {
    const char* what;
    double x, y;        // the cursor
    snap::Mode mode;    // the only mode on
    double ex, ey, ez;
    const char* entity; // for an intersection, the one drawn first
};

// Each row snapped with this aperture and no base point, its entity named
// in `ids`.
inline void expectEachSnap(ZcDbDatabase& db, std::span<const SnapCase> cases, double aperture,
                           const std::map<std::string, ZcDbObjectId>& ids)
{
    for (const SnapCase& c : cases) {
        std::optional<snap::Hit> hit = snap::find(db, {c.x, c.y, 0}, aperture, c.mode, std::nullopt);
        ASSERT_TRUE(hit.has_value()) << c.what;
        EXPECT_THAT(hit->point, PointNear(c.ex, c.ey, c.ez, 1e-9)) << c.what;
        EXPECT_EQ(hit->mode, c.mode) << c.what;
        EXPECT_EQ(hit->entity, ids.at(c.entity)) << c.what;
    }
}
