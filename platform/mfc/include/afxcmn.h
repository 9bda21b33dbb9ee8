#pragma once

// The common controls of the class library: report list, tree and tabs.

#include "afxwin.h"
#include "commctrl.h"
#include "wnd/CListCtrl.h"
#include "wnd/CTabCtrl.h"
#include "wnd/CTreeCtrl.h"
