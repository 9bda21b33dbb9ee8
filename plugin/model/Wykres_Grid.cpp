#include "Wykres_Grid.h"

#include "resource.h"

Wykres_Grid::Wykres_Grid(const Wykres_Grid& other)
{
    copySettingsFrom(other);
}

void Wykres_Grid::copySettingsFrom(const Wykres_Grid& other)
{
    draw = other.draw;
    drawLabel = other.drawLabel;
    colour = other.colour;
    unit = other.unit;
    precision = other.precision;
    layer = other.layer;
    linetype = other.linetype;
    scale = other.scale;
}

std::span<const Wykres_SettingsField<Wykres_Grid>> Wykres_Grid::settingsFields()
{
    using Field = Wykres_SettingsField<Wykres_Grid>;
    using Kind = Wykres_FieldKind;
    // Leaves in the tree: draw, label, unit, linetype, layer, colour; the
    // precision travels only through the settings text.
    static const Field fields[] = {
        {"Rysuj:", IDS_DRAW_GRID_LINES, 0, Kind::Flag, Field::Flag{&Wykres_Grid::getDraw, &Wykres_Grid::setDraw}},
        {"RysujEtykiete:", IDS_DRAW_LABEL, 1, Kind::Flag, Field::Flag{&Wykres_Grid::getDrawLabel, &Wykres_Grid::setDrawLabel}},
        {"Kolor:", IDS_COLOR, 5, Kind::Colour, Field::Int{&Wykres_Grid::getColour, &Wykres_Grid::setColour}},
        {"Warstwa:", IDS_LAYER, 4, Kind::Layer, Field::Text{&Wykres_Grid::getLayer, &Wykres_Grid::setLayer}},
        {"TypLinii:", IDS_LINETYPE, 3, Kind::Linetype, Field::Text{&Wykres_Grid::getLinetype, &Wykres_Grid::setLinetype}},
        {"DokladnoscOpisu:", 0, -1, Kind::Precision, Field::Int{&Wykres_Grid::getPrecision, &Wykres_Grid::setPrecision}},
        {"Jednostka:", IDS_DENSITY_OF_LINES, 2, Kind::Unit, Field::Double{&Wykres_Grid::getUnit, &Wykres_Grid::setUnit}},
    };
    return fields;
}

void Wykres_Grid::writeBlock(CStringArray& lines) const
{
    writeSettingsFields(*this, settingsFields(), lines);
}

void Wykres_Grid::readBlock(const CStringArray& lines, INT_PTR& cursor)
{
    readSettingsFields(*this, settingsFields(), lines, cursor);
}
