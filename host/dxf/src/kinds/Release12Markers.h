#pragma once

// Release 12 writes records without subclass markers (group 100); later
// releases need them, and readers of those releases find a record's groups
// by them. A kept record of release 12 written into a later release gets
// its kind's markers where its groups of each subclass begin.

#include "KeptEntity.h"

#include <string>
#include <vector>

namespace dxf {

// The markers to write before each group of a kept record of this type
// (one list per group, most of them empty); none at all when the groups
// have markers of their own or the type is not one listed here.
std::vector<std::vector<const char*>> release12Markers(const std::string& type, const std::vector<KeptEntity::Group>& groups);

} // namespace dxf
