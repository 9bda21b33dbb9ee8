/*
 * Moves a button by rewriting its window placement, read first so that its show state is kept.
 */
#include "UI_Button.h"

void UI_Button::moveTo(int left, int top, int right, int bottom)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(&placement)) return;
    placement.rcNormalPosition = RECT{left, top, right, bottom};
    SetWindowPlacement(&placement);
    RedrawWindow();
}
