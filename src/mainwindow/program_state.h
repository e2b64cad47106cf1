#pragma once

#include "mainwindow/texts.h"
#include "protocol/datagram.h"
#include "protocol/exit_table.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vek {

constexpr int queueCapacity = 32;

// What the receiver waits for. Data byte k is awaited in phase FirstData + k - 1.
enum class ReceivePhase : std::int32_t { Start = 0, Command = 1, Count = 2, FirstData = 3, Checksum = 20 };

enum class TeachPhase : std::int32_t { Idle = 0, Running = 1 };
enum class TeachSide : std::int32_t { Green = 0, Red = 1 };
enum class ChangeSide : std::int32_t { Green = 1, Red = 2 };

enum class Procedure { TeachAll, ChangeOne };

// What the mean needs to know, beyond the sums, of samples that may lie on both sides of position 0.
struct SampleSpread {
    int count = 0;
    int inFirstHalf = 0;
    Position lowest = lastPosition;
    Position highest = 0;
};

// A bridge seen moving is followed for as long as it moves: only positions that show it standing end the
// following.
struct Settling {};

// One position answer, and when it came. `track` counts on across the wrap, each answer the shorter way
// round from the one before, so that how far a run of answers spreads is a plain difference.
struct Reading {
    Position position = 0;
    std::chrono::microseconds at{};
    std::int64_t track = 0;
};

// The position answers since the last jog, turn or move left, from the oldest that the judgement of the
// newest reads. Each answer takes the next number. So that an answer costs the same however fast they
// come, the highest and lowest of the window are kept as it slides: `highs` holds, oldest first, the
// numbers of the answers that no later one reaches or passes, so its first is the highest; `lows` the
// same downwards.
struct Readings {
    std::deque<Reading> kept; // oldest first
    std::int64_t firstNumber = 0;
    std::deque<std::int64_t> highs;
    std::deque<std::int64_t> lows;
    // The newest answers that came at least the standing window and the speed span before the newest.
    std::optional<std::int64_t> windowStart;
    std::optional<std::int64_t> speedFrom;
};

// The motions that a stop is told apart by: a newer motion of a stop's own kind ends what that stop owed.
enum class MotionKind { ButtonJog, KeyJog, Turn };

// A stop that the program owes the controller, from the moment that it is queued until the positions show
// the bridge standing after it left. The line confirms nothing, and the controller's word may be a copy or
// a stray, so only the positions tell. A stop that the line seems to have lost goes again while the bridge
// doesn't slow; one that a connection's end cut off goes first on the next connection.
struct OwedStop {
    Datagram stop;
    std::optional<std::chrono::microseconds> sentAt; // when it last reached an open port, on this connection
    int resends = 0;
    std::optional<double> speedAfter; // counts a second, the first measured once it had left
    bool gaveUp = false; // the user has been told that it doesn't stop the bridge; it is still owed
    // Newer motions that run, of any kind: a resend now would stop what the user holds, so it waits until
    // they have ended. Overtaken: one of them left, and the stop goes again once they have ended.
    std::vector<MotionKind> heldBy;
    bool overtaken = false;
    // A jog's stop during a turn or move of the program: the bridge that moves says nothing of the stop, so
    // it is judged once that has ended, and the position is asked until the bridge is seen standing.
    bool heldByTurn = false;
};

// A turn or move that the program said never set off: it may do so yet, as late as the longest delays that
// a controller holds allow, and is watched for until then.
struct GivenUpMotion {
    Datagram order;
    std::chrono::microseconds watchUntil{};
    // The half turn of the teach run took back the green side that it was sent from.
    std::optional<ExitEntry> takenBackGreen;
};

