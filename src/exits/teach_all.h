#pragma once

#include "mainwindow/win_hoofd.h"

// Teaching all exits: for each exit the green side, half a turn, the red side; then the upload.
namespace vek {

// From Start to the end of the upload.
bool teaching(const ProgramState& state);

// Teaching can start only once, only on a connection, since the controller must hear its teach mode,
// and not while one exit is being changed.
void offerTeachStart(WinHoofd& window);

// Enables the run's buttons as far as it has come, on a bridge that stands: each save once its side is
// next, and only while neither a jog, a turn nor the program's move runs; Done between two exits. While
// the program's move runs, of the run's buttons only its emergency stop can be pressed.
void showTeachSteps(WinHoofd& window);

// Makes this side's save button the one to press, and greys the other's.
void moveOnToSide(WinHoofd& window, TeachSide side);

// On a new connection, before any jog: the teach mode of a teach run, and the range of jogs that the
// running procedure gave the controller last.
void giveProcedureSettingsAgain(WinHoofd& window);

// The move that a save ordered was dropped before it left, or never set off: after a green side, that side
// is offered again. Returns the green side that it took back.
std::optional<ExitEntry> takeBackTeachMove(WinHoofd& window);

// A move taken back set off after all: the run goes on as though it had come in time, from where the move
// puts the bridge. A measurement under way was of a bridge about to move, and is dropped.
void resumeTeachMove(WinHoofd& window, std::optional<ExitEntry> takenBackGreen);

// For good: the procedure runs once in a program run.
void hideTeachControls(WinHoofd& window);

} // namespace vek
