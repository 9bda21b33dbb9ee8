// The stand-in's view, regeneration count, pick box and reset.

#include "EditorState.h"

#include "zcedview.h"

using namespace zrx::editor;

ZcEdStandInView zcedStandInCurrentView() { return EditorState::instance().view; }

bool zcedStandInSetCurrentView(const ZcEdStandInView& view)
{
    if (!(view.width > 0.0) || !(view.height > 0.0)) return false;
    EditorState::instance().view = view;
    return true;
}

int zcedStandInRegenCount() { return EditorState::instance().regenCount; }

double zcedStandInPickBoxSize() { return EditorState::instance().view.height / 100.0; }

void zcedStandInResetEditor() { EditorState::instance().reset(); }
