#pragma once

// A graph is drawn at its data origin: each vertex holds a data coordinate
// plus the origin's, rounded to a double. Read back, the plain difference
// is seldom the number the data held (11.2 drawn at 100.3 comes back as
// 11.200000000000003), though the vertex is exactly where that number
// put it.

// The data coordinate of a vertex coordinate `stored` of a graph drawn at
// `origin`: the decimal of fewest significant digits d for which d + origin
// is exactly stored (the one nearest the difference when two have as few),
// so that a number drawn comes back as it was written; stored - origin
// when none is found (the difference is not a finite number, or no
// decimal of 17 digits lands on stored).
double dataCoordinate(double stored, double origin);
