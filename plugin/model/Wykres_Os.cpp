/*
 * Describes the settings of an axis in one table and uses it to both write and read the axis
 * block. Because both directions walk the same rows, lines are read in the order they were
 * written. Keys are not compared on reading, so moving a row would make existing texts load into
 * the wrong settings.
 */
#include "Wykres_Os.h"

#include "resource.h"

Wykres_Os::Wykres_Os(int axisIndex) : axisIndex(axisIndex)
{
    switch (axisIndex) {
    case 0: direction.set(1, 0, 0); break;
    case 1: direction.set(0, 1, 0); break;
    case 2: direction.set(0, 0, 1); break;
    default: break;
    }
}

// Row order is that of the text, the leaf number that of the tree: "Kolor:" is the third line but
// leaf 3, the fourth, after the layer.
std::span<const Wykres_SettingsField<Wykres_Os>> Wykres_Os::settingsFields()
{
    using Field = Wykres_SettingsField<Wykres_Os>;
    using Kind = Wykres_FieldKind;
    // Leaves in the tree: draw, label, layer, colour, precision, unit.
    static const Field fields[] = {
        {"Rysuj:", IDS_DRAW, 0, Kind::Flag, Field::Flag{&Wykres_Os::getDraw, &Wykres_Os::setDraw}},
        {"RysujEtykiete:", IDS_DRAW_LABEL, 1, Kind::Flag, Field::Flag{&Wykres_Os::getDrawLabel, &Wykres_Os::setDrawLabel}},
        {"Kolor:", IDS_COLOR, 3, Kind::Colour, Field::Int{&Wykres_Os::getColour, &Wykres_Os::setColour}},
        {"Warstwa:", IDS_LAYER, 2, Kind::Layer, Field::Text{&Wykres_Os::getLayer, &Wykres_Os::setLayer}},
        {"DokladnoscOpisu:", IDS_PRECISION, 4, Kind::Precision, Field::Int{&Wykres_Os::getPrecision, &Wykres_Os::setPrecision}},
        {"Jednostka:", IDS_UNIT, 5, Kind::Unit, Field::Double{&Wykres_Os::getUnit, &Wykres_Os::setUnit}},
    };
    return fields;
}

void Wykres_Os::writeBlock(CStringArray& lines) const
{
    writeSettingsFields(*this, settingsFields(), lines);
}

void Wykres_Os::readBlock(const CStringArray& lines, INT_PTR& cursor)
{
    readSettingsFields(*this, settingsFields(), lines, cursor);
}
