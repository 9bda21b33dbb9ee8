/*
 * Builds a singly linked chain of result buffers in call order. Each setter appends one node and
 * returns the list itself, so calls can be strung together and finished with release. The list
 * owns its nodes until release hands them to the caller; a list that is dropped before that frees
 * them in its destructor.
 */
#pragma once

// Builds the entity-data groups of one entity kind.

#include "gept3d.h"
#include "zadsdef.h"
#include "zcutmem.h"

namespace zrxdb {

class GroupList {
public:
    GroupList& point(int code, const ZcGePoint3d& p)
    {
        resbuf* rb = add(code);
        rb->resval.rpoint[0] = p.x;
        rb->resval.rpoint[1] = p.y;
        rb->resval.rpoint[2] = p.z;
        return *this;
    }
    GroupList& vector(int code, const ZcGeVector3d& v) { return point(code, ZcGePoint3d(v.x, v.y, v.z)); }
    GroupList& real(int code, double value)
    {
        add(code)->resval.rreal = value;
        return *this;
    }
    GroupList& integer(int code, int value)
    {
        // The value is narrowed to 16 bits, so callers must keep it within -32768 to 32767; count
        // stores a long instead.
        add(code)->resval.rint = static_cast<short>(value);
        return *this;
    }
    GroupList& count(int code, int value)
    {
        add(code)->resval.rlong = value;
        return *this;
    }
    GroupList& text(int code, const char* value)
    {
        add(code)->resval.rstring = zcutNewString(value);
        return *this;
    }
    resbuf* release()
    {
        // Both ends are cleared so that the destructor cannot reach nodes the caller now owns, and
        // a later setter starts a new chain.
        resbuf* out = head_;
        head_ = tail_ = nullptr;
        return out;
    }
    ~GroupList() { zcutRelRb(head_); }

private:
    resbuf* add(int code)
    {
        resbuf* rb = zcutNewRb(code);
        if (tail_ != nullptr) tail_->rbnext = rb; else head_ = rb;
        tail_ = rb;
        return rb;
    }
    resbuf* head_ = nullptr;
    resbuf* tail_ = nullptr;
};

} // namespace zrxdb
