#include "Wykres_Grid.h"

#include "Wykres_SettingsBlock.h"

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
    CString line;
    lines.Add(Wykres_SettingsBlock::flagLine("Rysuj:", draw));
    lines.Add(Wykres_SettingsBlock::flagLine("RysujEtykiete:", drawLabel));
    line.Format("Kolor:%d", colour);
    lines.Add(line);
    line.Format("Warstwa:%s", layer.GetString());
    lines.Add(line);
    line.Format("TypLinii:%s", linetype.GetString());
    lines.Add(line);
    line.Format("DokladnoscOpisu:%d", precision);
    lines.Add(line);
    line.Format("Jednostka:%.4f", unit);
    lines.Add(line);
    lines.Add("---");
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