// What the bridge does, as far as the program can tell. Its own orders set it, and what the controller
// reports of them ends it: a jog, a turn or a move that the controller says has ended is over, whatever
// the program ordered. The save buttons, the polling and the stops all read this one record; its rules
// are in link/bridge_motion.h.
struct BridgeMotion {
    // The jog bar's jog: its order, from the moment it was queued until the program queues its stop.
    std::optional<Datagram> jog;
    bool jogEnded = false;     // the controller has reported that jog's end: the bridge stands or coasts
    bool jogDelivered = false; // a jog order reached the port, and no stop since
    // When the jog orders and stops on the wire whose answer 32 has yet to come left. An answer that the
    // line lost is awaited no longer than any other, so that a later report is not taken for it.
    struct OnTheWire {
        Datagram order;
        std::chrono::microseconds leftAt{};
    };
    std::vector<OnTheWire> jogAnswersAwaited;
    bool jogReported = false; // the controller reported a jog, unasked, that no order of the program runs
    // The arrow keys' jog, which runs while `toetsIngedrukt` holds.
    bool keyJogEnded = false;
    bool keyJogDelivered = false;
    // A turn to an exit: from its order, or the controller's word that it turns, to its word that it stopped.
    bool turn = false;
    bool turnOrdered = false;           // the turn that runs is one that the program ordered
    std::optional<Position> turnTarget; // where the table puts the exit that the program turns to
    std::optional<Datagram> turnOrder;  // the last turn order, for the step that gave it
    // The program's own move between the two sides of an exit being taught: from its order to the
    // controller's word that it ended. Halted: its emergency stop was sent.
    bool move = false;
    bool moveHalted = false;
    bool moveStartAwaited = false; // its order has had no answer yet, so a 36 [moving] may still be its own
    std::optional<Position> moveTarget;
    // When the last turn or move was sent or reported: it has the controller's delays to set off, at least
    // as long as those known then, since delays that are read or written later hold for the next turn.
    std::optional<std::chrono::microseconds> motionSince;
    std::chrono::milliseconds startPatience{};
    // After a stop the bridge may still coast: its position is asked until the positions show it standing.
    std::optional<Settling> settling;
    Readings readings;
    bool seenMoving = false; // since the last jog, turn or move left
    std::optional<GivenUpMotion> givenUp;
    int pollsUnanswered = 0;         // polls since the last position answer
    std::vector<OwedStop> owedStops; // in the order of their first press
    // A connection ended while the bridge moved: it may still run as the next one starts.
    bool movedAtLineLoss = false;
};

// A request whose answer a step waits for, or an order that must reach the controller (link/awaited.h).
struct Wait {
    Datagram request;
    bool untilDelivered = false;    // an order, which has no answer: it ends once written to the port
    std::optional<Procedure> owner; // whose run it belongs to; the run's end ends the wait
    std::optional<std::chrono::microseconds> sentAt; // when it last reached the port; nothing until then
    int resends = 0;
};

// A line of the box that tells of a silence: the step whose text it says, and the requests of that text
// whose answers have yet to come. Once they all have, the line says that they came after all.
struct SilentLine {
    int step = 0;
    std::vector<Datagram> unanswered;
};

// A silence of the controller that the user has been told of, from the first request given up on until the
// next answer on that connection: what else is given up on meanwhile joins the message that tells of it.
// Its box may stay open past that answer, and an answer to a line's request may still come.
struct Silence {
    std::optional<int> message; // the box; nothing for one left out as one too many of its text
    std::vector<SilentLine> lines;
    bool over = false;    // an answer came since, so what is given up on next is said in a box of its own
    bool closed = false;  // the user closed the box: nothing more is said in it
    bool changed = false; // a line's answers have all come since the box was last given its text
};

struct AveragingRun {
    Procedure owner; // whose save button started it, and so who gets the mean
    SampleSpread samples{};
    bool jogged = false;  // the bridge did not stand at its start, or a jog started during it
    bool stopped = false; // a stop was pressed during it: what it measured leads to no turn or move
};

// The two entries that a change writes, from its Done until a whole read of the table has followed them
// on one connection. A connection that ends before then leaves them to be written again on the next.
struct ChangeWrite {
    int slot = 0;
    Position green = 0;
    Position red = 0;
    bool readBack = false; // the read that follows them is under way on this connection
    int writes = 1;        // Done's, and the one after a read back that didn't show them
};

// All that the program knows; the controls hold only what they show. Nothing resets it as a whole.
struct ProgramState {
    // Connection and log
    bool KWPopen = false; // the controller has confirmed the connection
    bool debug = false;   // datagrams are described in the log

    // Receiver
    std::int32_t inByte = 0;
    ReceivePhase inFase = ReceivePhase::Start;
    std::int8_t inCommando = 0;
    std::int8_t inAantalBytes = 0;
    std::array<std::int32_t, 12> inData{}; // from index 1; above inAantalBytes lie bytes of older frames
    std::int32_t inChecksum = 0;

    // Outgoing queue and sender
    std::array<Datagram, queueCapacity> outData{}; // the head first
    std::int32_t outBufferTeller = 0;              // how many wait
    std::int32_t outChecksum = 0;
    bool outDatagramFlag = false;                         // the pause after a frame runs
    std::int32_t outDatagramTeller = 0;                   // ticks of that pause
    std::optional<std::chrono::microseconds> lastFrameAt; // on the window's clock
    bool frameHeldByGap = false; // the pause is over, but the last frame left too short a gap ago
    bool bufferFlag = false;     // a frame went out since the delay settings came in
    bool disconnecting = false;  // the disconnect request is queued, and no port opened since
    bool closing = false;        // the window is to close once the stops that it owes have left

    // What steps wait for; a few at a time.
    std::vector<Wait> waits;
    // The motion orders of a run that a stop or the end of a connection dropped before they left. The run
    // takes them back and offers the step that gave them again.
    std::vector<Wait> motionsUndone;
    std::vector<Silence> silences; // the newest last; only those whose box may still be open

