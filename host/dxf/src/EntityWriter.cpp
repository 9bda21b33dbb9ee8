/*
 * Writes a database entity as the groups of one file record. The write method picks the entity's
 * kind, puts out the properties shared by all entities, then lets the kind add its own groups and
 * its tail. Where the reader kept extras for the entity, a watcher on the output stays set while
 * those groups are written, so that the kept ones can go back among them.
 */
#include "EntityWriter.h"

#include "DxfText.h"
#include "kinds/KindIo.h"
#include "WriterHelpers.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "zcutmem.h"

#include "ui/CaselessText.h"

#include <cmath>
#include <string>

namespace dxf {

using writing::recordName;

namespace {

// Takes ownership of the text: it is copied, then freed, so the caller must not use the pointer
// again. Null gives an empty string.
std::string takeString(ZTCHAR* text)
{
    std::string s = text != nullptr ? text : "";
    zcutDelString(text);
    return s;
}

} // namespace

void EntityWriter::common(const char* type, const ZcDbEntity& e, std::uint64_t handle, std::uint64_t ownerHandle,
                          bool paperSpace, const EntityExtras* extras)
{
    out_.text(0, type);
    out_.handle(5, handle);
    auto reactors = context_.reactors.find(handle);
    if (reactors != context_.reactors.end()) {
        out_.text(102, "{ACAD_REACTORS");
        for (std::uint64_t reactor : reactors->second) out_.handle(330, reactor);
        out_.text(102, "}");
    }
    if (extras != nullptr) {
        // The file's extension dictionary, and its reactors where the
        // drawing names none.
        bool skipping = false;
        // Reactors the drawing names win over the kept ones, so a kept {ACAD_REACTORS list is then
        // dropped whole. The flag is cleared only after the output test, so its closing brace goes
        // with it; other brace lists pass through.
        for (const KeptGroup& g : extras->braces) {
            if (g.code == 102 && g.value.starts_with("{")) skipping = g.value == "{ACAD_REACTORS" && reactors != context_.reactors.end();
            if (!skipping) out_.text(g.code, g.value);
            if (g.code == 102 && g.value == "}") skipping = false;
        }
    }
    out_.handle(330, ownerHandle);
    out_.text(100, "AcDbEntity");
    if (paperSpace) out_.integer(67, 1);
    out_.text(8, encodeText(takeString(e.layer())));
    std::string linetype = takeString(e.linetype());
    // Values equal to the defaults are left out here and below; the reader starts from the same
    // ones, such as colour 256, scale 1.0 and line weight -1.
    if (!ui::sameNoCase(linetype, "ByLayer")) out_.text(6, encodeText(linetype));
    ZcCmColor color = e.color();
    if (!color.isByLayer()) out_.integer(62, color.isByBlock() ? 0 : color.colorIndex());
    if (e.linetypeScale() != 1.0) out_.real(48, e.linetypeScale());
    if (e.visibility() == ZcDb::kInvisible) out_.integer(60, 1);
    if (e.lineWeight() != ZcDb::kLnWtByLayer) out_.integer(370, e.lineWeight());
}

void EntityWriter::xdata(const ZcDbEntity& e, bool skipAcad)
{
    resbuf* list = e.xData(nullptr);
    bool skipping = false;
    for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
        int code = rb->restype;
        if (code == 1001) {
            // The flag holds until the next 1001, so the name and all the values under it are left
            // out together.
            skipping = skipAcad && ui::sameNoCase(rb->resval.rstring, "ACAD");
            if (!skipping) out_.text(1001, encodeText(rb->resval.rstring));
            continue;
        }
        if (skipping) continue;
        if (code == 1000 || code == 1002 || code == 1003 || code == 1005) {
            out_.text(code, encodeText(rb->resval.rstring != nullptr ? rb->resval.rstring : ""));
        } else if (code >= 1010 && code <= 1013) {
            out_.point(code, {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]});
        } else if (code >= 1040 && code <= 1042) {
            out_.real(code, rb->resval.rreal);
        } else if (code == 1070) {
            out_.integer(code, rb->resval.rint);
        } else if (code == 1071) {
            out_.integer(code, rb->resval.rlong);
        }
    }
    // The list belongs to the caller and is released only after its strings have been written.
    zcutRelRb(list);
}

std::string EntityWriter::whyNot(const ZcDbEntity& e)
{
    if (const EntityKind* kind = kindOf(e)) return kind->whyNot(e);
    return entityTypeName(e);
}

// False means no kind handles the entity, and nothing has been written.
bool EntityWriter::write(const ZcDbEntity& entity, std::uint64_t owner, bool paperSpace)
{
    const EntityKind* kind = kindOf(entity);
    if (kind == nullptr) return false;
    const std::uint64_t handle = entity.handle().value();
    const EntityExtras* extras = context_.extras != nullptr ? context_.extras->find(entity.objectId()) : nullptr;
    KindWriting w(out_, *this, handle, extras);
    if (extras == nullptr) {
        common(kind->typeName(entity).c_str(), entity, handle, owner, paperSpace, nullptr);
        kind->write(entity, w);
    } else {
        // Each kept group goes back at the end of its subclass.
        ExtrasWriter placing(out_, extras->groups);
        out_.setWatcher(&placing);
        // A polyline read from an old-style record carries "POLYLINE" here and goes back under
        // that name.
        std::string type = extras->recordType.empty() ? kind->typeName(entity) : extras->recordType;
        common(type.c_str(), entity, handle, owner, paperSpace, extras);
        kind->write(entity, w);
        // The watcher is a local of this block, so the output must let go of it before the block
        // ends.
        out_.setWatcher(nullptr);
        placing.finish();
        for (const KeptGroup& g : extras->embedded)
            out_.text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
    }
    kind->writeTail(entity, w);
    return true;
}

} // namespace dxf
