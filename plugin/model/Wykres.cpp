#include "Wykres.h"

#include <utility>

#include "UI_File.h"

namespace {

// The primary grid slots in the order of their blocks in the settings text.
constexpr int kSettingsGridOrder[] = {6, 8, 10, 0, 2, 4};

} // namespace

Wykres::Wykres() = default;

Wykres::Wykres(const Wykres& other) : series(other.series)
{
    copyPartsFrom(other);
    setScale(other.scale);
}

Wykres& Wykres::operator=(const Wykres& other)
{
    if (&other == this) return *this;
    series.assignFrom(other.series);
    releaseParts();
    copyPartsFrom(other);
    return *this;
}

Wykres& Wykres::operator=(Wykres&& other)
{
    if (&other == this) return *this;
    series.assignFrom(std::move(other.series));
    releaseParts();
    copyPartsFrom(other);
    return *this;
}

Wykres::~Wykres()
{
    releaseParts();
}

void Wykres::init()
{
    releaseParts();
    axisX = new Wykres_Os(0);
    axisY = new Wykres_Os(1);
    axisZ = new Wykres_Os(2);
    for (Wykres_Grid*& grid : grids) grid = new Wykres_Grid();
}

void Wykres::copyPartsFrom(const Wykres& other)
{
    if (!other.hasParts()) return;
    axisX = new Wykres_Os(*other.axisX);
    axisY = new Wykres_Os(*other.axisY);
    axisZ = new Wykres_Os(*other.axisZ);
    for (int slot = 0; slot < gridCount; ++slot) grids[slot] = new Wykres_Grid(*other.grids[slot]);
}

void Wykres::releaseParts()
{
    delete axisX;
    delete axisY;
    delete axisZ;
    axisX = axisY = axisZ = nullptr;
    for (Wykres_Grid*& grid : grids) {
        delete grid;
        grid = nullptr;
    }
}

void Wykres::setScale(double x)
{
    scale = x;
    if (hasParts()) {
        for (Wykres_Grid* grid : grids) grid->setScale(x);
        axisX->setScale(x);
        axisY->setScale(x);
        axisZ->setScale(x);
    }
    series.setScale(x);
}

Wykres_Grid* Wykres::getGrid(int slot) const
{
    if (slot < 0 || slot >= gridCount) AfxThrowInvalidArgException();
    return grids[slot];
}

void Wykres::writeSettings(CStringArray& lines) const
{
    if (!hasParts()) return;
    axisX->writeBlock(lines);
    axisY->writeBlock(lines);
    axisZ->writeBlock(lines);
    for (int slot : kSettingsGridOrder) grids[slot]->writeBlock(lines);
}

BOOL Wykres::saveSettings(LPCTSTR path, CString* reason) const
{
    CStringArray lines;
    writeSettings(lines);
    return UI_File(path).writeLines(lines, reason);
}

void Wykres::loadSettings(LPCTSTR path)
{
    UI_File file(path);
    if (!hasParts() || !file.exists() || !file.hasExtension()) return;
    CStringArray lines;
    file.readLines(lines);
    readSettings(lines);
}

void Wykres::readSettings(const CStringArray& lines)
{
    if (!hasParts()) return;
    INT_PTR cursor = 0;
    axisX->readBlock(lines, cursor);
    axisY->readBlock(lines, cursor);
    axisZ->readBlock(lines, cursor);
    for (int slot : kSettingsGridOrder) grids[slot]->readBlock(lines, cursor);
    copySettingsToTwins();
}

void Wykres::copySettingsToTwins()
{
    if (!hasParts()) return;
    for (int primary = 0; primary < gridCount; primary += 2) grids[primary + 1]->copySettingsFrom(*grids[primary]);
}
