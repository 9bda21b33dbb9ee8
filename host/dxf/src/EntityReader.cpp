#include "EntityReader.h"
#include "ui/CaselessText.h"

#include "RecordSpan.h"
#include "kinds/KeptEntity.h"
#include "kinds/KindIo.h"

#include "DxfText.h"
#include "Ocs.h"
#include "dbents.h"
#include "dblead.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "zadsdef.h"
#include "zcutmem.h"
#include "ui/Utf8.h"

#include <cctype>
#include <cmath>

namespace dxf {

namespace {


// One bit for each group of the common properties that may stand after
// the kind's subclass marker; 0 for every other group.
unsigned commonGroupBit(int code)
{
    // The bits let common() remember in one number what it has read: after a layer and a colour it
    // holds 1 + 4 = 5. Handle and owner (5 and 330) have no bit, so they are not taken after the
    // kind's marker.
    switch (code) {
    case 8: return 1u;
    case 6: return 2u;
    case 62: return 4u;
    case 48: return 8u;
    case 60: return 16u;
    case 67: return 32u;
    case 370: return 64u;
    default: return 0u;
    }
}

} // namespace

using namespace reading;

std::string EntityReader::text(std::string_view value) const { return decodeText(value, codePage_); }

// Besides the properties this gives the two bounds the kind readers work with: body, the index of
// the first subclass marker other than AcDbEntity (0 when there is none), and xdataStart, the
// index of the first 1001 (the group count when there is none).
EntityReader::Common EntityReader::common(const Record& r, std::size_t& body, std::size_t& xdataStart) const
{
    Common c;
    xdataStart = r.groups.size();
    for (std::size_t i = 0; i < r.groups.size(); ++i)
        if (r.groups[i].code == 1001) {
            xdataStart = i;
            break;
        }
    body = 0;
    bool ownerSeen = false, inBraces = false;
    // The common groups belong to the entity's own subclass, but some
    // writers put them after the kind's subclass marker (or write no
    // entity marker at all); there they are taken where the entity's
    // subclass did not give them, up to an embedded object.
    bool kindSeen = false;
    unsigned seen = 0; // the common groups read, one bit each
    for (std::size_t i = 0; i < xdataStart; ++i) {
        const Group& g = r.groups[i];
        if (g.code == 102) {
            // Group 102 opens a list with a value such as {ACAD_REACTORS and closes it with }. The
            // 330 groups inside are handles of other objects, and without this test the first
            // could be taken for the owner.
            inBraces = !g.value.empty() && g.value.front() == '{';
            continue;
        }
        if (inBraces) continue;
        if (g.code == 101) break;
        // Only the first such marker sets the body; later ones, for kinds with several subclasses,
        // lie inside it.
        if (g.code == 100 && g.value != "AcDbEntity" && !kindSeen) {
            body = i;
            kindSeen = true;
        }
        unsigned bit = commonGroupBit(g.code);
        // Ahead of the marker all groups pass and a repeated one replaces the earlier. Behind it a
        // group passes only when it is a common one not read yet, so a 62 there counts if the
        // entity's part had no colour, and a second 62 does not.
        if (kindSeen && (bit == 0 || (seen & bit) != 0)) continue;
        seen |= bit;
        switch (g.code) {
        case 5: {
            bool ok = false;
            c.handle = parseHandle(g.value, ok);
            // An entity whose handle does not fit the drawing's range (or
            // is empty) takes a new one.
            if (!ok && names_.warn)
                names_.warn(g.line + 1, "entity handle \"" + std::string(g.value) + "\" is not " + kHandleRange +
                                            "; the entity is given a new handle");
            // Zero tells append to leave the handle to the database.
            if (!ok) c.handle = 0;
            break;
        }
        case 330:
            // The first 330 outside braces is the owner; later ones must not replace it.
            if (!ownerSeen) {
                bool ok = false;
                c.owner = parseHandle(g.value, ok);
                ownerSeen = true;
            }
            break;
        case 8: c.layer = text(g.value); break;
        case 6: c.linetype = text(g.value); break;
        case 62: c.color = static_cast<int>(g.integer); break;
        case 48: c.linetypeScale = g.real; break;
        case 60: c.invisible = g.integer == 1; break;
        case 67: c.paperSpace = g.integer == 1; break;
        case 370: c.lineWeight = static_cast<int>(g.integer); break;
        default: break;
        }
    }
    if (c.layer.empty()) c.layer = "0";
    // The owner can turn the flag on but never off: an entity without group 67 still goes to paper
    // space when its owner is a paper-space block.
    if (names_.paperSpaceOwner && names_.paperSpaceOwner(c.owner)) c.paperSpace = true;
    return c;
}

// Reading the record is what moves the cursor; without it the caller would meet the same record
// again. The contents of record_ are lost by this.
void EntityReader::skip(const std::string& why)
{
    ++skipped_[why];
    readRecord(in_, record_);
}

void EntityReader::applyProperties(ZcDbEntity* e, const Common& c)
{
    e->setLayer(names_.layer(c.layer));
    ZcDbObjectId linetype = c.linetype.empty() ? ZcDbObjectId::kNull : names_.linetype(c.linetype);
    // No linetype and an unknown one both end as ByLayer.
    e->setLinetype(linetype.isNull() ? db_.byLayerLinetype() : linetype);
    // The sign is dropped and the index held to 256, which is ByLayer: -3 becomes 3 and 300
    // becomes 256.
    int color = std::abs(c.color);
    e->setColorIndex(static_cast<std::uint16_t>(color > 256 ? 256 : color));
    // A scale of zero, below zero or not a number fails the comparison and becomes 1.
    e->setLinetypeScale(c.linetypeScale > 0.0 ? c.linetypeScale : 1.0);
    e->setVisibility(c.invisible ? ZcDb::kInvisible : ZcDb::kVisible);
    e->setLineWeight(reading::lineWeight(c.lineWeight, ZcDb::kLnWtByLayer));
}

resbuf* EntityReader::xdataList(const Record& r, std::size_t xdataStart, bool overridesRead)
{
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    resbuf* lastPoint = nullptr;
    auto push = [&](resbuf* rb) {
        if (tail != nullptr) tail->rbnext = rb;
        else head = rb;
        tail = rb;
    };
    // ACAD's data is kept too (the columns of a multi-line text) but for
    // the dimension-style overrides (DSTYLE and its braces) of a kind that
    // reads and writes them itself (`overridesRead`: a leader's); ACAD's
    // name waits for its first other group.
    bool acad = false, acadNamed = false;
    int overrides = 0; // braces open in DSTYLE's list
    for (std::size_t i = xdataStart; i < r.groups.size(); ++i) {
        const Group& g = r.groups[i];
        int code = g.code;
        if (code == 1001) {
            std::string name = text(g.value);
            acad = ui::upperCase(name) == "ACAD";
            acadNamed = false;
            overrides = 0;
            if (!acad) {
                resbuf* rb = zcutNewRb(1001);
                rb->resval.rstring = zcutNewString(name.c_str());
                push(rb);
            }
            continue;
        }
        if (acad) {
            if (overridesRead && overrides == 0 && code == 1000 && g.value == "DSTYLE" && i + 1 < r.groups.size() &&
                r.groups[i + 1].code == 1002) {
                overrides = -1; // its braces follow
                continue;
            }
            if (overrides != 0) {
                if (code == 1002) overrides = (overrides < 0 ? 0 : overrides) + (g.value == "{" ? 1 : g.value == "}" ? -1 : 0);
                continue;
            }
            if (!acadNamed) {
                resbuf* rb = zcutNewRb(1001);
                rb->resval.rstring = zcutNewString("ACAD");
                push(rb);
                acadNamed = true;
            }
        }
        if (tail == nullptr) continue; // data before any application name
        if (code == 1000 || code == 1002 || code == 1003 || code == 1005) {
            resbuf* rb = zcutNewRb(code);
            rb->resval.rstring = zcutNewString(text(g.value).c_str());
            push(rb);
        } else if (code >= 1010 && code <= 1013) {
            resbuf* rb = zcutNewRb(code);
            rb->resval.rpoint[0] = g.real;
            rb->resval.rpoint[1] = 0.0;
            rb->resval.rpoint[2] = 0.0;
            push(rb);
            lastPoint = rb;
        } else if (code >= 1020 && code <= 1023 && lastPoint != nullptr) {
            lastPoint->resval.rpoint[1] = g.real;
        } else if (code >= 1030 && code <= 1033 && lastPoint != nullptr) {
            lastPoint->resval.rpoint[2] = g.real;
        } else if (code >= 1040 && code <= 1042) {
            resbuf* rb = zcutNewRb(code);
            rb->resval.rreal = g.real;
            push(rb);
        } else if (code == 1070) {
            resbuf* rb = zcutNewRb(code);
            rb->resval.rint = static_cast<short>(g.integer);
            push(rb);
        } else if (code == 1071) {
            resbuf* rb = zcutNewRb(code);
            rb->resval.rlong = static_cast<std::int32_t>(g.integer);
            push(rb);
        }
        // Binary chunks (1004) are not kept by the database.
    }
    return head;
}

bool EntityReader::append(ZcDbObjectId blockId, ZcDbEntity* e, const Common& c, const Record& r, std::size_t xdataStart)
{
    // Names are looked up (and missing layers and applications made)
    // before the entity takes its handle, so that they cannot take it.
    names_.layer(c.layer);
    for (std::size_t i = xdataStart; i < r.groups.size(); ++i)
        if (r.groups[i].code == 1001) {
            std::string name = text(r.groups[i].value);
            names_.ensureApp(name);
        }
    if (c.handle != 0) db_.setHandseed(ZcDbHandle(c.handle));
    ZcDbBlockTableRecord* block = nullptr;
    if (zcdbOpenObject(block, blockId, ZcDb::kForWrite) != Zcad::eOk) {
        delete e;
        return false;
    }
    Zcad::ErrorStatus es = block->appendZcDbEntity(e);
    block->close();
    if (es != Zcad::eOk) {
        delete e;
        return false;
    }
    if (e->handle().value() > highestHandle_) highestHandle_ = e->handle().value();
    applyProperties(e, c);
    if (resbuf* list = xdataList(r, xdataStart, ZcDbLeader::cast(e) != nullptr)) {
        e->setXData(list);
        zcutRelRb(list);
    }
    ++entities_;
    return true;
}

void EntityReader::read(ZcDbObjectId blockId)
{
    std::string type(in_.current().value);
    if (type == "POLYLINE") {
        polyline(blockId);
        return;
    }
    readRecord(in_, record_);
    std::size_t body = 0, xdataStart = 0;
    Common c = common(record_, body, xdataStart);
    if (c.paperSpace) {
        // A layout's entity goes to its layout's block.
        blockId = names_.paperSpace ? names_.paperSpace(c.owner) : ZcDbObjectId::kNull;
        if (blockId.isNull()) {
            ++skipped_["paper-space " + type];
            return;
        }
    }
    const EntityKind* kind = kindReading(type);
    KindReading reading(*this, record_, body, xdataStart, blockId);
    // Records of the entity's own may follow it, up to an SEQEND.
    const char* followerType = kind != nullptr ? kind->followedBy() : nullptr;
    if (followerType != nullptr && (in_.is(0, followerType) || record_.integer(66) == 1))
        reading.followers = followers(followerType);
    ZcDbEntity* e = kind != nullptr ? kind->read(reading) : nullptr;
    if (!reading.followers.empty() && (e == nullptr || KeptEntity::cast(e) != nullptr))
        skipped_[std::string(followerType) + " of an " + type + " the drawing cannot hold"] +=
            static_cast<int>(reading.followers.size()) - 1;
    std::string why = reading.why.empty() ? type : reading.why;
    // Kinds drawn from their groups keep them, extended data included.
    bool kept = e != nullptr && KeptEntity::cast(e) != nullptr, unmodelled = false;
    if (e == nullptr && !reading.damaged) {
        e = keep(type, record_);
        kept = unmodelled = e != nullptr;
    }
    if (e == nullptr) {
        ++skipped_[why];
        return;
    }
    if (!append(blockId, e, c, record_, kept ? record_.groups.size() : xdataStart)) {
        ++skipped_[why];
        return;
    }
    if (unmodelled) ++kept_[type];
    else if (!kept) {
        const std::set<int>* held = kind != nullptr ? kind->heldGroups(record_, xdataStart) : nullptr;
        EntityExtras extras = entityExtras(
            held, record_, xdataStart, [this](std::string_view v) { return text(v); }, kind != nullptr ? kind->keptPointsAfter() : 0);
        // What followed and the entity does not hold (the attributes of a
        // reference in rows and columns) is kept here.
        extras.attributes = std::move(reading.followers);
        extras_.add(e->objectId(), std::move(extras));
    }
    if (!reading.loops.empty() && !setLoops(e, reading.loops, true)) pending_.push_back({e->objectId(), reading.loops});
    e->close();
}

std::vector<KeptEntity::Follower> EntityReader::followers(const char* type)
{
    std::vector<KeptEntity::Follower> out;
    auto take = [&] {
        readRecord(in_, vertex_);
        out.push_back(keptFollower(vertex_));
    };
    while (in_.is(0, type)) take();
    if (in_.is(0, "SEQEND")) take();
    return out;
}

KeptEntity::Follower EntityReader::keptFollower(const Record& r)
{
    KeptEntity::Follower f{std::string(r.type), {}};
    bool ownerSeen = false;
    for (const Group& g : r.groups) {
        if (g.code == 5 && f.handle == 0) {
            bool ok = false;
            f.handle = parseHandle(g.value, ok);
            highestHandle_ = std::max(highestHandle_, f.handle);
            continue;
        }
        if (g.code == 330 && !ownerSeen) {
            ownerSeen = true;
            continue;
        }
        if (!keepable(g)) continue;
        f.groups.push_back({g.code, groupType(g.code) == GroupType::Text ? text(g.value) : std::string(g.value)});
    }
    return f;
}

bool EntityReader::keepable(const Group& g) const
{
    // No reader would read a group beyond the codes of drawing files.
    if (g.code >= 0 && g.code <= kLastGroupCode) return true;
    names_.warn(g.line, "group " + std::to_string(g.code) + " \"" + std::string(g.value) +
                            "\" has no code drawing files hold (0 to 1071); it is left out");
    return false;
}

ZcDbEntity* EntityReader::keep(const std::string& type, const Record& r)
{
    // Records that belong to the entity before them are not entities of
    // their own.
    if (type == "ATTRIB" || type == "VERTEX" || type == "SEQEND" || type.empty()) return nullptr;
    return new KeptEntity(type, keptGroups(type, r));
}

std::vector<KeptEntity::Group> EntityReader::keptGroups(const std::string& type, const Record& r) const
{
    std::vector<KeptEntity::Group> groups;
    // The records that follow an entity of such a kind are not kept with
    // it, so neither is its note that they follow (66).
    const EntityKind* kind = kindReading(type);
    bool followersLeft = kind != nullptr && kind->followedBy() != nullptr;
    bool common = true, ownerSeen = false, inBraces = false;
    for (const Group& g : r.groups) {
        if (common && g.code == 100 && g.value != "AcDbEntity") common = false;
        if (common) {
            // The drawing keeps the common properties itself, and the
            // handles of objects it does not keep (reactors, dictionaries)
            // would point nowhere.
            if (g.code == 102) {
                inBraces = !g.value.empty() && g.value.front() == '{';
                continue;
            }
            if (inBraces) continue;
            bool owner = g.code == 330 && !ownerSeen;
            ownerSeen = ownerSeen || g.code == 330;
            if (owner || g.code == 5 || g.code == 100 || g.code == 8 || g.code == 6 || g.code == 62 || g.code == 48 ||
                g.code == 60 || g.code == 67 || g.code == 370)
                continue;
        }
        if (followersLeft && g.code == 66) continue;
        if (!keepable(g)) continue;
        groups.push_back({g.code, groupType(g.code) == GroupType::Text ? text(g.value) : std::string(g.value)});
    }
    return groups;
}

} // namespace dxf
