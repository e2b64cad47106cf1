#pragma once

#include "mainwindow/win_hoofd.h"

// Teaching all exits: for each exit the green side, half a turn, the red side; then the upload.
namespace vek {

// From Start to the end of the upload.
bool teaching(const ProgramState& state);

// Teaching can start only once, only on a connection, since the controller must hear its teach mode,
// and not while one exit is being changed.
void offerTeachStart(WinHoofd& window);

// The side whose measurement was cut off can be saved again.
void offerSaveAgain(WinHoofd& window);

// Enables the green save button where a side can be saved at all.
void offerGreenSave(WinHoofd& window, bool offered);

// Makes this side's save button the one to press, and greys the other's.
void moveOnToSide(WinHoofd& window, TeachSide side);

// While the program turns the bridge, only its stop button can be pressed.
void showProgramMove(WinHoofd& window, bool moving);

// A move whose end the connection took with it: the run goes on as if the controller had said so.
void endMoveWithoutReport(WinHoofd& window);

// On a new connection, before any jog: the teach mode of a teach run, and the range of jogs that the
// running procedure gave the controller last.
void giveProcedureSettingsAgain(WinHoofd& window);

// For good: the procedure runs once in a program run.
void hideTeachControls(WinHoofd& window);

} // namespace vek
