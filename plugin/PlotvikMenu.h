#pragma once

#include <windef.h>

// The module's menu in the host: the group "Plotvik_1_0" from the file
// "Plotvik.mnu" in the install folder's "Menu" folder. The older group
// "Viveved1_1" is unloaded together with it but never loaded.
#define PLOTVIK_MENU_GROUP _T("Plotvik_1_0")
#define PLOTVIK_OLD_MENU_GROUP _T("Viveved1_1")
#define PLOTVIK_MENU_FILE _T("\\Plotvik.mnu")

// Loads the menu unless its group is loaded already.
void loadMenu();
// Unloads the older group and the module's group, each only if loaded.
void unloadMenu();
// PlotvikMenu: unloads the menu when its group is loaded, loads it otherwise.
void toggleMenu();
