#pragma once

// What the editor keeps between prompts: the current user coordinate
// system, the view, the last point given, the restrictions and keywords of
// the next prompt and the text of the last keyword answer.

#include "Keywords.h"

#include "gemat3d.h"
#include "zrx/View.h"

#include <string>

namespace zrx::editor {

struct InitGet {
    int bits = 0;
    KeywordList keywords;
};

class EditorState {
public:
    static EditorState& instance();

    const ZcGeMatrix3d& ucsToWorld() const { return ucsToWorld_; }
    const ZcGeMatrix3d& worldToUcs() const { return worldToUcs_; }
    // The axes must be orthonormal; the caller checks.
    void setUcs(const ZcGeMatrix3d& ucsToWorld);

    ZcGePoint3d toWorld(const ZcGePoint3d& ucsPoint) const { return ucsToWorld_ * ucsPoint; }
    ZcGePoint3d toUcs(const ZcGePoint3d& worldPoint) const { return worldToUcs_ * worldPoint; }

    zrx::View view;
    int regenCount = 0;
    ZcGePoint3d lastPoint; // user coordinates, the base of "@dx,dy" without one
    std::string lastInput; // the keyword (as listed) or arbitrary text last typed

    // zcedInitGet sets it; every prompt takes it and leaves it cleared.
    InitGet takeInitGet();
    void setInitGet(InitGet initGet) { pending_ = std::move(initGet); }

    void reset();

private:
    EditorState() = default;
    ZcGeMatrix3d ucsToWorld_;
    ZcGeMatrix3d worldToUcs_;
    InitGet pending_;
};

} // namespace zrx::editor
