#include "Wykres_Os.h"

#include "Wykres_SettingsBlock.h"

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
    CString line;
    lines.Add(Wykres_SettingsBlock::flagLine("Rysuj:", draw));
    lines.Add(Wykres_SettingsBlock::flagLine("RysujEtykiete:", drawLabel));
    line.Format("Kolor:%d", colour);
    lines.Add(line);
    line.Format("Warstwa:%s", layer.GetString());
    lines.Add(line);
    line.Format("DokladnoscOpisu:%d", precision);
    lines.Add(line);
    line.Format("Jednostka:%.4f", unit);
    lines.Add(line);
    lines.Add("---");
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
