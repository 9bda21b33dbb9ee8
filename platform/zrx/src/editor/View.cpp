// The stand-in's view, regeneration count, pick box and reset.

#include "EditorState.h"

#include "zrx/View.h"

#include <cmath>

using namespace zrx::editor;

zrx::View zrx::currentView() { return EditorState::instance().view; }

bool zrx::setCurrentView(const zrx::View& view)
{
    if (!(view.width > 0.0) || !(view.height > 0.0)) return false;
    // The view is saved with the drawing, which holds finite numbers only.
    if (!std::isfinite(view.width) || !std::isfinite(view.height) || !std::isfinite(view.center.x) ||
        !std::isfinite(view.center.y))
        return false;
    EditorState::instance().view = view;
    return true;
}

int zrx::regenCount() { return EditorState::instance().regenCount; }

double zrx::pickBoxSize() { return EditorState::instance().view.height / 100.0; }

void zrx::resetEditor() { EditorState::instance().reset(); }
