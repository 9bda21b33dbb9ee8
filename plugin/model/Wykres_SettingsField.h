#pragma once

#include "Wykres_SettingsBlock.h"
#include "Wykres_SettingsBlockWriter.h"

#include <afxcoll.h>

#include <span>
#include <type_traits>
#include <variant>

// What a setting of an axis or a grid holds, which says how the settings
// text writes and reads it and how the settings tree shows and edits it.
enum class Wykres_FieldKind {
    Flag,      // "+" or "-"; a check leaf
    Colour,    // a colour index, "%d"; a colour button leaf
    Precision, // a number of decimals, "%d"; a combo leaf of the patterns
    Unit,      // a length in data units, "%.4f"; a text leaf
    Layer,     // a layer name; a combo leaf of the drawing's layers
    Linetype,  // a linetype name; a combo leaf of the drawing's linetypes
};

// The getter and the setter of one setting.
template <class Record, class Value, class Argument = Value> struct Wykres_FieldAccess {
    Value (Record::*get)() const;
    void (Record::*set)(Argument);
};

// One setting of an axis (Wykres_Os) or a grid (Wykres_Grid). Each record
// lists its settings once, in the order of its block of the settings text;
// the text and the settings tree both go by that list.
template <class Record> struct Wykres_SettingsField {
    using Flag = Wykres_FieldAccess<Record, bool>;
    using Int = Wykres_FieldAccess<Record, int>;
    using Double = Wykres_FieldAccess<Record, double>;
    using Text = Wykres_FieldAccess<Record, CString, LPCTSTR>;

    LPCTSTR key;           // the settings text's key, "Rysuj:"
    UINT label;            // string id of the leaf's label in the settings tree
    int leaf;              // position of the leaf under its node; -1: not in the tree
    Wykres_FieldKind kind;
    std::variant<Flag, Int, Double, Text> access;
};

// Appends the record's block of the settings text: one value line per
// field and "---".
template <class Record>
void writeSettingsFields(const Record& record, std::span<const Wykres_SettingsField<Record>> fields,
                         CStringArray& lines)
{
    using Field = Wykres_SettingsField<Record>;
    Wykres_SettingsBlockWriter block(lines);
    for (const Field& field : fields) {
        std::visit(
            [&](const auto& a) {
                const auto value = (record.*a.get)();
                if constexpr (std::is_same_v<decltype(value), const bool>) block.writeFlag(field.key, value);
                else if constexpr (std::is_same_v<decltype(value), const int>) block.writeInt(field.key, value);
                else if constexpr (std::is_same_v<decltype(value), const double>) block.writeDouble(field.key, value);
                else block.writeText(field.key, value);
            },
            field.access);
    }
    block.closeBlock();
}

// Reads the record's block at cursor by position (Wykres_SettingsBlock) and
// moves the cursor past its "---" line.
template <class Record>
void readSettingsFields(Record& record, std::span<const Wykres_SettingsField<Record>> fields,
                        const CStringArray& lines, INT_PTR& cursor)
{
    using Field = Wykres_SettingsField<Record>;
    Wykres_SettingsBlock block(lines, cursor);
    for (const Field& field : fields) {
        std::visit(
            [&](const auto& a) {
                auto value = (record.*a.get)();
                if constexpr (std::is_same_v<decltype(value), bool>) block.readFlag(value);
                else if constexpr (std::is_same_v<decltype(value), int>) block.readInt(value);
                else if constexpr (std::is_same_v<decltype(value), double>) block.readDouble(value);
                else block.readText(value);
                (record.*a.set)(value);
            },
            field.access);
    }
    block.skipLine();
}
