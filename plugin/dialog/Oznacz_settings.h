#pragma once

#include <afx.h>

// The point marking options last used, kept for the whole process (never
// saved): the next marking dialog opens with them. Before the first Close
// they are the defaults: no prefix or suffix, start number 1, numbering on,
// one decimal.
struct Oznacz_settings {
    CString prefix;
    CString suffix;
    int startNumber = 1;
    int autoNumber = 1;
    int precisionIndex = 1;
    // The point numbered 2147483647, the largest number, was marked: there
    // is no next number to offer.
    bool numbersUsedUp = false;

    // The one record, made on first use.
    static Oznacz_settings& instance();
};
