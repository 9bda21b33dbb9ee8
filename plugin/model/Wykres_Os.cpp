#include "Wykres_Os.h"

#include "Wykres_SettingsBlock.h"
#include "Wykres_SettingsBlockWriter.h"

Wykres_Os::Wykres_Os(int axisIndex) : axisIndex(axisIndex)
{
    switch (axisIndex) {
    case 0: direction.set(1, 0, 0); break;
    case 1: direction.set(0, 1, 0); break;
    case 2: direction.set(0, 0, 1); break;
    default: break;
    }
}

void Wykres_Os::writeBlock(CStringArray& lines) const
{
    Wykres_SettingsBlockWriter block(lines);
    block.writeFlag("Rysuj:", draw);
    block.writeFlag("RysujEtykiete:", drawLabel);
    block.writeInt("Kolor:", colour);
    block.writeText("Warstwa:", layer);
    block.writeInt("DokladnoscOpisu:", precision);
    block.writeDouble("Jednostka:", unit);
    block.closeBlock();
}

void Wykres_Os::readBlock(const CStringArray& lines, INT_PTR& cursor)
{
    Wykres_SettingsBlock block(lines, cursor);
    block.readFlag(draw);
    block.readFlag(drawLabel);
    block.readInt(colour);
    block.readText(layer);
    block.readInt(precision);
    block.readDouble(unit);
    block.skipLine();
}
