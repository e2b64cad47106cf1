#pragma once

#include "mainwindow/program_state.h"

#include <chrono>
#include <optional>
#include <vector>

// The rules of `BridgeMotion`, the one record of what the bridge does. The program's orders start a jog,
// a turn or a move; its own stops end them, and so does the controller's word. A jog that the controller
// ended is over for the save buttons and the polling, but the program still sends its stop wherever the
// jog's own Stop would have: the controller's word may be a copy or a stray, and a stop that finds
// nothing running costs one answer 32, which is counted like any other.
namespace vek {

// The jog bar's jog moves the bridge: it was ordered, and neither stopped nor reported ended.
bool jogRuns(const ProgramState& state);
// The jog bar's jog was ordered at a speed that runs on by itself, and the program has not stopped it.
// A slow one runs only while its button is held, and the button's release stops it.
bool jogRunsOn(const ProgramState& state);
// The same for the arrow keys.
bool keyJogRuns(const ProgramState& state);
// No jog, turn or move of the program runs, as far as the program can tell, and a bridge that was told to
// stop has been seen standing.
bool bridgeStands(const ProgramState& state);
// The program's move runs and has not been told to stop, so the jog bar is not the user's.
bool moveHoldsBridge(const ProgramState& state);

// The position is asked five times a second while a jog of the jog bar, a turn or the program's move runs,
// or while a bridge that was told to stop is followed to rest.
bool pollingWanted(const ProgramState& state);
bool onlySettling(const ProgramState& state);

// To be called for each datagram that the queue takes, and for each that is written to an open port.
// True when the order starts or stops something, so that the window shows the record again.
bool noteOrderQueued(ProgramState& state, const Datagram& datagram);
void noteOrderDelivered(ProgramState& state, const Datagram& datagram, std::chrono::microseconds now);

// These orders were taken out of the queue before they left: what they started by the record never ran.
// A dropped turn may have stood for one that runs already, so the bridge is followed until it stands.
void noteOrdersDropped(ProgramState& state, const std::vector<Datagram>& dropped);

// What an answer or a position ended.
struct Ended {
    bool jog = false;
    bool keyJog = false;
    bool turn = false; // by an emergency stop, after which the bridge may coast
    bool move = false;
    bool settled = false;     // the bridge that was followed stands
    bool foundAtRest = false; // the positions showed the bridge standing, so no following is needed
    // The turn or move never set off: the positions showed the bridge where it stood for longer than the
    // controller's delays before a turn allow.
    bool neverSetOff = false;
    // A turn or move that the program had given up on set off after all, and runs again by the record.
    std::optional<GivenUpMotion> setOffLate;

    // A stopped jog, and a turn that an emergency stop ended, may coast; a move ends where it was sent.
    bool mayCoast() const { return (jog || keyJog || turn) && !foundAtRest; }
    bool any() const { return jog || keyJog || turn || move || settled || setOffLate; }
};

// Answers 10, 32, 36 and 41, which say that the bridge turns, jogs, moves or stopped.
Ended noteReport(ProgramState& state, const Datagram& answer, std::chrono::microseconds now);

// An answer 30. The bridge whose positions show it standing stands, whatever still runs by the record:
// the controller's word of an end may have been lost.
Ended noteBridgeAt(ProgramState& state, Position position, std::chrono::microseconds now);

// How the positions tell what the bridge does. A standing bridge's readings differ by the sensor's noise
// alone, a count or two either way; even the slowest jog spreads them beyond this within the window.
constexpr int standingSpread = 10;
constexpr std::chrono::milliseconds standingWindow{1200};
constexpr int standingAnswers = 6;
// Positions this far apart, either way round, may be one standing bridge's.
bool withinStandingSpread(int spread);
// The answers of the last window, at least so many, lie within the spread of one another.
bool readingsStand(const BridgeMotion& bridge);
// The answers of the last window spread beyond it.
bool readingsMove(const BridgeMotion& bridge);

// The bridge's speed, in counts a second: the counts covered between two answers about this far apart,
// less what the noise of two readings can add. Nothing until two such answers came.
constexpr std::chrono::milliseconds speedSpan{400};
constexpr int readingNoise = 4;
std::optional<double> bridgeSpeed(const BridgeMotion& bridge);

// A turn or a move sets off only after the start and bell delays that the controller holds, and is given
// this margin beyond them. The delays are those read on this connection, or the larger of those and what
// a write since gave, unconfirmed; unknown, they may be as long as the sliders allow. A bridge that the
// positions show where it stood after that never set off.
constexpr std::chrono::milliseconds startMargin{5000};
constexpr std::chrono::milliseconds longestDelays{25400};
std::chrono::milliseconds longestStart(const ProgramState& state);

// A bridge that was told to stop brakes along the controller's ramp, from its minimum to its maximum speed
// over so many degrees; unknown, as many as the slider allows. At a given speed it has come to rest after
// at most twice the ramp over that speed, and this much more.
constexpr int longestRamp = 40;
constexpr std::chrono::milliseconds brakingMargin{1000};
std::chrono::microseconds longestBraking(const ProgramState& state, double speed);

// A stop is owed until the positions show the bridge standing after it left. While the bridge doesn't
// slow, a second after it left it moves no slower than just after or it still moves after the longest
// braking, it goes again, this many times, and then the user is told; it stays owed all the same. A newer
// motion of the stop's own kind ends it (a jog bar's jog the jog bar's stop, an arrow key's jog the key's,
// a turn or move the operating panel's stops); one of another kind holds its resends back until that
// motion has ended, and then it goes again. The controller's word ends none: it may be a copy or a stray.
constexpr std::chrono::milliseconds stopPatience{1000};
constexpr int mostStopResends = 3;

struct StopsDue {
    std::vector<Datagram> again;
    bool gaveUp = false; // the bridge still moves after the last resend of one
};
StopsDue takeStopsDue(ProgramState& state, std::chrono::microseconds now);

// The program said that this turn or move never set off, and sent a stop. It is watched for until the
// longest delays have passed since it left: should it set off after all, it is followed as what it is.
void giveUpMotion(ProgramState& state, const Datagram& order, std::optional<ExitEntry> takenBackGreen);

// Starts the following to rest.
void followToRest(ProgramState& state);
// One more tick of the polling. False once so many polls went unanswered that nothing can be told of the
// bridge: what runs by the record is then given up. A turn or move given up on is watched no longer once
// its time is over.
bool notePoll(ProgramState& state, std::chrono::microseconds now);

// The connection ended: no answer of it comes any more, and a turn or move of it is over for the program;
// the next connection follows a bridge that moved until it stands. A jog whose order reached the
// controller has its stop owed, and every stop owed goes again on the next connection.
void noteLineLost(ProgramState& state);

// Each stop owed, once, in the order of their first press: what a new connection sends first.
std::vector<Datagram> stopsOwed(const ProgramState& state);
// Before a disconnect or a close nobody is left to follow the bridge and find out that the line lost a
// stop, so each owed stop goes twice in all: these copies make it so, counting those that wait and a send
// that left and has yet to be judged.
std::vector<Datagram> stopCopiesBeforeLineEnds(const ProgramState& state);

} // namespace vek