    // The start and bell delays that the controller on the line reported, and those that a write since
    // gave it and that no answer 52 has confirmed: a turn sets off only after them.
    std::optional<std::chrono::milliseconds> delaysBeforeTurn;
    std::optional<std::chrono::milliseconds> delaysWritten;
    // The length of acceleration and braking that the controller reported, in degrees.
    std::optional<int> rampDegrees;
    // Motor and delay settings: which of the two answers came on this connection with all their bytes.
    bool motorSettingsRead = false;
    bool delaySettingsRead = false;

    // Operating panel and keys
    bool draaiRichting = false; // true is left
    std::int32_t draaiDoel = 1;
    std::int32_t draaiHuidig = 0;
    std::int32_t VorigeAfrit = 0;
    bool toetsIngedrukt = false;    // a key jog has had its start but not yet its stop
    bool keyReleaseAwaited = false; // a key held at a stop or at a new connection starts no jog until let go
    bool jogBarChosen = false;      // an exit procedure has the panel switch offer the jog bar

    // Language
    Language Taal = Language::Dutch;
    TextTable Tekst{};
    // What the two instruction labels ask of the user, so that another language can ask it again.
    Instruction teachInstruction{{Message::TeachIntro}};
    Instruction changeInstruction{{Message::ChangeIntro}};

    // The turntable as the controller reports it
    ExitTable afrit{};
    Position wijzigAfritBrug = 0;
    double brugGraden = 0;
    BridgeMotion bridge;
    // Entries of the table read under way on this connection that came in order; lastExit once whole.
    std::int32_t exitsReadInOrder = 0;

    // Measuring a position
    std::optional<AveragingRun> averagingRun;
    std::uint16_t waardeHiGem = 0; // sum of the samples' high bytes
    std::uint16_t waardeLoGem = 0; // sum of their low bytes
    Position waardeWGem = 0;       // the last mean

    // Teaching all exits
    TeachPhase InstelFase = TeachPhase::Idle; // Running up to the end of the upload
    bool teachRunUsed = false;                // teaching runs once in a program run
    // The jog range that the running procedure gave the controller last, to be given again to a
    // controller that may have restarted while the cable was out.
    std::optional<JogRange> procedureJogRange;
    TaughtExits instelAfrit{};
    std::uint8_t instellenAfritTeller = 1; // the exit being taught
    TeachSide afritInstelZijde = TeachSide::Green;
    Position instellenWaardeMinimum = 0;
    Position instellenWaardeMaximum = 0;
    std::int32_t instelAantalAfrittenGereed = 0;

    // Uploading the exit table
    std::int32_t uploadTeller = 0;           // the entry under way; 0 while no upload runs
    std::int32_t bewaardeAfritTeller = 0;    // the last entry acknowledged
    std::int32_t timerDatagram37Laatste = 0; // the last entry sent
    std::int32_t timerDatagram37Teller = 0;  // how often it was sent again
    bool timerDatagram37Flag = false;        // the next send is such a resend
    bool uploadPaused = false;               // the end of a connection holds the upload up
    bool uploadUnfinished = false;           // it gave up, and waits for Done to write on

    // Changing one exit
    bool wijzigenAfritFlag = false; // the procedure runs
    bool adjustingSide = false;     // from its blue Start on, but not while the green side is measured
    bool bothSidesMeasured = false; // the red run has ended, so Done may write the two
    std::int32_t wijzigenAfritNummer = 1;
    ChangeSide wijzigenAfritZijde = ChangeSide::Green;
    // The change's last turn, to its exit or to the red side: a turn of the operating panel is none of its.
    std::optional<Datagram> changeTurn;
    Position wijzigAfritMinimum = 0;
    Position wijzigAfritMaximum = 0;
    Neighbours adjustedNeighbours{}; // of the side being changed, whose range lies between them
    Neighbours measuredNeighbours{}; // of the side whose measurement runs
    Position wijzigAfritNieuwGroen = 0;
    Position wijzigAfritNieuwRood = 0;
    std::optional<ChangeWrite> changeWrite;

    // Not used
    std::array<std::array<std::uint16_t, 5>, 50> afritTijd{};
    std::array<std::array<std::uint16_t, 6>, 25> verwijderenAfritten{};
    std::array<bool, 49> RRafrit_Actief{};
    std::int32_t BrugAfrit = 0;
    std::int32_t Teller = 0;
    double brugGradenStart = 0;
    std::uint16_t TestWaarde = 0;
    bool inDatagramFlag = false;
    bool InstelTegenOver = false;
    bool overNulGrens = false;
    bool gemSensorFlag = false;
    bool wijzigAfrit = false;
    bool wijzigAfritInstelStop = false;
    bool wijzifAfritInstelStop = false;
};

} // namespace vek
