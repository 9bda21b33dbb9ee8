#pragma once

#include <afxtempl.h>

// The identifiers of the drawing entities made for a series. The model
// needs no host header, so an identifier is kept in the host's integer form
// of an object id (ZcDbObjectId::asOldId, back with setFromOldId). The array
// grows eight ids at a time.
class Wykres_IdArray : public CArray<LONG_PTR, LONG_PTR> {
public:
    Wykres_IdArray() { SetSize(0, 8); }
    Wykres_IdArray(const Wykres_IdArray& other) : Wykres_IdArray() { Copy(other); }
    Wykres_IdArray& operator=(const Wykres_IdArray& other)
    {
        Copy(other);
        return *this;
    }
    Wykres_IdArray(Wykres_IdArray&& other) noexcept = default;
    Wykres_IdArray& operator=(Wykres_IdArray&& other) noexcept = default;
    ~Wykres_IdArray() override = default;
};
