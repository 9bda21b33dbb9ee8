#pragma once

// The kinds of entity of drawing files, one file each, and what they share.

#include "KeptEntity.h"
#include "dxf/EntityKind.h"

class ZcDbHatch;
class ZcDbPolyline;

#include <vector>

namespace dxf {

// Adds a kind to those the look-ups by class and by record type take: each
// kind's file registers its kind as the program starts.
class KindRegistration {
public:
    explicit KindRegistration(const EntityKind& kind);
};

class KindReading;
// An attribute's text (the groups of an ATTRIB record) as the drawing's
// text styles make it.
SingleLineText attributeText(const std::vector<KeptEntity::Group>& groups, ZcDbDatabase* db);
// The text an attribute definition shows outside a block: its tag.
SingleLineText attributeDefinitionTag(const std::vector<KeptEntity::Group>& groups, ZcDbDatabase* db);
// A hatch from its record (with its loops in the reading); `curved` set
// when a boundary has elliptic or spline edges, which the loops then hold
// as points along them.
ZcDbEntity* readHatchRecord(KindReading& reading, bool& curved);
// A hatch of elliptic or spline edges kept as its record's groups and
// drawn as `picture`, which it takes (with the reading's loops as points).
ZcDbEntity* keptCurvedHatch(KindReading& reading, ZcDbHatch* picture);
// A lightweight polyline that came as an old-style 2D POLYLINE record
// (its extras name the record type) goes back as one: the record's groups
// after the common ones, then (after the extended data) its VERTEX
// records and SEQEND.
void writeOldPolyline(const ZcDbPolyline& pline, KindWriting& w);
void writeOldPolylineVertices(const ZcDbPolyline& pline, KindWriting& w);

} // namespace dxf
