#pragma once

// An entity of a kind the drawing does not model, kept as the groups of
// its record (after the common properties the drawing keeps itself), so
// that a drawing saved again writes it back as it came.

#include "dbentity.h"

#include <string>
#include <utility>
#include <vector>

namespace dxf {

class KeptEntity : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptEntity)
    struct Group {
        int code;
        std::string value; // texts in UTF-8
    };

    KeptEntity(std::string type, std::vector<Group> groups) : type_(std::move(type)), groups_(std::move(groups)) {}
    ZcDbObject* clone() const override { return new KeptEntity(*this); }

    const std::string& type() const { return type_; }
    const std::vector<Group>& groups() const { return groups_; }
    // The extents of the points it holds in the world (groups 10 to 18
    // with their y and z); none for a kind whose points lie in its own
    // plane (a normal other than the world Z axis).
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    // Its groups cannot follow a transformation.
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d&) override { return Zcad::eNotApplicable; }

private:
    KeptEntity(const KeptEntity& other) = default;

    std::string type_;
    std::vector<Group> groups_;
};

} // namespace dxf
