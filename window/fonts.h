// The fonts of the window's controls and the installed faces that stand in for theirs.
#pragma once

#include <QFont>

#include "window/layout.h"

namespace fonts {

// Lets the layout's face resolve to an installed Japanese face, tried in
// order; calling it again changes nothing.
void installSubstitutes();

// The layout's face at the given size, weight and slant.
QFont fontFor(const layout::Font& font);

}  // namespace fonts
