#pragma once

// A kind's groups declared once: each field names its group code and the
// property of the entity it fills, and reading and writing both follow the
// list in order (a subclass marker is written where it stands and needs
// nothing on reading).

#include "KindIo.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace dxf::fields {

template <class E>
struct Field {
    std::function<void(E&, const reading::Span&)> read;
    std::function<void(const E&, GroupWriter&)> write;
};

template <class E>
using Fields = std::vector<Field<E>>;

template <class E>
Field<E> subclass(const char* marker)
{
    return {[](E&, const reading::Span&) {}, [marker](const E&, GroupWriter& out) { out.text(100, marker); }};
}

// A point in the world (x under `code`, y and z under code + 10, + 20).
template <class E, class Get, class Set>
Field<E> point(int code, Get get, Set set)
{
    return {[=](E& e, const reading::Span& s) {
                if (s.has(code)) (e.*set)(s.point(code));
            },
            [=](const E& e, GroupWriter& out) { out.point(code, (e.*get)()); }};
}

// A point in the object coordinate system of the entity's normal (210).
template <class E, class Get, class Set>
Field<E> ocsPoint(int code, Get get, Set set)
{
    return {[=](E& e, const reading::Span& s) {
                Ocs ocs(s.vector(210, ZcGeVector3d::kZAxis));
                (e.*set)(ocs.toWorld(s.point(code)));
            },
            [=](const E& e, GroupWriter& out) { out.point(code, Ocs(e.normal()).toOcs((e.*get)())); }};
}

// A vector written as a point.
template <class E, class Get, class Set>
Field<E> vector(int code, Get get, Set set)
{
    return {[=](E& e, const reading::Span& s) {
                if (s.has(code)) (e.*set)(s.vector(code, ZcGeVector3d::kXAxis));
            },
            [=](const E& e, GroupWriter& out) {
                ZcGeVector3d v = (e.*get)();
                out.point(code, {v.x, v.y, v.z});
            }};
}

// The normal of the entity's plane (210..230), written unless it is the
// world Z axis.
template <class E, class Get, class Set>
Field<E> normal(Get get, Set set)
{
    return {[=](E& e, const reading::Span& s) {
                ZcGeVector3d n = s.vector(210, ZcGeVector3d::kZAxis);
                (e.*set)(n.isZeroLength() ? ZcGeVector3d::kZAxis : n.normal());
            },
            [=](const E& e, GroupWriter& out) {
                ZcGeVector3d n = (e.*get)();
                if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) out.point(210, {n.x, n.y, n.z});
            }};
}

template <class E, class Get, class Set>
Field<E> real(int code, Get get, Set set, double fallback = 0.0)
{
    return {[=](E& e, const reading::Span& s) { (e.*set)(s.real(code, fallback)); },
            [=](const E& e, GroupWriter& out) { out.real(code, (e.*get)()); }};
}

// An angle: degrees in the file, radians in the drawing.
template <class E, class Get, class Set>
Field<E> degrees(int code, Get get, Set set)
{
    return {[=](E& e, const reading::Span& s) { (e.*set)(s.real(code) * reading::kRadians); },
            [=](const E& e, GroupWriter& out) { out.real(code, (e.*get)() * kDegrees); }};
}

template <class E>
void readAll(const Fields<E>& list, E& entity, const reading::Span& s)
{
    for (const Field<E>& f : list) f.read(entity, s);
}

template <class E>
void writeAll(const Fields<E>& list, const E& entity, GroupWriter& out)
{
    for (const Field<E>& f : list) f.write(entity, out);
}

} // namespace dxf::fields
