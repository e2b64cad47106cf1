#pragma once

#include "mainwindow/program_state.h"

#include <chrono>
#include <functional>
#include <vector>

// What the steps wait for, in one form. A request is asked with its wait, and its answer ends the wait; a
// wait that runs out asks again, a few times, and then the step is told that the answer never came. An
// order that acts, such as a reset, is never asked again: its wait is as long as those resends. An
// order that must reach the controller waits the same way for the port to take it; one that a full queue
// refused or a closed port swallowed goes again.
//
// Every kept order has an owner that ends it. Its delivery; a newer order of its kind; the end of its run;
// a stop, which ends every order that would move the bridge; and the end of the connection, after which
// only what sets the controller up for a run under way, writes what that run measured, or leaves the
// controller safe goes on. A motion order never crosses to a new connection, and neither does a write
// that no run owns: the bridge moves, and the controller's memory changes, only on a press made on the
// connection that carries the order.
namespace vek {

// After a request has reached the port, its answer is given this long.
constexpr std::chrono::milliseconds answerPatience{1000};
constexpr int mostResends = 3;

// Starts waiting for the answer to this request, in place of an earlier wait for the same one.
void waitForAnswer(ProgramState& state, const Datagram& request);
// Starts waiting for this order to reach the port. It supersedes an earlier order of the same kind that
// has yet to arrive: what the controller must end up with is the newest.
void waitForDelivery(ProgramState& state, const Datagram& order, std::optional<Procedure> owner = {});

// Ends the wait that this answer answers. False when nothing waited for it: a late copy counts once. An
// answer to a request whose silence was said answers its line of that message too.
bool endWait(ProgramState& state, const Datagram& answer);
// The step gave up on these: no answer of them is awaited any more.
void endWaits(ProgramState& state, Command command);

// To be called for each datagram written to an open port.
void noteWaitDelivered(ProgramState& state, const Datagram& datagram, std::chrono::microseconds now);

struct Overdue {
    std::vector<Datagram> askAgain; // to be queued again: refused by the queue, or unanswered in time
    std::vector<Datagram> givenUp;  // no answer after the last resend; their waits have ended
};
// What is due now. `queued` tells whether a datagram already waits in the queue.
Overdue takeOverdue(ProgramState& state, std::chrono::microseconds now,
                    const std::function<bool(const Datagram&)>& queued);

// A stop was pressed: nothing ordered before it may move the bridge. The motion orders that wait in the
// queue or to be sent again are dropped, those of a run kept in `motionsUndone` for the run to take back;
// and a measurement under way leads to no turn or move.
void endMotionsBeforeStop(ProgramState& state);

// The connection ended: no answer of it will come, nothing queued for it leaves (the stops that it owes
// go first on the next, by the record of the bridge), and of the kept orders only those that may cross go
// on the next connection.
void endWaitsOfLine(ProgramState& state);
// The writes that have yet to leave and don't cross to the next connection, so that its end drops them.
std::vector<Datagram> writesNotSent(const ProgramState& state);
// What must still arrive, for a new connection.
std::vector<Datagram> owedOrders(const ProgramState& state);
// The run ended: its orders no longer need to arrive, and those that wait in the queue don't leave.
void endWaitsOf(ProgramState& state, Procedure owner);

} // namespace vek
