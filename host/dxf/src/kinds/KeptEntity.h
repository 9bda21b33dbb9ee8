#pragma once

// An entity of a kind the drawing does not model, kept as the groups of
// its record (after the common properties the drawing keeps itself), so
// that a drawing saved again writes it back as it came.

#include "dbentity.h"
#include "gept3d.h"
#include "gevec3d.h"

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
    // The records that belong to it and follow it in a file (the VERTEX
    // records and SEQEND of a polyline mesh), without their handles and
    // owners, which the writer gives them.
    struct Follower {
        std::string type;
        std::vector<Group> groups; // without its handle and owner
        std::uint64_t handle = 0;  // of the file; 0 for none
    };
    const std::vector<Follower>& followers() const { return followers_; }
    void setFollowers(std::vector<Follower> followers) { followers_ = std::move(followers); }
    // The extents of the points it holds in the world (groups 10 to 18
    // with their y and z); none for a kind whose points lie in its own
    // plane (a normal other than the world Z axis).
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    // Its groups cannot follow a transformation.
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d&) override { return Zcad::eNotApplicable; }

    // Values of its groups, for the kinds drawn from them: the first real
    // of a code, every real of a code in order, every point whose X has
    // this code (with its Y and Z after it), the normal (210) in the
    // world Z axis when there is none.
    double real(int code, double fallback = 0.0) const;
    // The first value of a code as a whole number within [low, high] (the
    // fallback when there is none or it is no number).
    int integer(int code, int fallback, int low, int high) const;
    std::vector<double> reals(int code) const;
    std::vector<ZcGePoint3d> points(int code) const;
    ZcGeVector3d normal() const;
    const std::string* text(int code) const;
    // A group's value as a finite number.
    static bool number(const std::string& text, double& value);

protected:
    KeptEntity(const KeptEntity& other) = default;

private:

    std::string type_;
    std::vector<Group> groups_;
    std::vector<Follower> followers_;
};

} // namespace dxf
