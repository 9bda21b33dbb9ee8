/*
 * Holds the editor's single shared state, created at the first call of instance(). Both directions
 * of the coordinate system are stored together, and reset() also empties the separate selection
 * sets.
 */
#include "EditorState.h"

#include "SelectionSets.h"

namespace zrx::editor {

EditorState& EditorState::instance()
{
    static EditorState state;
    return state;
}

void EditorState::setUcs(const ZcGeMatrix3d& ucsToWorld)
{
    ucsToWorld_ = ucsToWorld;
    worldToUcs_ = ucsToWorld.inverse();
}

InitGet EditorState::takeInitGet()
{
    InitGet taken = std::move(pending_);
    // Moving from the keywords leaves them unspecified, so a fresh value is assigned to keep old
    // restrictions out of the next prompt.
    pending_ = InitGet{};
    return taken;
}

void EditorState::reset()
{
    setUcs(ZcGeMatrix3d::kIdentity);
    view = zrx::View{{210.0, 148.5}, 420.0, 297.0};
    regenCount = 0;
    lastPoint = ZcGePoint3d::kOrigin;
    lastInput.clear();
    pending_ = InitGet{};
    SelectionSets::instance().clear();
}

} // namespace zrx::editor
