#pragma once

#include "UI_Point.h"

#include "dbidar.h"

class UI_Kolekcja;

// The graph tag: extended data of the application "Plotvik" on the entities
// of a drawn graph, holding the world position of the graph's data origin
// (the point where data (0, 0, 0) lies) as three reals.
inline constexpr const char* kGraphApplication = "Plotvik";

// Registers "Plotvik" and gives every listed entity the tag for origin;
// the status of the last entity.
int tagEntities(UI_Kolekcja& entities, const UI_Point& origin);

// The data origin stored on an entity: the tag's three reals; the origin of
// the current user coordinate system (in world coordinates) when the entity
// has no tag; (0, 0, 0) when it cannot be opened.
UI_Point readOrigin(ZcDbObjectId id);
