// POINT: a position, drawn as a dot.
#include "Fields.h"
#include "Kinds.h"

#include "dbpoint.h"

namespace dxf {

namespace {

// Describes a point entity by one list of fields, its subclass and its position under group 10,
// which the FieldKind base takes as a template argument; the class adds the record name, listing
// and drawing.
const fields::Fields<ZcDbPoint>& pointFields()
{
    static const fields::Fields<ZcDbPoint> list = {
        fields::subclass<ZcDbPoint>("AcDbPoint"),
        fields::point<ZcDbPoint>(10, &ZcDbPoint::position, &ZcDbPoint::setPosition),
    };
    return list;
}

class PointKind : public fields::FieldKind<ZcDbPoint, pointFields> {
public:
    const char* dxfName() const override { return "POINT"; }

protected:
    void listAs(const ZcDbPoint& point, Listing& out) const override { out.point("at point:", point.position()); }
    void drawAs(const ZcDbPoint& point, Sketch& sketch) const override { sketch.dot(point.position()); }
};

const PointKind pointKind;
// Stays below pointKind: a file's objects are constructed in order.
const KindRegistration pointKindRegistered(pointKind);

} // namespace

} // namespace dxf
