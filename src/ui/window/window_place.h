// The main window's place on the desktop: kept in section WINDOW (Left, Top, Width, Height,
// Maximized) when it closes, and at the start put back only onto a screen that exists, else
// centred on the primary screen; either way the window is made to fit inside the screen's
// available area, at any scale factor.
#pragma once

#include <QRect>

class QWidget;

namespace velkor {

class SettingsStore;

// outer (frame included) moved, and shrunk where it is larger, to lie inside available.
QRect FitInside(const QRect& outer, const QRect& available);

// Before the window is first shown: the stored place and size when they lie on a screen, else
// the window's own size centred on the primary screen; a stored maximised state is taken too.
void RestoreWindowPlace(QWidget& window, SettingsStore& settings);

// Moves and shrinks the window (a normal one, not maximised) into the available area of its
// screen, with the frame it has now.
void FitWindowIntoScreen(QWidget& window);

// When the window closes: its normal place and size (also while maximised) and the state.
void SaveWindowPlace(const QWidget& window, SettingsStore& settings);

} // namespace velkor
