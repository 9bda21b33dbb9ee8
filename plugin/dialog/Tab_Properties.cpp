#include "Tab_Properties.h"

// The settings tree is not built yet: the page keeps the graph's settings
// as they are, so a graph is drawn with the settings it was given.
void Tab_Properties::showGraph(const Wykres&) {}

void Tab_Properties::collectSettings(Wykres&) {}
