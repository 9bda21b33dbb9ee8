/*
 * Links the "Static" window class to CStatic and adds no methods.
 */
#include "afxwin.h"
#include "../wnd/WindowMaps.h"

namespace {
const mfc::WrapperClass registered("Static", &mfc::makeObject<CStatic>);
}
