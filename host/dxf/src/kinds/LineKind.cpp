// LINE: two points.
#include "Fields.h"
#include "Kinds.h"

#include "dbline.h"

namespace dxf {

namespace {

const fields::Fields<ZcDbLine>& lineFields()
{
    // Static because callers get a reference that must outlive the call; built once, on the first
    // call.
    static const fields::Fields<ZcDbLine> list = {
        fields::subclass<ZcDbLine>("AcDbLine"),
        fields::point<ZcDbLine>(10, &ZcDbLine::startPoint, &ZcDbLine::setStartPoint),
        fields::point<ZcDbLine>(11, &ZcDbLine::endPoint, &ZcDbLine::setEndPoint),
    };
    return list;
}

// Declares no reading or writing of its own: those rest on the base, which takes the field list as
// a template argument.
class LineKind : public fields::FieldKind<ZcDbLine, lineFields> {
public:
    const char* dxfName() const override { return "LINE"; }

protected:
    void listAs(const ZcDbLine& line, Listing& out) const override
    {
        out.point("from point:", line.startPoint());
        // Padded to the eleven characters of the label above.
        out.point("to point:  ", line.endPoint());
        listCurveLength(line, out);
    }
    void drawAs(const ZcDbLine& line, Sketch& sketch) const override { sketch.polyline({line.startPoint(), line.endPoint()}, false); }
};

const LineKind lineKind;
// Must stay below the kind it refers to, since objects here are constructed in order of
// definition.
const KindRegistration lineKindRegistered(lineKind);

} // namespace

} // namespace dxf
