#pragma once

#include "UI_Tabs.h"

// The page tab control of the graph dialog: data, settings, functions.
class UIWykres_Tabs : public UI_Tabs {};
