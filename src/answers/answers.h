#pragma once

#include "mainwindow/win_hoofd.h"

// One function an answer. An answer that a step waits for ends its wait (link/awaited.h), once it carries
// all that the step needs; the others are taken as they come. Any answer may be short: a step that needs a
// data byte which the answer doesn't carry is skipped.
namespace vek::answers {

// connection.cpp
void connected(WinHoofd& window, const Payload& data);
void disconnected(WinHoofd& window, const Payload& data);
void version(WinHoofd& window, const Payload& data);

// status.cpp
void status(WinHoofd& window, const Payload& data);
// The answer to the status request.
void plainStatus(WinHoofd& window, const Payload& data);
void turnStatus(WinHoofd& window, const Payload& data);

// settings.cpp
void motorSettings(WinHoofd& window, const Payload& data);
void delaySettings(WinHoofd& window, const Payload& data);
void factoryReset(WinHoofd& window, const Payload& data);
// What a reset leaves the program no longer knowing is read again.
void readBackReset(WinHoofd& window, ResetMode mode);

// no_answer.cpp: an answer came. What is given up on next is said afresh, and a box that said the answer
// never came says that it came after all.
void silenceOver(WinHoofd& window);
// The connection ended: no answer of it comes any more.
void silencesOfLineOver(WinHoofd& window);

// positions.cpp
void bridgePosition(WinHoofd& window, const Payload& data);
void sensorPosition(WinHoofd& window, const Payload& data);
void exitTableEntry(WinHoofd& window, const Payload& data);

// teaching.cpp
void jogState(WinHoofd& window, const Payload& data);
void positionSample(WinHoofd& window, const Payload& data);
void programMove(WinHoofd& window, const Payload& data);
void entryStored(WinHoofd& window, const Payload& data);
void jogRange(WinHoofd& window, const Payload& data);

} // namespace vek::answers
