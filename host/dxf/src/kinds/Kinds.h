#pragma once

// The kinds of entity of drawing files, one file each.

#include "KeptEntity.h"
#include "dxf/EntityKind.h"

class ZcDbHatch;
class ZcDbPolyline;

#include <vector>

namespace dxf {

const EntityKind& lineKind();
const EntityKind& pointKind();
const EntityKind& circleKind();
const EntityKind& arcKind();
const EntityKind& ellipseKind();
const EntityKind& lwpolylineKind();
const EntityKind& polylineKind();
const EntityKind& leaderKind();
const EntityKind& mtextKind();
const EntityKind& textKind();
const EntityKind& hatchKind();
const EntityKind& insertKind();
// Kinds kept as their groups and drawn from them (KeptDrawn.h).
const EntityKind& solidKind();
const EntityKind& traceKind();
const EntityKind& faceKind();
const EntityKind& splineKind();
const EntityKind& dimensionKind();
const EntityKind& curvedHatchKind();
const EntityKind& attributeDefinitionKind();
class KindReading;
// An attribute's text (the groups of an ATTRIB record) as the drawing's
// text styles make it.
SingleLineText attributeText(const std::vector<KeptEntity::Group>& groups, ZcDbDatabase* db);
// The text an attribute definition shows outside a block: its tag.
SingleLineText attributeDefinitionTag(const std::vector<KeptEntity::Group>& groups, ZcDbDatabase* db);
// A hatch of elliptic or spline edges kept as its record's groups and
// drawn as `picture`, which it takes (with the reading's loops as points).
ZcDbEntity* keptCurvedHatch(KindReading& reading, ZcDbHatch* picture);
// A lightweight polyline that came as an old-style 2D POLYLINE record
// (its extras name the record type) goes back as one: the record's groups
// after the common ones, then (after the extended data) its VERTEX
// records and SEQEND.
void writeOldPolyline(const ZcDbPolyline& pline, KindWriting& w);
void writeOldPolylineVertices(const ZcDbPolyline& pline, KindWriting& w);
// Entities of kinds the drawing does not model (KeptEntity).
const EntityKind& keptKind();

// Every kind, in the order they are looked up.
const std::vector<const EntityKind*>& allKinds();

} // namespace dxf
