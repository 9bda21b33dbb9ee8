#pragma once

#include <afxwin.h>

#include <memory>

class Wyk_calc;

// The function list of the functions page: the eight built-in functions, in
// a fixed order that is also the order of newGenerator's indices. Nothing is
// selected when it is bound.
class Wyk_fcja_combo : public CComboBox {
public:
    static constexpr int functionCount = 8;

    // The generator of the function at that position of the list; null for
    // a position outside the list.
    static std::unique_ptr<Wyk_calc> newGenerator(int index);

protected:
    void PreSubclassWindow() override;
};
