#pragma once

class QWidget;

// A window brought onto the present screens (FitToScreens): its normal geometry, frame and
// minimum size (its own or its layout's, whichever is larger); a maximised or full-screen window keeps its state and gets the fitted
// rectangle as the geometry it returns to.
void FitWindowToScreens(QWidget& window);
