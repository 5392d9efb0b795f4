#pragma once

class QWidget;

// Brings a window (the main window, a dialog) onto the screen that holds most of it, the primary
// screen when none does: its whole frame, title bar included, where it fits; a window larger
// than the screen keeps its top left corner, and so its title bar and menu, on it.
//
// Before a window is first shown it has no frame yet; its title bar and borders are then taken
// to be as high and wide as the style's title bar and frame, so that a window placed at start-up
// does not end below the screen's bottom edge by that much.
void KeepWindowOnScreen(QWidget* window);

// A dialog that works beside its parent window (the voicing finder, a song) opens on the window's
// right, or on its left when the screen has no room there, so that the fretboard stays in view.
void PlaceBesideWindow(QWidget* dialog);
