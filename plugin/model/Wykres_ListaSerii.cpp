/*
 * Keeps a graph's series by value in a vector and checks each index used to reach them. setScale
 * passes the unit only to the series present at that call. add and assignFrom leave the unit of
 * incoming series alone, so call setScale after them when all must share one.
 */
#include "Wykres_ListaSerii.h"

#include <stdexcept>
#include <string>
#include <utility>

int Wykres_ListaSerii::add(const Wykres_Seria& series)
{
    items.push_back(series);
    return -1;
}

int Wykres_ListaSerii::add(Wykres_Seria&& series)
{
    items.push_back(std::move(series));
    return -1;
}

void Wykres_ListaSerii::reserve(int count)
{
    // A negative count cast to size_t would be huge and make the vector throw.
    if (count > 0) items.reserve(static_cast<std::size_t>(count));
}

void Wykres_ListaSerii::assignFrom(const Wykres_ListaSerii& other)
{
    if (&other == this) return;
    items = other.items;
}

void Wykres_ListaSerii::assignFrom(Wykres_ListaSerii&& other)
{
    if (&other == this) return;
    items = std::move(other.items);
    // A moved-from vector has unspecified contents; clear makes other surely empty.
    other.items.clear();
}

void Wykres_ListaSerii::setScale(double x)
{
    scale = x;
    for (Wykres_Seria& series : items) series.setScale(x);
}

Wykres_Seria& Wykres_ListaSerii::at(int index)
{
    return const_cast<Wykres_Seria&>(static_cast<const Wykres_ListaSerii&>(*this).at(index));
}

const Wykres_Seria& Wykres_ListaSerii::at(int index) const
{
    if (index < 0 || index >= count()) {
        throw std::out_of_range("series index " + std::to_string(index) + " outside the " +
                                std::to_string(count()) + " series of the graph");
    }
    return items[static_cast<std::size_t>(index)];
}
