#pragma once

#include <afxcoll.h>
#include <afxwin.h>

// What an item of a UI_Tree is edited with; the item data of every item
// inserted with insertItem, owned by the tree.
struct UI_TreeItem {
    int comboEditable = 1;
    int isEdit = 0;
    int isCombo = 0;
    int isCheck = 0;
    int isColour = 0;
    int checkValue = 0;
    CWnd* editor = nullptr; // the open editor of the item
    CStringArray comboItems;
};
