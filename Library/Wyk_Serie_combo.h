#pragma once

#include "UI_Combo.h"

#include <functional>

// The target list of the functions page: the captions of the series tabs as
// they are when it is bound, asked once of the dialog through listNames.
// Its selected index is the index of the target series page.
class Wyk_Serie_combo : public UI_Combo {
public:
    using NameSource = std::function<void(CStringArray& names)>;

    explicit Wyk_Serie_combo(NameSource listNames = {}) : listNames(std::move(listNames)) {}

    NameSource listNames;

protected:
    void PreSubclassWindow() override;
};
