// The application-wide look of the game: the style and the font substitutes.
#pragma once

// Call once after the application object exists and before the window is built.
void setUpApplication();
