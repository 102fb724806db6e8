// The window's modal waits: its message boxes and the progress window's hold after an error.
// In the program each one is shown and waits for the user. A harness that drives the window
// with nobody at the screen (fuzz targets, tests) installs an answerer instead: it is handed
// each box fully built and names the button pressed, and a hold ends at once after its log
// was handed over. Nothing in the program installs one.
#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QMessageBox;

namespace ModalAnswer {

struct SAnswerer {
    // The button to press; nullptr presses the box's escape button (if it has one).
    std::function<QAbstractButton*(QMessageBox&)> box;
    // The progress log of a hold (plain text, one line per message).
    std::function<void(const QString&)> hold;
};

// An answerer with neither function restores the program's behaviour.
void Install(SAnswerer answerer);
bool Installed();

// box.exec() in the program; with an answerer its button is pressed without showing the box.
// Returns what exec() returns; clickedButton() is set either way.
int Exec(QMessageBox& box);

// True when an answerer took the hold (the log went to it); false: wait for the user.
bool AnswerHold(const QString& strLog);

}  // namespace ModalAnswer
