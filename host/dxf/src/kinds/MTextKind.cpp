// MTEXT: location, height, width, attachment, the contents in chunks (3,
// then 1), style, normal and direction.
#include "Fields.h"
#include "Kinds.h"

#include "dbmain.h"
#include "dbmtext.h"
#include "../WriterHelpers.h"
#include "KeptEntity.h"

#include <algorithm>
#include <cmath>

namespace dxf {

namespace {

using M = ZcDbMText;

// The contents: the chunks of 250 characters (3) before the last (1).
fields::Field<M> contents()
{
    return {{1, 3},
            [](M& m, const reading::Span& s, KindReading& r) {
                std::string chunks, last;
                for (std::size_t i = s.from; i < s.to; ++i) {
                    if (s.r.groups[i].code == 3) chunks.append(s.r.groups[i].value);
                    else if (s.r.groups[i].code == 1) last.append(s.r.groups[i].value);
                }
                m.setContentsText(r.text(chunks + last));
            },
            [](const M& m, KindWriting& w) {
                std::vector<std::string> chunks = mtextChunks(m.contentsText());
                for (std::size_t i = 0; i + 1 < chunks.size(); ++i) w.out.text(3, chunks[i]);
                w.out.text(1, chunks.back());
            }};
}

// Which way the text runs: a direction (11) or a rotation (50) in the
// plane of its normal, read after the normal.
fields::Field<M> direction()
{
    return {{11, 21, 31, 50},
            [](M& m, const reading::Span& s, KindReading&) {
                if (s.has(11)) m.setDirection(s.vector(11, ZcGeVector3d::kXAxis));
                else m.setRotation(s.real(50) * reading::kRadians);
            },
            [](const M& m, KindWriting& w) {
                if (w.keeps(50)) {
                    // Turned by its rotation in the file: the rotation read is
                    // written back (after the subclass) while the text keeps it,
                    // the model's own once a command turned the text.
                    const std::string* read = w.extras->text(50);
                    double degrees = 0.0;
                    bool same = read != nullptr && KeptEntity::number(*read, degrees) &&
                                std::abs(std::remainder(degrees * reading::kRadians - m.rotation(), 2.0 * reading::kPi)) < 1e-12;
                    if (!same) w.out.real(50, m.rotation() / reading::kRadians);
                } else {
                    ZcGeVector3d d = m.direction();
                    w.out.point(11, {d.x, d.y, d.z});
                }
            }};
}

const fields::Fields<M>& mtextFields()
{
    static const fields::Fields<M> list = {
        fields::subclass<M>("AcDbMText"),
        fields::point<M>(10, &M::location, &M::setLocation),
        // A height of 0 or less is the drawing's text size.
        {{40},
         [](M& m, const reading::Span& s, KindReading& r) {
             double height = s.real(40);
             m.setTextHeight(height > 0.0 ? height : r.reader.database().textsize());
         },
         [](const M& m, KindWriting& w) { w.out.real(40, m.textHeight()); }},
        // The width the text wraps at; 0 for none.
        {{41}, [](M& m, const reading::Span& s, KindReading&) { m.setWidth(std::max(0.0, s.real(41))); },
         [](const M& m, KindWriting& w) { w.out.real(41, m.width()); }},
        // 1 top left ... 9 bottom right; top left for anything else.
        {{71},
         [](M& m, const reading::Span& s, KindReading&) {
             auto attachment = static_cast<int>(s.integer(71, 1));
             m.setAttachment(static_cast<M::AttachmentPoint>(attachment >= 1 && attachment <= 9 ? attachment : 1));
         },
         [](const M& m, KindWriting& w) { w.out.integer(71, m.attachment()); }},
        fields::keptOr<M>(72, 1), // flow direction: left to right
        contents(),
        {{7},
         [](M& m, const reading::Span& s, KindReading& r) {
             m.setTextStyle(r.reader.textStyle(r.text(s.find(7) != nullptr ? s.find(7)->value : "Standard")));
         },
         [](const M& m, KindWriting& w) { w.out.text(7, encodeText(writing::recordName(m.textStyle(), "Standard"))); }},
        {{210, 220, 230}, [](M& m, const reading::Span& s, KindReading&) { m.setNormal(s.vector(210, ZcGeVector3d::kZAxis)); },
         [](const M& m, KindWriting& w) { w.normal(m.normal()); }},
        direction(),
        fields::keptOr<M>(73, 1),        // line spacing style: at least
        fields::keptOrReal<M>(44, 1.0), // line spacing factor
    };
    return list;
}

class MTextKind : public fields::FieldKind<M, mtextFields> {
public:
    const char* dxfName() const override { return "MTEXT"; }
    const std::set<int>* heldGroups(const Record& r, std::size_t xdataStart) const override
    {
        // A text turned by its rotation (50) rather than a direction (11)
        // keeps the rotation as read: under a turned normal another reader
        // takes the two differently.
        static const std::set<int> all = fields::held(mtextFields());
        static const std::set<int> withoutRotation = [] {
            std::set<int> codes = all;
            codes.erase(50);
            return codes;
        }();
        for (std::size_t i = 0; i < xdataStart && r.groups[i].code != 101; ++i)
            if (r.groups[i].code == 11) return &all;
        return &withoutRotation;
    }

protected:
    // Release 2018 follows the text's groups with an embedded object (its
    // columns, after group 101) whose points are not the text's.
    reading::Span body(const KindReading& r) const override
    {
        std::size_t end = r.body;
        while (end < r.record.groups.size() && r.record.groups[end].code != 101 && r.record.groups[end].code != 1001) ++end;
        return {r.record, r.body, end};
    }
    void listAs(const M& text, Listing& out) const override
    {
        out.point("location:", text.location());
        out.number("text height:", text.textHeight());
        out.line("contents: \"" + text.contentsText() + "\"");
    }
    void drawAs(const M& text, Sketch& sketch) const override { sketch.text(text); }
};

const MTextKind mtextKind;
const KindRegistration mtextKindRegistered(mtextKind);

} // namespace

} // namespace dxf
