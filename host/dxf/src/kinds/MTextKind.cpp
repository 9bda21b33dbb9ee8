// MTEXT: location, height, width, attachment, the contents in chunks (3,
// then 1), style, normal and direction.
#include "Kinds.h"
#include "KindIo.h"

#include "dbmtext.h"
#include "../WriterHelpers.h"
#include "../RecordSpan.h"
#include "KeptEntity.h"

#include <cmath>

namespace dxf {

namespace {

class MTextKind : public KindOf<ZcDbMText> {
public:
    const char* dxfName() const override { return "MTEXT"; }
    ZcDbEntity* read(KindReading& r) const override { return r.reader.mtext(r.record, r.body); }

protected:
    void writeAs(const ZcDbMText& mtext, KindWriting& w) const override
    {
        GroupWriter& out = w.out;
        out.text(100, "AcDbMText");
        out.point(10, mtext.location());
        out.real(40, mtext.textHeight());
        out.real(41, mtext.width());
        out.integer(71, mtext.attachment());
        if (!w.keeps(72)) out.integer(72, 1);
        std::vector<std::string> chunks = mtextChunks(mtext.contentsText());
        for (std::size_t i = 0; i + 1 < chunks.size(); ++i) out.text(3, chunks[i]);
        out.text(1, chunks.back());
        out.text(7, encodeText(writing::recordName(mtext.textStyle(), "Standard")));
        w.normal(mtext.normal());
        if (w.keeps(50)) {
            // Turned by its rotation in the file: the rotation read is
            // written back (after the subclass) while the text keeps it,
            // the model's own once a command turned the text.
            const std::string* read = w.extras->text(50);
            double degrees = 0.0;
            bool same = read != nullptr && KeptEntity::number(*read, degrees) &&
                        std::abs(std::remainder(degrees * reading::kRadians - mtext.rotation(), 2.0 * reading::kPi)) < 1e-12;
            if (!same) out.real(50, mtext.rotation() / reading::kRadians);
        } else {
            ZcGeVector3d direction = mtext.direction();
            out.point(11, {direction.x, direction.y, direction.z});
        }
        if (!w.keeps(73)) out.integer(73, 1);
        if (!w.keeps(44)) out.real(44, 1.0);
    }
    void listAs(const ZcDbMText& text, Listing& out) const override
    {
        out.point("location:", text.location());
        out.number("text height:", text.textHeight());
        out.line("contents: \"" + text.contentsText() + "\"");
    }
    void drawAs(const ZcDbMText& text, Sketch& sketch) const override { sketch.text(text); }
};

} // namespace

const EntityKind& mtextKind()
{
    static const MTextKind kind;
    return kind;
}


} // namespace dxf
