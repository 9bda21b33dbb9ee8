#pragma once

// A kind's groups declared once: each field names the group codes it holds
// and the property of the entity it fills, with its default, and reading
// and writing both follow the list in order (a subclass marker is written
// where it stands and needs nothing on reading). The codes of the fields
// are the groups the model holds; every other group of the kind's record
// is kept and written back in its place (EntityExtras).

#include "KindIo.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

namespace dxf::fields {

template <class E>
struct Field {
    // The group codes the field reads into the model.
    std::vector<int> codes;
    std::function<void(E&, const reading::Span&, KindReading&)> read;
    std::function<void(const E&, KindWriting&)> write;
};

template <class E>
using Fields = std::vector<Field<E>>;

template <class E>
Field<E> subclass(const char* marker)
{
    return {{}, [](E&, const reading::Span&, KindReading&) {}, [marker](const E&, KindWriting& w) { w.out.text(100, marker); }};
}

// A point in the world (x under `code`, y and z under code + 10, + 20).
template <class E, class Get, class Set>
Field<E> point(int code, Get get, Set set)
{
    return {{code, code + 10, code + 20},
            [=](E& e, const reading::Span& s, KindReading&) {
                if (s.has(code)) (e.*set)(s.point(code));
            },
            [=](const E& e, KindWriting& w) { w.out.point(code, (e.*get)()); }};
}

// A point in the object coordinate system of the entity's normal (210).
template <class E, class Get, class Set>
Field<E> ocsPoint(int code, Get get, Set set)
{
    return {{code, code + 10, code + 20},
            [=](E& e, const reading::Span& s, KindReading&) {
                Ocs ocs(s.vector(210, ZcGeVector3d::kZAxis));
                (e.*set)(ocs.toWorld(s.point(code)));
            },
            [=](const E& e, KindWriting& w) { w.out.point(code, Ocs(e.normal()).toOcs((e.*get)())); }};
}

// A vector written as a point.
template <class E, class Get, class Set>
Field<E> vector(int code, Get get, Set set)
{
    return {{code, code + 10, code + 20},
            [=](E& e, const reading::Span& s, KindReading&) {
                if (s.has(code)) (e.*set)(s.vector(code, ZcGeVector3d::kXAxis));
            },
            [=](const E& e, KindWriting& w) {
                ZcGeVector3d v = (e.*get)();
                w.out.point(code, {v.x, v.y, v.z});
            }};
}

// The normal of the entity's plane (210..230), written unless it is the
// world Z axis.
template <class E, class Get, class Set>
Field<E> normal(Get get, Set set)
{
    return {{210, 220, 230},
            [=](E& e, const reading::Span& s, KindReading&) {
                ZcGeVector3d n = s.vector(210, ZcGeVector3d::kZAxis);
                (e.*set)(n.isZeroLength() ? ZcGeVector3d::kZAxis : n.normal());
            },
            [=](const E& e, KindWriting& w) { w.normal((e.*get)()); }};
}

template <class E, class Get, class Set>
Field<E> real(int code, Get get, Set set, double fallback = 0.0)
{
    return {{code}, [=](E& e, const reading::Span& s, KindReading&) { (e.*set)(s.real(code, fallback)); },
            [=](const E& e, KindWriting& w) { w.out.real(code, (e.*get)()); }};
}

// An angle: degrees in the file, radians in the drawing.
template <class E, class Get, class Set>
Field<E> degrees(int code, Get get, Set set)
{
    return {{code}, [=](E& e, const reading::Span& s, KindReading&) { (e.*set)(s.real(code) * reading::kRadians); },
            [=](const E& e, KindWriting& w) { w.out.real(code, (e.*get)() * kDegrees); }};
}

// A group the model does not hold: the file's own is kept and written
// back in its place; an entity without one gets this default.
template <class E>
Field<E> keptOr(int code, long long fallback)
{
    return {{}, [](E&, const reading::Span&, KindReading&) {},
            [=](const E&, KindWriting& w) {
                if (!w.keeps(code)) w.out.integer(code, fallback);
            }};
}

template <class E>
Field<E> keptOrReal(int code, double fallback)
{
    return {{}, [](E&, const reading::Span&, KindReading&) {},
            [=](const E&, KindWriting& w) {
                if (!w.keeps(code)) w.out.real(code, fallback);
            }};
}

template <class E>
Field<E> keptOrText(int code, const char* fallback)
{
    return {{}, [](E&, const reading::Span&, KindReading&) {},
            [=](const E&, KindWriting& w) {
                if (!w.keeps(code)) w.out.text(code, fallback);
            }};
}

template <class E>
void readAll(const Fields<E>& list, E& entity, const reading::Span& s, KindReading& r)
{
    for (const Field<E>& f : list) f.read(entity, s, r);
}

template <class E>
void writeAll(const Fields<E>& list, const E& entity, KindWriting& w)
{
    for (const Field<E>& f : list) f.write(entity, w);
}

// The group codes the fields hold.
template <class E>
std::set<int> held(const Fields<E>& list)
{
    std::set<int> codes;
    for (const Field<E>& f : list) codes.insert(f.codes.begin(), f.codes.end());
    return codes;
}

// A kind whose record is its field table: `E` is its database class,
// `table` gives the fields in the order of the file.
template <class E, const Fields<E>& (*table)()>
class FieldKind : public KindOf<E> {
public:
    ZcDbEntity* read(KindReading& r) const override
    {
        reading::Span s = this->body(r);
        if (!this->readable(s)) return nullptr;
        auto* entity = new E;
        readAll(table(), *entity, s, r);
        return entity;
    }
    const std::set<int>* heldGroups(const Record&, std::size_t) const override
    {
        static const std::set<int> codes = held(table());
        return &codes;
    }

protected:
    // The groups the fields read: the entity's own subclasses.
    virtual reading::Span body(const KindReading& r) const { return r.span(); }
    // Whether the record can be read at all (a circle's radius above 0).
    virtual bool readable(const reading::Span&) const { return true; }
    void writeAs(const E& entity, KindWriting& w) const override { writeAll(table(), entity, w); }
};

} // namespace dxf::fields
