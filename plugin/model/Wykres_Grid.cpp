#include "Wykres_Grid.h"

#include "Wykres_SettingsBlock.h"
#include "Wykres_SettingsBlockWriter.h"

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

void Wykres_Grid::writeBlock(CStringArray& lines) const
{
    Wykres_SettingsBlockWriter block(lines);
    block.writeFlag("Rysuj:", draw);
    block.writeFlag("RysujEtykiete:", drawLabel);
    block.writeInt("Kolor:", colour);
    block.writeText("Warstwa:", layer);
    block.writeText("TypLinii:", linetype);
    block.writeInt("DokladnoscOpisu:", precision);
    block.writeDouble("Jednostka:", unit);
    block.closeBlock();
}

void Wykres_Grid::readBlock(const CStringArray& lines, INT_PTR& cursor)
{
    Wykres_SettingsBlock block(lines, cursor);
    block.readFlag(draw);
    block.readFlag(drawLabel);
    block.readInt(colour);
    block.readText(layer);
    block.readText(linetype);
    block.readInt(precision);
    block.readDouble(unit);
    block.skipLine();
}
