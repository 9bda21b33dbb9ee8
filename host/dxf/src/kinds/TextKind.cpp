// TEXT: a single line of text at its first point (10), or aligned to its
// second (11), with its height, width factor, oblique angle, rotation,
// alignments, mirror flags and control codes (%%d, %%u, ...). Kept as its
// groups, so that a drawing saved again keeps it as it came; drawn and
// listed from them.
#include "KeptDrawn.h"
#include "Kinds.h"

#include "dbextents.h"
#include "dbmain.h"
#include "dbtextstyletable.h"

#include <algorithm>
#include <cmath>

namespace dxf {

class KeptText : public KeptEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptText)
    using KeptEntity::KeptEntity;
    ZcDbObject* clone() const override { return new KeptText(*this); }

    // `db`: the drawing whose text styles it names (its own when none);
    // an attribute's vertical alignment is group 74.
    SingleLineText shape(ZcDbDatabase* db = nullptr, bool attribute = false) const
    {
        SingleLineText t;
        Ocs ocs(normal());
        std::vector<ZcGePoint3d> first = points(10), second = points(11);
        t.first = ocs.toWorld(first.empty() ? ZcGePoint3d::kOrigin : first.front());
        t.second = second.empty() ? t.first : ocs.toWorld(second.front());
        t.normal = ocs.normal;
        // Seen from above: the rotation of the text's plane turned into the
        // world's, a plane seen from below mirrors it.
        double angle = real(50) * kRadians;
        ZcGeVector3d along = ocs.xAxis * std::cos(angle) + ocs.yAxis * std::sin(angle);
        bool fromBelow = ocs.normal.z < 0.0;
        double styleHeight = 0.0, styleWidth = 1.0;
        styleOf(db != nullptr ? db : database(), styleHeight, styleWidth);
        t.height = real(40, styleHeight);
        if (!(t.height > 0.0)) t.height = styleHeight > 0.0 ? styleHeight : 2.5;
        t.widthFactor = real(41, styleWidth);
        if (!(t.widthFactor > 0.0)) t.widthFactor = 1.0;
        t.rotation = std::atan2(along.y, along.x);
        t.oblique = real(51) * kRadians;
        int flags = integer(71, 0, 0, 255);
        t.backward = ((flags & 2) != 0) != fromBelow;
        t.upsideDown = (flags & 4) != 0;
        t.horizontal = integer(72, 0, 0, 5);
        t.vertical = integer(attribute ? 74 : 73, 0, 0, 3);
        const std::string* characters = text(1);
        t.text = characters != nullptr ? *characters : std::string();
        return t;
    }

    // About where its characters lie: three quarters of its height wide
    // each, from its alignment.
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override
    {
        extents = ZcDbExtents();
        SingleLineText t = shape();
        std::size_t count = 0;
        for (std::size_t i = 0; i < t.text.size(); ++i) {
            if (t.text.compare(i, 2, "%%") == 0 && i + 2 < t.text.size()) i += 2;
            if ((static_cast<unsigned char>(t.text[i]) & 0xC0) != 0x80) ++count;
        }
        double width = 0.75 * t.height * t.widthFactor * static_cast<double>(count);
        ZcGePoint3d start = t.first;
        double angle = t.rotation;
        if (t.horizontal == 3 || t.horizontal == 5) {
            width = t.first.distanceTo(t.second);
            angle = std::atan2(t.second.y - t.first.y, t.second.x - t.first.x);
        } else if (t.horizontal != 0 || t.vertical != 0) {
            double shift = t.horizontal == 1 || t.horizontal == 4 ? width / 2.0 : t.horizontal == 2 ? width : 0.0;
            start = t.second - ZcGeVector3d(std::cos(angle), std::sin(angle), 0.0) * shift;
        }
        double bottom = t.vertical == 2 || t.horizontal == 4 ? -t.height / 2.0 : t.vertical == 3 ? -t.height : 0.0;
        ZcGeVector3d along(std::cos(angle), std::sin(angle), 0.0), up(-std::sin(angle), std::cos(angle), 0.0);
        // Backward and upside-down texts are mirrored about their anchor.
        bool baseAligned = (t.horizontal == 0 && t.vertical == 0) || t.horizontal == 3 || t.horizontal == 5;
        ZcGePoint3d anchor = baseAligned ? t.first : t.second;
        for (double x : {0.0, width})
            for (double y : {bottom, bottom + t.height}) {
                ZcGeVector3d d = start + along * x + up * y - anchor;
                double a = d.dotProduct(along), u = d.dotProduct(up);
                extents.addPoint(anchor + along * (t.backward ? -a : a) + up * (t.upsideDown ? -u : u));
            }
        return Zcad::eOk;
    }

private:
    KeptText(const KeptText&) = default;
    static constexpr double kRadians = 3.14159265358979323846 / 180.0;

    // The height and width factor of its text style (7), where the
    // drawing has it.
    void styleOf(ZcDbDatabase* db, double& height, double& width) const
    {
        const std::string* name = text(7);
        ZcDbTextStyleTable* table = nullptr;
        if (db == nullptr || db->getTextStyleTable(table, ZcDb::kForRead) != Zcad::eOk) return;
        ZcDbObjectId id;
        Zcad::ErrorStatus found = table->getAt(name != nullptr ? name->c_str() : "Standard", id);
        table->close();
        ZcDbTextStyleTableRecord* style = nullptr;
        if (found != Zcad::eOk || zcdbOpenObject(style, id, ZcDb::kForRead) != Zcad::eOk) return;
        height = style->textSize();
        width = style->xScale() > 0.0 ? style->xScale() : 1.0;
        style->close();
    }
};

ZCRX_DEFINE_MEMBERS(KeptText, KeptEntity, "")

namespace {

class TextKind : public KeptDrawnKind<KeptText> {
public:
    const char* dxfName() const override { return "TEXT"; }

protected:
    void listAs(const KeptText& text, Listing& out) const override
    {
        SingleLineText t = text.shape();
        out.point("start point:", t.first);
        out.number("text height:", t.height);
        out.line("contents: \"" + t.text + "\"");
    }
    void drawAs(const KeptText& text, Sketch& sketch) const override { sketch.singleLineText(text.shape()); }
};

} // namespace

SingleLineText attributeText(const std::vector<KeptEntity::Group>& groups, ZcDbDatabase* db)
{
    return KeptText("ATTRIB", groups).shape(db, true);
}

SingleLineText attributeDefinitionTag(const std::vector<KeptEntity::Group>& groups, ZcDbDatabase* db)
{
    std::vector<KeptEntity::Group> shown = groups;
    std::string tag;
    for (const KeptEntity::Group& g : groups)
        if (g.code == 2) tag = g.value;
    bool placed = false;
    for (KeptEntity::Group& g : shown)
        if (g.code == 1 && !placed) g.value = tag, placed = true;
    if (!placed) shown.push_back({1, tag});
    return KeptText("ATTDEF", shown).shape(db, true);
}

namespace {

const TextKind textKind;
const KindRegistration textKindRegistered(textKind);

} // namespace

} // namespace dxf
