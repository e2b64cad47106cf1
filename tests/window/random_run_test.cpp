#include "exits/upload.h"
#include "link/bridge_motion.h"
#include "protocol/settings.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string_view>

namespace vek::test {
namespace {

// The same run on every machine: a fixed number of steps from each of these seeds. The build with the
// sanitizers, several times slower, may take fewer.
constexpr std::array seeds{20261226U, 7U, 1931U, 424242U, 86U, 5551U};
#ifdef VEK_RANDOM_RUN_STEPS
constexpr int stepsPerSeed = VEK_RANDOM_RUN_STEPS;
#else
constexpr int stepsPerSeed = 16'000;
#endif
// All exits are taught once in a window's life, so the run takes a new window now and then.
constexpr int stepsPerWindow = 4000;
// A turn's polling asks every 200 ms; this long without a request is no hiccup of the queue.
constexpr Milliseconds pollPeriod = 200ms;
constexpr Milliseconds longestPollGap = 1s;
// After close() the window may stay while the stops that it owes leave.
constexpr Milliseconds longestQuit = 1s;
// While time passes, the run looks at the window after each tick of its clock.
constexpr Milliseconds tick = 10ms;
// The polling ends this soon once the bridge rests, nothing is on its way to move it and the line is quiet.
constexpr Milliseconds longestRest = 3s;
// A turn that the controller reports may wait this long for its start and bell delays, and the polling
// with it, though the bridge never sets off.
// Beyond the program's own wait for a turn to set off: the polls that find it standing, and a frame or two.
constexpr Milliseconds turnStartGrace = 2s;
// Ten samples, with room for other traffic between them, and a frame for each that waits ahead of them:
// a save that nothing disturbs takes no longer.
constexpr Milliseconds longestSave = 3s;
constexpr Milliseconds frameGap = 100ms;
// A quiet line brings a lost answer back this soon, by asking again, or else the user is told.
constexpr Milliseconds longestStall = 10s;
// The read of the whole table, which "Start wijzigen" waits for, may take a lost answer's stall as well;
// so may the upload of the table that comes before it at the end of a teach run. While a bridge that moves
// is polled, every other frame is a poll, and the read takes three entries a second.
constexpr Milliseconds longestRead = 20s;
constexpr Milliseconds longestUpload = 15s;
// A button unusable for this long has the user's attention; the button of a procedure's step, sooner.
constexpr Milliseconds owedWhile = 2s;
constexpr Milliseconds stepWhile = 500ms;
// The margin by which a side of a change keeps clear of its neighbours, more than the program's own.
constexpr int clearance = 60;
// A line disturbed this long ago may still have a stray's doings under way.
constexpr Milliseconds settledLine = 500ms;
// A stop is given up on after its three resends, a second apart or more.
constexpr Milliseconds judgedStop = 5s;
// A stop that the line lost goes again a second apart, three times; a coasting bridge then stands.
constexpr Milliseconds longestStop = 6s;
// What the program says when it has given up on a stop, in each language.
constexpr std::array doesNotStop{"De VEk stopt de brug niet", "The VEk does not stop the bridge",
                                 "Der VEk hält die Brücke nicht an"};
// A user who waits looks again this often, and gives up after the longest wait.
constexpr Milliseconds waitStep = 100ms;
constexpr Milliseconds longestWait = 1min;

// Watches the frames that leave, and fails the test on one that must not.
struct Watch {
    bool buttonJogRuns = false;
    bool keyJogRuns = false;
    bool uploadAllowed = false;
    bool uploadRuns = false;   // from the first 37 to the 40 that ends the upload, or its failure
    bool disconnected = false; // from a 2 to the next 1
    int changesAllowed = 0;
    int resetsAllowed = 0; // one for each press of RESET
    std::map<int, int> uploadedStates;
    std::set<std::string> writtenByDone;
    std::map<int, int> counts;
    // From a stop's press until a press that may order a motion: no motion ordered before it may leave.
    bool stopPressed = false;
    int connection = 0;             // connect requests sent so far
    int motionPressConnection = -1; // the connection of the last press that may order a motion
    int writePressConnection = -1;  // the connection of the last press of Write values

    static bool moves(const std::vector<int>& numbers) {
        const bool jog = (numbers[0] == 32 && numbers.size() > 1 && numbers[1] > 0) ||
                         (numbers[0] == 30 && numbers.size() > 2 && numbers[2] == 1);
        return jog || numbers[0] == 5 || numbers[0] == 36;
    }

    void see(const std::string& frame) {
        std::istringstream in(frame);
        std::vector<int> numbers;
        for (int number = 0; in >> number; in.ignore()) {
            numbers.push_back(number);
        }
        ++counts[numbers[0]];
        if (moves(numbers)) {
            EXPECT_FALSE(stopPressed)
                << frame << " leaves after a stop that was pressed after it was ordered";
            EXPECT_EQ(connection, motionPressConnection)
                << frame << " leaves on connection " << connection
                << ", and the last press that may order a motion was on " << motionPressConnection;
        }
        const bool settingsWrite =
            (numbers[0] == 51 && numbers.size() == 9) || (numbers[0] == 52 && numbers.size() == 7);
        EXPECT_TRUE(!settingsWrite || connection == writePressConnection)
            << frame << " writes the settings on a later connection than the press that gave it";
        seeJog(frame, buttonJogRuns, frame.starts_with("32[1,"), frame == "32[0,0]");
        seeJog(frame, keyJogRuns, frame == "30[1,1]" || frame == "30[2,1]", frame == "30[0,0]");
        const bool jogStarts = (numbers[0] == 32 && numbers.size() > 1 && numbers[1] > 0) ||
                               frame == "30[1,1]" || frame == "30[2,1]";
        EXPECT_FALSE(disconnected && jogStarts) << frame << " follows the disconnect request";
        disconnected = numbers[0] == 2 || (disconnected && numbers[0] != 1);
        EXPECT_FALSE(uploadRuns && numbers[0] == 38) << frame << " while the table is uploaded";
        uploadRuns = numbers[0] == 37 || (uploadRuns && numbers[0] != 40);
        // The writes of a Done go out again after a reconnect, exactly as they were.
        const bool doneAgain = numbers[0] == 38 && writtenByDone.contains(frame);
        if (numbers[0] == 37 || (numbers[0] == 38 && !doneAgain)) {
            EXPECT_TRUE(numbers[0] == 37 ? uploadAllowed : changesAllowed-- > 0) << frame << " without Done";
            if (numbers[0] == 38) {
                writtenByDone.insert(frame);
            }
            EXPECT_TRUE(numbers[1] >= 1 && numbers[1] <= 48 && numbers[2] < 64)
                << frame << " is out of range";
        }
        // A second reset would reset again, whatever became of the answer to the first.
        EXPECT_TRUE(numbers[0] != 53 || resetsAllowed-- > 0) << frame << " goes again for one press of RESET";
        if (numbers[0] == 37) {
            const int slotState = uploadedStates.try_emplace(numbers[1] % 24, numbers[5]).first->second;
            EXPECT_EQ(numbers[5], slotState) << frame << " is of an exit with one side measured";
        }
    }

    static void seeJog(const std::string& frame, bool& runs, bool starts, bool stops) {
        EXPECT_FALSE(runs && starts) << frame << " follows a jog that never got its stop";
        runs = starts || (runs && !stops);
    }
};

class RandomRun : public WindowTest {
protected:
    void startWindow() {
        remember("(a new window)");
        openWindow(services());
        serial.writeTimes.clear();
        framesTimed = 0;
        controller = {};
        drawController();
        controller.beforeServing = [this](const Datagram& request) {
            if (request.command == Command::Disconnect) {
                seeStoppedBeforeLineEnds("when 2[] arrives");
            }
            // A controller whose fault sets a turn off late hears no stop before then.
            deafToStop |= request.command == Command::StopOrder && controller.waitsToSetOff() &&
                          controller.setsOffAfter.has_value();
            seeServed(request);
        };
        watch = {.uploadedStates = {}, .writtenByDone = {}, .counts = watch.counts};
        stoppedAt.reset();
        givenUpSaid = false;
        lossPendingAtEnd = false;
        silenceLeft.reset();
        turnCutOff = false;
        lastBox = nullptr;
        boxOnTick = false;
        silencedConnection = -1;
        buttons = window->centralWidget()->findChildren<QAbstractButton*>();
        buttons.removeIf([](const QWidget* button) { return button->objectName().isEmpty(); });
        // From a line that lets procedures run to their end, to one that floods the queue.
        noisePercent = pick(std::array{0, 2, 10, 40, 90});
        tableKnown = true;
        samples.reset();
        measurements.clear();
        turnPolling.reset();
        lastAsked.reset();
        closed = false;
        // A button held as the last window closed went with it.
        held = nullptr;
        keysHeld.clear();
        angleNotMeasured.reset();
        lastJogStopAt.reset();
        connectController();
        connectedBefore = state().KWPopen;
        watch.connection = connectedBefore ? 1 : 0;
        quietFor = {};
        strikesSeen = controller.line.struck();
        sinceMessage = longestWait;
        restFor = {};
        turnClaimedAt.reset();
        offeredAgain.reset();
        lastMotionFrame.clear();
        turnGivenUpBefore = false;
        lastGreen.reset();
        stopsGivenUpBefore = 0;
        restPolls = 0;
        startOwed = {};
        settingsOwed = {};
        stepOwed = {};
        writesPressed.clear();
        writesToBeSaid.clear();
        writesOwedSince.reset();
        keyJogHeldAtTick = false;
    }

    // A controller as it may be: delays, ramp, speeds and noise within what the sliders allow, the delays
    // short more often than not. Now and then one whose fault sets a turn off later than any delays.
    void drawController() {
        const auto delay = [&] { return below(5) == 0 ? below(128) : below(10); };
        // A slow bridge takes half a minute for half a turn, which a run can't wait out often; one of no
        // great speed on a long ramp brakes a fast jog for seconds.
        heavy = below(3) == 0;
        const int maximum = heavy ? 15 + below(16) : 60 + below(41);
        const int minimum = heavy ? below(6) : below(31);
        const int ramp = heavy ? 35 + below(6) : 10 + below(31);
        controller.memory.motorSettings = {minimum, maximum,    ramp,      0,
                                           ramp,    below(101), below(21), 1 + below(20)};
        controller.memory.delaySettings = {delay(), delay(), below(128), below(128), 0, 1};
        controller.noise = below(3);
        // Later than the delays and the program's margin, but while it still watches for the turn.
        const int delays = (controller.memory.delaySettings.byte(1).value_or(0) +
                            controller.memory.delaySettings.byte(2).value_or(0)) /
                           10;
        if (below(3) == 0 && delays < 20) {
            controller.setsOffAfter = 1s * (delays + 6 + below(24 - delays));
            // A little off its exit, so that a change of that exit offers its green save before the turn.
            controller.bridge =
                sim::Bridge(static_cast<Position>(controller.bridge.position() + 20 + below(200)));
        }
        remember("(controller " + describe({Command::MotorSettings, controller.memory.motorSettings}) + " " +
                 describe({Command::DelaySettings, controller.memory.delaySettings}) + ", noise " +
                 std::to_string(controller.noise) + ")");
    }

    void step() {
        noteBoxOfStep();
        if (rare() % 1500 == 0) {
            resetSomething();
        }
        // Nothing but time while a turn's polling is watched, so that only the program can end it.
        if (turnPolling) {
            pass(100ms);
            return;
        }
        // A user told that the controller didn't turn waits, now and then, for what a controller that sets
        // off late does.
        if (offeredAgain && !offeredAgain->waitedOut && controller.setsOffAfter && !controller.jog() &&
            held == nullptr && keysHeld.empty() && below(2) == 0) {
            waitOutLateTurn();
            return;
        }
        // A user whose next button stays unusable waits for it now and then; soon, where it is the next
        // step of a procedure.
        if (owing() && below(stepOwed.unusable > stepWhile ? 2 : 100) == 0) {
            waitForOwed();
            return;
        }
        if (below(50) == 0) {
            clock.holdUp(1ms * below(150));
        }
        if (below(100) < noisePercent) {
            disturbLine();
        } else if (below(2) == 0) {
            pass(10ms * below(30));
        } else {
            actAsUser();
        }
    }

    void letGoAndDrain() {
        controller.line.recover();
        silenceLeft.reset();
        letGo();
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyRelease(window.get(), key);
        }
        keysHeld.clear();
        // A stop owed from a connection that ended goes on the next: the user connects once more.
        if (!state().KWPopen && !state().bridge.owedStops.empty()) {
            dismissMessages();
            pass(1s);
            clickIfUsable(window->comPBStart());
            pass(2s);
        }
        controllerAttached = false;
        pass(4s);
        EXPECT_FALSE(watch.buttonJogRuns || watch.keyJogRuns)
            << "a released jog never got its stop" << history();
    }

    Watch watch;
    bool closed = false; // the window was quit, and the run takes a new one
    int failedAt = 0;

private:
    // What the controller measured for one mean: its samples' spread, and whether the bridge moved.
    struct Measurement {
        int first = 0;
        int lowest = 0; // from first, either way
        int highest = 0;
        bool jogged = false;
    };

    // A button that the user needs, and how long it has been unusable.
    struct Owed {
        const QAbstractButton* button = nullptr;
        std::string_view during;
        Milliseconds unusable{};
    };

    // What led here, for a failure's message: the record of the bridge and the last frames, clicks and
    // strays.
    std::string history() {
        std::ostringstream out;
        const BridgeMotion& bridge = state().bridge;
        out << "\n  record: jog " << bridge.jog.has_value() << ", reported " << bridge.jogReported
            << ", stands " << readingsStand(bridge) << ", unanswered " << bridge.pollsUnanswered << ", key "
            << state().toetsIngedrukt << "/" << bridge.keyJogEnded << ", ended " << bridge.jogEnded
            << ", turn " << bridge.turn << ", move " << bridge.move << ", following "
            << bridge.settling.has_value() << ", stops owed " << bridge.owedStops.size() << "; controller at "
            << controller.bridge.position() << (controller.bridge.moving() ? ", moving" : "")
            << (controller.line.silent() ? ", silent" : "") << (serial.isOpen() ? "" : ", port closed")
            << ", waits " << state().waits.size() << ", adjusting " << state().adjustingSide << ", changing "
            << state().wijzigenAfritFlag << ", program at " << state().wijzigAfritBrug << ", bytes in "
            << serial.bytesDelivered << "; angle field " << window->tfWijzigAfritHuidig().text().toStdString()
            << "\n  waiting:";
        for (const Wait& wait : state().waits) {
            out << ' ' << describe(wait.request) << (wait.untilDelivered ? " (kept)" : "");
        }
        out << "\n  last:";
        for (const std::string& event : events) {
            out << ' ' << event;
        }
        return out.str();
    }

    void remember(std::string event) {
        events.push_back(std::move(event));
        if (events.size() > 80) {
            events.pop_front();
        }
    }

    bool heard() { return serial.isOpen() && controllerAttached && !controller.line.hungUp(); }

    // Holds each change of an exit to what the controller knows when it arrives: a side lies strictly
    // between its neighbours in the controller's table, and was measured with the bridge at rest.
    void seeServed(const Datagram& request) {
        const int position = controller.bridge.position();
        if (request.command == Command::PositionSample) {
            const int number = request.data.byte(1).value_or(0);
            if (number == 1) {
                samples = Measurement{.first = position};
            }
            if (samples) {
                const int way =
                    (sim::distanceRight(samples->first, position) + halfTurn) % fullTurn - halfTurn;
                samples->lowest = std::min(samples->lowest, way);
                samples->highest = std::max(samples->highest, way);
                samples->jogged |=
                    controller.jog().has_value() || (controller.bridge.moving() && !controller.turns());
            }
            if (number == 10 && samples) {
                measurements.push_back(*std::exchange(samples, std::nullopt));
            }
        }
        if (request.command != Command::ExitEntryChange) {
            return;
        }
        const auto number = request.data.byte(1);
        const auto written = request.data.triple(2);
        if (!number || !written || *number < firstExit || *number > lastExit) {
            return;
        }
        const int value = written->value();
        const ExitTable& table = controller.memory.exits;
        const int below = table[*number == firstExit ? lastExit : *number - 1].position;
        const int above = table[*number == lastExit ? firstExit : *number + 1].position;
        const int inside = sim::distanceRight(below, value);
        EXPECT_TRUE(!tableKnown || (inside > 0 && inside < sim::distanceRight(below, above)))
            << describe(request) << " lies outside its neighbours " << below << " and " << above
            << " in the controller's table";
        // Any mean of a measurement lies within the spread of its samples, their noise aside.
        const auto explains = [&](const Measurement& taken) {
            const int from = taken.first + taken.lowest - 3;
            return sim::distanceRight(from, value) <= taken.highest - taken.lowest + 6;
        };
        const bool measured = std::ranges::any_of(measurements, explains);
        const bool atRest = std::ranges::any_of(
            measurements, [&](const Measurement& taken) { return explains(taken) && !taken.jogged; });
        EXPECT_TRUE(!measured || atRest)
            << describe(request) << " is of a position measured while the bridge jogged or ran on";
    }

    int below(int limit) { return static_cast<int>(random() % limit); }

    static std::string describe(const Datagram& datagram) { return describeFrames(frame(datagram)); }

    template <class Range>
    auto pick(const Range& range) -> typename Range::value_type {
        return range[below(std::ssize(range))];
    }

    void pass(Milliseconds time) {
        if (!uploading(state()) && state().InstelFase == TeachPhase::Running) {
            // It has failed, and the controller holds part of the old table.
            tableKnown &= !std::exchange(watch.uploadRuns, false);
        }
        Bytes sentNow;
        for (Milliseconds left = time; left > 0ms; left -= tick) {
            run(std::min(left, tick));
            const Bytes bytes = takeSent();
            // A connection starts with the controller's answer, before anything of it is sent.
            seeConnection();
            const std::vector<std::string> tickFrames = readFrames(bytes);
            // A start that waited in the queue when the key's release was seen moves the bridge for nobody.
            const bool keyJogHeld =
                std::exchange(keyJogHeldAtTick, state().toetsIngedrukt) || keyJogHeldAtTick;
            for (const std::string& frame : tickFrames) {
                EXPECT_FALSE(!keyJogHeld && (frame == "30[1,1]" || frame == "30[2,1]"))
                    << frame << " leaves after the key's release was seen" << history();
                seeFrame(frame);
            }
            seeTick(tickFrames);
            sentNow.insert(sentNow.end(), bytes.begin(), bytes.end());
        }
        const std::vector<std::string> frames = readFrames(sentNow);
        seeTurnPolling(frames, time, std::span(serial.writeTimes).last(frames.size()));
        if (window->isVisible()) {
            seeJogBar();
        }
        const auto& times = serial.writeTimes;
        for (; framesTimed < times.size(); ++framesTimed) {
            EXPECT_TRUE(framesTimed == 0 || times[framesTimed] - times[framesTimed - 1] >= 95ms)
                << "a frame " << (times[framesTimed] - times[framesTimed - 1]).count()
                << " ms after the one before";
        }
    }

    // A stray answer may connect between two ticks, so this is looked at before each press is recorded too.
    void seeConnection() {
        if (std::exchange(connectedBefore, state().KWPopen) != state().KWPopen) {
            remember(state().KWPopen ? "(connected)" : "(connection ended)");
            watch.connection += state().KWPopen ? 1 : 0;
            if (!state().KWPopen) {
                oweWordOfWrites();
            }
        }
    }

    // A write pressed whose frame never left, since the end of the connection dropped it, is said.
    void oweWordOfWrites() {
        if (!writesPressed.empty()) {
            writesToBeSaid.insert(writesPressed.begin(), writesPressed.end());
            writesPressed.clear();
            writesOwedSince = clock.now();
        }
    }

    // What a press of RESET or Write values gave the program to send.
    void seeWritesPressed() {
        for (const Wait& wait : state().waits) {
            const Command command = wait.request.command;
            const bool write = command == Command::FactoryReset ||
                               ((command == Command::MotorSettings || command == Command::DelaySettings) &&
                                wait.request.data.count() > 0);
            if (write && (wait.untilDelivered || !wait.sentAt)) {
                writesPressed.insert(command);
            }
        }
    }

    // The user reads each box. One that says a write was not sent names only what was dropped.
    void readMessages() {
        seeConnection(); // a box may tell of an end that no tick has seen yet
        for (const QString& text : dismissMessages()) {
            for (const QString& line : text.split('\n')) {
                if (!line.contains("niet verstuurd") && !line.contains("not sent") &&
                    !line.contains("nicht gesendet")) {
                    continue;
                }
                const std::vector<Command> said =
                    line.contains("RESET") ? std::vector{Command::FactoryReset}
                                           : std::vector{Command::MotorSettings, Command::DelaySettings};
                const bool owed =
                    std::ranges::any_of(said, [&](Command write) { return writesToBeSaid.contains(write); });
                EXPECT_TRUE(owed) << qPrintable(line) << ", though nothing of it was dropped" << history();
                for (const Command write : said) {
                    writesToBeSaid.erase(write);
                }
            }
        }
        if (writesToBeSaid.empty()) {
            writesOwedSince.reset();
        }
    }

    // The program gives a turn its start and bell delays and some seconds more to set off.
    void claimTurnStart() { turnClaimedAt = clock.now(); }

    // Against the delays as the program knows them now or knew them as the turn left: an answer 52 may
    // change them meanwhile. One that the program said never set off is watched for as long as any
    // controller's delays allow.
    bool turnClaimed() {
        const Milliseconds wait = offeredAgain
                                      ? longestDelays + startMargin
                                      : std::max(longestStart(state()), state().bridge.startPatience);
        return turnClaimedAt && clock.now() < *turnClaimedAt + wait + turnStartGrace;
    }

    void seeFrame(const std::string& frame) {
        // A turn or move waits for the controller's start and bell delays, and the polling with it, though
        // the controller may never set it off.
        if (frame.starts_with("5[") || frame.starts_with("36[")) {
            claimTurnStart();
            lastMotionFrame = frame;
            // A teach run's move leaves with the green side of its exit measured: the half turn.
            lastMotionHalfTurn = frame.starts_with("36[") && state().InstelFase == TeachPhase::Running &&
                                 state().instelAfrit.at(state().instellenAfritTeller).green.taught();
            offeredAgain.reset();
        }
        // Every stop that leaves must bring the bridge to rest, whoever sent it, unless a motion follows.
        const bool stop = frame == "32[0,0]" || frame == "30[0,0]" || frame == "8[1]";
        if (stop && heard() && !stoppedAt) {
            stoppedAt = clock.now();
            stoppedAll = frame == "8[1]";
        } else if (frame.starts_with("5[") || frame.starts_with("36[") || frame == "30[1,1]" ||
                   frame == "30[2,1]" || (frame.starts_with("32[") && !stop)) {
            stoppedAt.reset();
            deafToStop = false;
        }
        watch.see(frame);
        remember(frame);
        if (frame.starts_with("53[")) {
            writesPressed.erase(Command::FactoryReset);
        } else if (frame.starts_with("51[") && frame != "51[]") {
            writesPressed.erase(Command::MotorSettings);
        } else if (frame.starts_with("52[") && frame != "52[]") {
            writesPressed.erase(Command::DelaySettings);
        }
        if (frame == "32[0,0]") {
            lastJogStopAt = clock.now();
        }
        if (HasFailure() && !historyShown) {
            historyShown = true;
            std::cout << "what led to the first failure:" << history() << '\n';
        }
    }

    // What the user lives by, looked at each tick: the polling ends once the bridge rests, and the
    // buttons that the user needs next come back, within some seconds of a quiet line.
    void seeTick(const std::vector<std::string>& frames) {
        const sim::FaultyLine& line = controller.line;
        const bool struck = line.struck() != std::exchange(strikesSeen, line.struck());
        quietFor = struck || line.holdsBack() || line.hungUp() || line.silent() ? 0ms : quietFor + tick;
        sinceMessage = QApplication::activeModalWidget() != nullptr ? 0ms : sinceMessage + tick;
        if (writesOwedSince && clock.now() - *writesOwedSince > longestStall) {
            ADD_FAILURE() << "a write that the end of the connection dropped was never said" << history();
            writesOwedSince.reset();
            writesToBeSaid.clear();
        }
        seeSaid();
        seeSilence();
        if (!window->isVisible()) {
            return;
        }
        seeStopHeld();
        seeSideStored();
        seePollingAtRest(frames);
        // After a teach run's Done the upload comes first, and then the read.
        const bool upload = uploading(state());
        owe(startOwed,
            connected() && !state().wijzigenAfritFlag && (state().InstelFase == TeachPhase::Idle || upload)
                ? &window->pbStartWijzigen()
                : nullptr,
            upload ? longestUpload : longestRead, upload ? " while the table is uploaded" : "");
        owe(settingsOwed, connected() ? &window->vekButtonBewaarInstellingen() : nullptr, longestStall);
        // A turn that the controller reported holds the saves until it is found to have ended.
        // A new connection doesn't follow a turn that the end of the last one cut off, so a change whose
        // turn was cut off may show the bridge where it was then: its user jogs, or cancels.
        // So may a late controller's turn that sets off after the connection that gave it up on has ended.
        const bool turnPending =
            controller.turns() || (controller.waitsToSetOff() && controller.setsOffAfter);
        turnCutOff = state().wijzigenAfritFlag && (turnCutOff || (turnPending && !state().KWPopen));
        owe(stepOwed, turnClaimed() || turnCutOff ? nullptr : stepButton(), longestStall);
    }

    // What the program says of the bridge must hold of the controller's, as it says it: a stop is given
    // up on only while the bridge runs on under power, not while it brakes or stands, and a turn is said
    // never made only once the controller's delays are over. The boxes may open later, one after another.
    void seeSaid() {
        const BridgeMotion& bridge = state().bridge;
        const auto stopsGivenUp = std::ranges::count_if(bridge.owedStops, &OwedStop::gaveUp);
        // A stray position or a silence since the stop left may show the program what the bridge didn't do.
        if (stopsGivenUp > std::exchange(stopsGivenUpBefore, stopsGivenUp) && quietFor > judgedStop) {
            EXPECT_TRUE(controller.jog() || (controller.turns() && !controller.bridge.braking()))
                << "a stop is given up on while the bridge "
                << (controller.bridge.moving() ? "brakes" : "stands") << history();
        }
        const bool turnGivenUp = bridge.givenUp.has_value();
        if (turnGivenUp && !std::exchange(turnGivenUpBefore, turnGivenUp)) {
            EXPECT_FALSE(controller.waitsToSetOff() && !controller.setsOffAfter)
                << "a turn is said never made while the controller waits out its delays" << history();
            offeredAgain = OfferedAgain{.order = lastMotionFrame,
                                        .halfTurn = lastMotionHalfTurn,
                                        .from = controller.bridge.position()};
        }
        turnGivenUpBefore = turnGivenUp;
    }

    // The green side that the procedure that runs holds now: measured, or given back after a late turn.
    std::optional<int> greenHeld() {
        const ProgramState& now = state();
        if (now.InstelFase == TeachPhase::Running) {
            const ExitEntry& green = now.instelAfrit.at(now.instellenAfritTeller).green;
            return green.taught() ? std::optional<int>(green.position) : std::nullopt;
        }
        const bool held = now.wijzigenAfritFlag && now.wijzigenAfritZijde == ChangeSide::Red;
        return held ? std::optional<int>(now.wijzigAfritNieuwGroen) : std::nullopt;
    }

    // A green side measured after a late turn or move carried the bridge away from where the step was
    // offered again is the other side's, or of no side at all. A step that goes on after the late turn
    // holds the green side that it held before, and stores none.
    void seeSideStored() {
        const std::optional<int> green = greenHeld();
        const bool greenStored = green && green != lastGreen;
        const std::optional<int> lastGreenBefore = lastGreen;
        if (green) {
            lastGreen = green;
        }
        if (!offeredAgain) {
            return;
        }
        const ProgramState& now = state();
        const std::string& order = offeredAgain->order;
        // The half turn of a teach run, or a change's turn to the red side of its exit.
        const std::string redTurn = "5[1," + std::to_string(redSideOf(now.wijzigenAfritNummer)) + "]";
        const bool teach = order.starts_with("36[");
        // What a procedure that has ended was offered again says nothing of the next.
        if (!(teach ? now.InstelFase == TeachPhase::Running : now.wijzigenAfritFlag)) {
            offeredAgain->carriedAway = false;
            return;
        }
        const bool away = offeredAgain->halfTurn || order == redTurn;
        const int way = sim::distanceRight(offeredAgain->from, controller.bridge.position());
        const bool left = std::min(way, fullTurn - way) > standingSpread;
        offeredAgain->carriedAway |= away && controller.turns() && left;
        EXPECT_FALSE(greenStored && offeredAgain->carriedAway)
            << "a green side is stored at " << controller.bridge.position() << " after " << order
            << " set off late, in place of " << lastGreenBefore.value_or(-1) << history();
    }

    // A box opened by what the user did, or by what the run put on the line, is none of a silence's.
    void noteBoxOfStep() {
        if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box != lastBox) {
            lastBox = box;
            bytesAtBox = serial.bytesDelivered;
            portChangesAtBox = serial.portChanges;
            boxOnTick = false;
        }
    }

    bool nothingHeardSinceBox() const {
        return serial.bytesDelivered == bytesAtBox && serial.portChanges == portChangesAtBox;
    }

    // However many waits give up while the controller says nothing, one box tells of it: a second that
    // opens on a tick, with not a byte heard since the first on the same connection, tells of the same
    // silence. The controller that the run silenced speaks again after a while.
    void seeSilence() {
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr && box != lastBox) {
            const bool sameSilence = boxOnTick && nothingHeardSinceBox();
            const auto* message = qobject_cast<QMessageBox*>(box);
            EXPECT_FALSE(sameSilence) << "a second box for one silence: "
                                      << qPrintable(message != nullptr ? message->text() : QString());
            boxOnTick = true;
            lastBox = box;
            bytesAtBox = serial.bytesDelivered;
            portChangesAtBox = serial.portChanges;
        }
        if (controller.line.silent()) {
            silencedConnection = serial.portChanges;
        }
        if (silenceLeft && (*silenceLeft -= tick) <= 0ms) {
            controller.line.recover();
            silenceLeft.reset();
        } else if (!silenceLeft && controller.line.silent()) {
            silenceLeft = 1s * (2 + rare() % 12);
        }
    }

    // A bridge that rests needs no polling, once what the program was told of it has been followed.
    void seePollingAtRest(const std::vector<std::string>& frames) {
        // A stop, even of a bridge that rests, is followed until the bridge is seen at rest: from the
        // moment that it is queued until some time after it left.
        const auto queue = std::span(state().outData).first(state().outBufferTeller);
        const bool stopped = std::ranges::any_of(queue, isStopOrder) ||
                             std::ranges::any_of(frames, [](const std::string& frame) {
                                 return frame == "32[0,0]" || frame == "30[0,0]" || frame.starts_with("8[");
                             });
        restFor = bridgeRests() && heard() && !uploading(state()) && !stopped ? restFor + tick : 0ms;
        const Milliseconds rested = std::min(restFor, quietFor);
        const bool polling = window->TimerBrug().mode() != Timer::Mode::Off;
        const int polls = polling ? static_cast<int>(std::ranges::count(frames, "30[]")) : 0;
        // Counted in requests rather than time, since a busy queue holds each of them up.
        // The run disturbs the line between ticks, so a rest that starts again has lasted one tick.
        // A turn that may still set off is polled for as long as it may, so only the polls after count.
        restPolls = (rested > tick && !turnClaimed() ? restPolls : 0) + (rested > 0ms ? polls : 0);
        if (restPolls > longestRest / pollPeriod && !turnClaimed()) {
            ADD_FAILURE() << "the position was asked " << restPolls << " times in " << rested.count()
                          << " ms after the bridge came to rest, with nothing running and a quiet line"
                          << history();
            restFor = {};
            restPolls = 0;
        }
    }

    // A button that the user needs must come back within `longest` of a quiet line, or the user be told
    // why not.
    void owe(Owed& owed, const QAbstractButton* button, Milliseconds longest, std::string_view during = {}) {
        if (button != owed.button || during != owed.during) {
            owed = {.button = button, .during = during};
        }
        if (button == nullptr || usable(*button)) {
            owed.unusable = {};
            return;
        }
        owed.unusable += tick;
        // A read that gave up in a silence of the controller waits for the user, who was told of the silence
        // in one box that the read joined, closed or not: "Lees instellingen", or a new connection. A step
        // that gave up is offered again all the same.
        const bool leftToUser = &owed != &stepOwed && silencedConnection == serial.portChanges;
        const Milliseconds stalled = std::min(owed.unusable, quietFor);
        if (stalled > longest && sinceMessage > stalled && !leftToUser) {
            ADD_FAILURE() << qPrintable(button->objectName()) << " has been unusable for " << stalled.count()
                          << " ms of a quiet line" << during << ", and nothing was said" << history();
            owed.unusable = {};
        }
    }

    static bool usable(const QAbstractButton& button) {
        return button.isEnabled() && button.isVisibleTo(button.parentWidget());
    }

    bool connected() { return heard() && state().KWPopen && !state().disconnecting && !state().closing; }

    // Nothing moves the bridge, and no order that would is on its way to the controller.
    bool bridgeRests() {
        const auto queue = std::span(state().outData).first(state().outBufferTeller);
        const bool moveQueued = std::ranges::any_of(queue, [](const Datagram& datagram) {
            return isJogStart(datagram) || datagram.command == Command::TurnOrder ||
                   datagram.command == Command::TurnToPosition;
        });
        return !controller.jog() && !controller.turns() && !controller.bridge.moving() && !moveQueued;
    }

    // The side of the exit being changed whose measurement is next or runs.
    int changedSide() {
        const int number = state().wijzigenAfritNummer;
        return state().wijzigenAfritZijde == ChangeSide::Green ? number : redSideOf(number);
    }

    // The bridge stands well between the neighbours of this side in the controller's table, and the
    // program knows them as they are there.
    bool standsInside(int side, Neighbours known) {
        const ExitTable& table = controller.memory.exits;
        const int below = table[side == firstExit ? lastExit : side - 1].position;
        const int above = table[side == lastExit ? firstExit : side + 1].position;
        const int up = sim::distanceRight(below, controller.bridge.position());
        return known.below == below && known.above == above && up > clearance &&
               up < sim::distanceRight(below, above) - clearance;
    }

    // The button of a procedure's next step, where the bridge rests and nothing else comes first.
    const QAbstractButton* stepButton() {
        const ProgramState& now = state();
        // A user who holds a jog's button or key lets go first.
        if (!connected() || !bridgeRests() || held != nullptr || !keysHeld.empty()) {
            return nullptr;
        }
        if (now.InstelFase == TeachPhase::Running && !uploading(now)) {
            // An upload that gave up has Done write the rest.
            if (now.uploadUnfinished) {
                return &window->PbAfritGereed();
            }
            if (now.instelAfrit.at(now.instellenAfritTeller).green.taught()) {
                return &window->PbAfritBewarenRood();
            }
            return now.instellenAfritTeller <= slotCount
                       ? static_cast<QAbstractButton*>(&window->PbAfritBewarenGroen())
                       : &window->PbAfritGereed();
        }
        if (!now.wijzigenAfritFlag) {
            return nullptr;
        }
        if (now.bothSidesMeasured) {
            return &window->PbAfritWijzigGereed();
        }
        const bool measuring = now.averagingRun && now.averagingRun->owner == Procedure::ChangeOne;
        // An angle that the user typed, or that a stray answer put there, stands for the bridge until the
        // next position comes.
        const Neighbours known = measuring ? now.measuredNeighbours : now.adjustedNeighbours;
        const bool misled = angleNotMeasured && window->tfWijzigAfritHuidig().text() == *angleNotMeasured;
        if ((now.adjustingSide || measuring) && !misled && standsInside(changedSide(), known)) {
            return now.wijzigenAfritZijde == ChangeSide::Green
                       ? static_cast<QAbstractButton*>(&window->PbAfritWijzigBewarenGroen())
                       : &window->PbAfritWijzigBewarenRood();
        }
        return nullptr;
    }

    // Grows with each side that the save's procedure takes.
    int sidesTaken(const QAbstractButton& save) {
        const ProgramState& now = state();
        if (&save == &window->PbAfritBewarenGroen() || &save == &window->PbAfritBewarenRood()) {
            return now.instellenAfritTeller * 2 +
                   (now.instelAfrit.at(now.instellenAfritTeller).green.taught() ? 1 : 0);
        }
        return (now.wijzigenAfritZijde == ChangeSide::Red ? 1 : 0) + (now.bothSidesMeasured ? 2 : 0);
    }

    // Some button that the user needs has been unusable for a while.
    bool owing() const {
        return startOwed.unusable > owedWhile || settingsOwed.unusable > owedWhile ||
               stepOwed.unusable > stepWhile;
    }

    // The line rests while the user waits for the turn or move to set off late and come to rest, and
    // presses the save that is offered meanwhile, as one who does as told: as often as not just before the
    // controller sets off, so that the measurement meets the bridge leaving.
    void waitOutLateTurn() {
        offeredAgain->waitedOut = true;
        remember("(waits for a late turn)");
        const Microseconds left = state().bridge.motionSince.value_or(clock.now());
        const Microseconds pressAt = below(2) == 0 ? left + *controller.setsOffAfter - 1ms * below(2500)
                                                   : clock.now() + 1ms * below(20'000);
        bool pressed = false;
        for (Milliseconds waited{}; (turnClaimed() || !bridgeRests()) && waited < longestWait;
             waited += waitStep) {
            if (QApplication::activeModalWidget() != nullptr) {
                sinceMessage = {};
                dismissMessages();
            } else if (!pressed && clock.now() >= pressAt) {
                pressed = true;
                for (QAbstractButton* save : std::array<QAbstractButton*, 4>{
                         &window->PbAfritBewarenGroen(), &window->PbAfritBewarenRood(),
                         &window->PbAfritWijzigBewarenGroen(), &window->PbAfritWijzigBewarenRood()}) {
                    if (usable(*save)) {
                        clickIfUsable(*save);
                        break;
                    }
                }
            }
            pass(waitStep);
        }
    }

    // Only time passes, and the line rests.
    void waitForOwed() {
        for (Milliseconds waited{}; owing() && quietFor <= longestRead && waited < longestWait;
             waited += waitStep) {
            pass(waitStep);
        }
    }

    // A save pressed now would be stored: the bridge rests, inside the range of a change's side, and no
    // held key or jog button, nor a turn given up on that the controller has yet to set off, may set it off.
    bool storable(const QAbstractButton& save) {
        const bool teach = &save == &window->PbAfritBewarenGroen() || &save == &window->PbAfritBewarenRood();
        return connected() && bridgeRests() && !controller.waitsToSetOff() && held == nullptr &&
               keysHeld.empty() && (teach || standsInside(changedSide(), state().adjustedNeighbours));
    }

    // The user waits for what the save leads to. A storable one is stored; if a fault struck an answer
    // since the line was last disturbed, the save may instead be offered again, or the user told.
    void waitForSave(const QAbstractButton& save, int before, bool stores) {
        if (!stores) {
            pass(1500ms);
            return;
        }
        // Bytes of noise that the receiver took for the start of a frame spoil the next answer.
        bool struck = quietFor < settledLine || state().inFase != ReceivePhase::Start;
        const int strikes = controller.line.struck();
        const Milliseconds longest = longestSave + frameGap * state().outBufferTeller;
        const auto fail = [&](Milliseconds waited, const char* what) {
            ADD_FAILURE() << qPrintable(save.objectName()) << " was pressed on a bridge that rests at "
                          << controller.bridge.position() << ", and " << waited.count() << " ms later "
                          << what;
        };
        for (Milliseconds waited{}; sidesTaken(save) == before && waited < longestWait;) {
            pass(waitStep);
            waited += waitStep;
            struck |= controller.line.struck() != strikes;
            if (!connected()) {
                return; // the end of the connection offers the side again
            }
            if (!struck && waited > longest) {
                return fail(waited, "nothing was stored");
            }
            if (struck && (usable(save) || sinceMessage < waited)) {
                return;
            }
            if (struck && quietFor > longestStall) {
                return fail(waited, "it is neither stored nor offered again, on a quiet line");
            }
        }
    }

    // A key let go of during a turn or the program's move follows the bridge to rest, which must not end
    // the polling of the turn. Only in a window without noise, where no stray answer can end it, and
    // from a clean line on, while nothing but time passes.
    void seeTurnPolling(const std::vector<std::string>& frames, Milliseconds time,
                        std::span<const Milliseconds> times) {
        for (std::size_t index = 0; index < frames.size(); ++index) {
            if (frames[index] == "30[]") {
                lastAsked = times[index];
            } else if (frames[index] == "1[]" || frames[index] == "2[]") {
                lastAsked.reset();
            } else if (frames[index] == "30[0,0]") {
                // Only a key let go of while the polling ran: a stop owed from the last connection is no
                // follow-to-rest, and a new connection doesn't know that the bridge turns.
                keyLetGoWhilePolled = lastAsked && times[index] - *lastAsked <= 2 * pollPeriod;
            }
        }
        const bool watchable = noisePercent == 0 && heard() && controller.line.clean() && state().KWPopen &&
                               !state().disconnecting && controller.turns();
        if (!watchable) {
            turnPolling.reset();
            return;
        }
        if (turnPolling) {
            *turnPolling += time;
        }
        for (const std::string& frame : frames) {
            if (frame == "30[0,0]" && std::exchange(keyLetGoWhilePolled, false)) {
                turnPolling = turnPolling.value_or(0ms);
            } else if (frame == "30[]" && turnPolling) {
                turnPolling = 0ms;
            }
        }
        const auto queue = std::span(state().outData).first(state().outBufferTeller);
        const bool asking = std::ranges::find(queue, Datagram{Command::Position}) != queue.end();
        if (turnPolling && (asking || std::ssize(queue) == queueCapacity)) {
            turnPolling = 0ms;
        }
        if (turnPolling > longestPollGap) {
            ADD_FAILURE() << "no position asked for " << turnPolling->count()
                          << " ms while the bridge turns, after an arrow key was let go of";
            turnPolling.reset();
        }
    }

    // The panel switch puts the operating panel in the jog bar's place, and a jog that runs there must get
    // its stop: one must wait in the queue. So must one whose Stop another page hides. A move of the teach
    // run switches the bar off too, but it offers an emergency stop of its own.
    void seeJogBar() {
        const QWidget& stop = window->VekPushBInstelStop();
        const QWidget& emergencyStop = window->PbAfritNoodstop();
        const bool barOff = !stop.isVisible() ||
                            (!stop.isEnabled() && !(emergencyStop.isVisible() && emergencyStop.isEnabled()));
        const bool heard =
            state().KWPopen && serial.isOpen() && controllerAttached && !controller.line.hungUp();
        const auto queue = std::span(state().outData).first(state().outBufferTeller);
        const bool stopQueued = std::ranges::find(queue, jogStop) != queue.end();
        const auto jog = controller.jog();
        // A stop that the line lost goes again within some seconds, unless the line lost each send of it.
        const bool stopResent =
            (lastJogStopAt && clock.now() - *lastJogStopAt < longestStop + brakingTime()) || givenUpSaid;
        if (jog && jog->command == Command::JogOrder && barOff && heard && !stopQueued && held == nullptr &&
            !stopResent) {
            ADD_FAILURE() << "the bridge still jogs at " << describe(*jog) << " with its Stop out of sight";
        }
    }

    // A stray sample with the awaited number is the controller's word as far as anybody can tell.
    void giveNoAwaitedSample(int command, std::vector<int>& data) {
        const std::optional<AveragingRun>& run = state().averagingRun;
        if (command == 35 && run && !data.empty() && std::min(data[0], 10) == run->samples.count + 1) {
            data[0] = run->samples.count == 0 ? 2 : 1;
        }
    }

    // Delivers a stray answer, of which no sample may go into the mean. A closed port hears nothing.
    void deliverStray(const Bytes& bytes, int command, const std::vector<int>& data) {
        const std::optional<AveragingRun> before = state().averagingRun;
        const auto sums = std::pair(state().waardeHiGem, state().waardeLoGem);
        // Whatever could pass for an entry of the table leaves the program's table in doubt.
        tableKnown &= std::ranges::find(bytes, Byte{31}) == bytes.end();
        quietFor = {};
        if (command == 10 && !data.empty() && (data[0] == 1 || data[0] == 2)) {
            claimTurnStart();
        }
        const QString angle = window->tfWijzigAfritHuidig().text();
        remember("stray " + std::to_string(command) + testing::PrintToString(data));
        serial.deliver(bytes);
        if (window->tfWijzigAfritHuidig().text() != angle) {
            angleNotMeasured = window->tfWijzigAfritHuidig().text();
        }
        if (command == 35 && before) {
            const std::optional<AveragingRun>& after = state().averagingRun;
            EXPECT_TRUE(after && after->samples.count == before->samples.count &&
                        sums == std::pair(state().waardeHiGem, state().waardeLoGem))
                << "the stray sample " << testing::PrintToString(data) << " went into the mean";
        }
    }

    // The controller's own word that a jog ended looks like the answer to a stop, and so does a copy.
    void disturbJogStops() {
        const int kind = below(5);
        if (kind == 4) {
            // One of the program's own stops never reaches the controller.
            // Now and then each of its sends on a connection, so that the program gives up on it.
            if (!controller.line.losesRequests()) {
                if (controller.jog()) {
                    stopGivenUpOn();
                    return;
                }
                controller.line.loseRequest(
                    pick(
                        std::array{jogStop, keyJogStop, Datagram{Command::StopOrder, {StopKind::Emergency}}}),
                    rare() % 3 == 0 ? mostStopResends + 1 : 1);
            }
        } else if (kind == 0) {
            controller.endJog();
        } else if (kind == 1) {
            controller.line.send(jogStop);
        } else {
            controller.line.delay = 10ms * (1 + below(100));
            controller.line.inject(pick(std::array{sim::Fault::Repeat, sim::Fault::Delay}), jogStop);
        }
    }

    // The line loses each send of the stop of the jog that runs; the user watches the program give up, and
    // then disconnects, quits or pulls the cable. The stop is owed still, and must go, on this connection
    // or the next.
    void stopGivenUpOn() {
        const bool keyJog = controller.jog()->command == Command::Position;
        const bool emergency = !keyJog && rare() % 2 == 0;
        QAbstractButton& stopButton =
            emergency ? static_cast<QAbstractButton&>(window->vekPbNoodstop()) : window->VekPushBInstelStop();
        // A disconnect under way has sent what it owes already, before the line began to lose it.
        if ((keyJog ? keysHeld.empty() : !usable(stopButton)) || state().disconnecting) {
            return;
        }
        remember("(each send of the stop lost)");
        controller.line.loseRequest(keyJog      ? keyJogStop
                                    : emergency ? Datagram{Command::StopOrder, {StopKind::Emergency}}
                                                : jogStop,
                                    mostStopResends + 1);
        if (keyJog) {
            for (const Qt::Key key : std::set(keysHeld)) {
                arrowKey(key, false);
            }
        } else {
            clickIfUsable(stopButton);
        }
        // Four sends, each a second and some polls apart, and the message.
        for (Milliseconds waited{}; !givenUpSaid && waited < 12s; waited += 100ms) {
            pass(100ms);
        }
        dismissMessages();
        // Now and then the user quits; else the user connects again soon, and goes on.
        const unsigned end = rare() % 5;
        if (end == 0) {
            quit();
            return;
        }
        if (end % 2 == 0) {
            clickIfUsable(window->comPBStart());
            for (Milliseconds waited{}; state().KWPopen && waited < 3s; waited += 100ms) {
                pass(100ms);
            }
        } else {
            quietFor = {};
            serial.unplug();
        }
        dismissMessages();
        pass(1s);
        clickIfUsable(window->comPBStart());
    }

    void disturbLine() {
        quietFor = {};
        constexpr std::array known{1, 3, 10, 20, 30, 31, 32, 33, 35, 35, 36, 36, 37, 37, 40, 41, 51, 52, 53};
        if (below(10) == 0) {
            disturbJogStops();
            return;
        }
        const int command = below(8) == 0 ? below(128) : pick(known);
        std::vector<int> data(below(10));
        for (int& byte : data) {
            byte = below(pick(std::array{3, 3, 12, 64, 128, 130}));
        }
        if (command == 32 && below(3) == 0) {
            data = {0, 0};
        }
        giveNoAwaitedSample(command, data);
        const int kind = below(100);
        if (kind < 70) {
            deliverStray(frameOf(command, data), command, data);
        } else if (kind < 90) {
            Bytes noise = frameOf(command, data);
            noise[below(std::ssize(noise))] = below(256);
            noise.resize(below(std::ssize(noise)) + 1);
            deliverStray(noise, command, data);
        } else if (kind < 99) {
            using enum sim::Fault;
            // Now and then the controller falls silent at that answer instead, for some seconds.
            const sim::Fault fault = pick(std::array{Lose, Repeat, Shorten, Corrupt, Delay});
            controller.line.inject(rare() % 8 == 0 ? FallSilent : fault, static_cast<Command>(command));
            tableKnown &= command != 31;
        } else if (below(10) == 0) {
            serial.unplug();
        }
    }

    void actAsUser() {
        const int kind = below(100);
        if (QApplication::activeModalWidget() != nullptr) {
            sinceMessage = {};
            readMessages();
        } else if (held != nullptr) {
            letGo();
        } else if (controller.jog() && below(15) == 0) {
            interruptJog();
        } else if (controller.jog() && below(150) == 0) {
            quit();
        } else if (controller.jog() && below(10) == 0) {
            switchPage();
        } else if (controller.jog() && below(120) == 0 && !controller.line.losesRequests()) {
            stopGivenUpOn();
        } else if (noisePercent == 0 && below(25) == 0) {
            holdKeyAcrossTurn();
        } else if (controller.setsOffAfter && below(4) == 0) {
            goOnWithProcedure();
        } else if (heavy && below(10) == 0) {
            jogLongAndStop();
        } else if (usable(window->PbAfritGereed()) && below(4) == 0) {
            clickIfUsable(window->PbAfritGereed()); // a user with a few exits to teach is done soon
        } else if (below(12) == 0) {
            goOnChangingOne();
        } else if (below(20) == 0) {
            clickIfUsable(coarseJogButton()); // the jog that the end of a procedure must stop
        } else if (kind < 80) {
            clickSomething();
        } else if (kind < 88) {
            const bool down = below(3) == 0;
            arrowKey(pick(std::array{Qt::Key_Left, Qt::Key_Right}), down);
        } else if (kind < 99) {
            changeSomeValue();
        } else {
            click(*pick(
                std::array{&window->CanvasDuits(), &window->CanvasEngels(), &window->CanvasNederlands()}));
        }
    }

    // A reset now and then, with the code typed in, whose answer the line may lose or hold back.
    void resetSomething() {
        const unsigned what = rare();
        window->CboxFabriekMotor().setValue(what % 3 != 1);
        window->CboxFabriekAfritten().setValue(what % 3 != 0);
        window->tfFabrieksInstellingenVerificatie().showText("739");
        if (const unsigned fault = what / 3 % 4; fault < 2) {
            controller.line.delay = 100ms * (what / 12 % 60);
            controller.line.inject(fault == 0 ? sim::Fault::Lose : sim::Fault::Delay, Command::FactoryReset);
        }
        clickIfUsable(window->PbFabrieksInstelling());
    }

    // Each of these must stop a jog that runs, and none would often meet one by chance.
    void interruptJog() {
        const int kind = below(3);
        if (kind == 0) {
            deliverStray(frameOf(1), 1, {}); // connected, as the controller says once more
        } else if (kind == 1) {
            clickIfUsable(window->comPBStart());
        } else {
            clickIfUsable(*pick(std::array<QAbstractButton*, 3>{&window->PbAfritGereed(),
                                                                &window->PbAfritWijzigGereed(),
                                                                &window->PbAfritWijzigAnnuleren()}));
        }
    }

    // Quits as the menu does. The window may stay a little while the stops that it owes leave, and once it
    // has gone no jog may run on.
    void quit() {
        const bool wasHeard = heard();
        if (state().KWPopen) {
            oweWordOfWrites();
        }
        lossPendingAtEnd = controller.line.losesRequests();
        window->close();
        for (Milliseconds waited{}; window->isVisible() && waited < longestQuit; waited += 10ms) {
            pass(10ms);
            if (QApplication::activeModalWidget() != nullptr) {
                readMessages();
            }
        }
        EXPECT_TRUE(writesToBeSaid.empty()) << "a write that the close dropped was never said" << history();
        EXPECT_FALSE(window->isVisible())
            << "the window still shows " << longestQuit.count() << " ms after it was closed";
        if (wasHeard && heard()) {
            seeStoppedBeforeLineEnds("after the window closed");
        }
        closed = true;
    }

    // As the user does, by a click on another tab.
    void switchPage() {
        TabPanel& panel = below(3) == 0 ? window->TabPanel2() : window->TabPanel1();
        QTabBar& bar = panel.tabBar();
        if (!bar.isVisible() || !bar.isEnabled()) {
            return;
        }
        const int index = below(bar.count());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          bar.mapTo(window.get(), bar.tabRect(index).center()));
    }

    void arrowKey(Qt::Key key, bool down) {
        QTest::simulateEvent(window.get(), down, key, {}, {}, false);
        remember(std::string(key == Qt::Key_Left ? "left" : "right") + (down ? " down" : " up"));
        // A key pressed again counts: the program may have forgotten it, held, when a window blocked it.
        if (down) {
            sawMotionPress();
        } else if (!down && keysHeld.contains(key) && heard()) {
            stoppedAt = clock.now();
            stoppedAll = false;
        }
        if (down) {
            keysHeld.insert(key);
        } else {
            keysHeld.erase(key);
        }
    }

    // Down before the turn or the program's move starts, up while it runs.
    void holdKeyAcrossTurn() {
        const Qt::Key key = pick(std::array{Qt::Key_Left, Qt::Key_Right});
        arrowKey(key, true);
        pass(10ms * (12 + below(20)));
        clickIfUsable(*pick(std::array<QAbstractButton*, 4>{&window->vekPbStart(), &window->vekPbKeren(),
                                                            &window->PbAfritBewarenGroen(),
                                                            &window->PbAfritBewarenRood()}));
        pass(10ms * (20 + below(250)));
        arrowKey(key, false);
    }

    // A change of one exit taken on, with its cable pulled or its connection ended now and then, and
    // connected again.
    void waitForTurn() {
        for (Milliseconds waited{}; waited < longestWait && (controller.waitsToSetOff() || !bridgeRests());
             waited += waitStep) {
            pass(waitStep);
        }
    }

    // A side of the change is offered for measuring while the bridge rests outside its neighbours.
    bool measuresAwayFromItsSide() {
        const bool offered =
            window->PbAfritWijzigBewarenGroen().isEnabled() || window->PbAfritWijzigBewarenRood().isEnabled();
        return offered && bridgeRests() && !standsInside(changedSide(), state().adjustedNeighbours);
    }

    void goOnChangingOne() {
        if (!state().KWPopen) {
            clickIfUsable(window->comPBStart());
        } else if (state().wijzigenAfritFlag && below(5) == 0) {
            if (below(2) == 0) {
                quietFor = {};
                serial.unplug();
            } else {
                deliverStray(frameOf(2), 2, {});
            }
        } else if (state().wijzigenAfritFlag && measuresAwayFromItsSide() && below(3) == 0) {
            // A user whose turn was cut off or stopped sees the bridge far from the exit and begins again.
            clickIfUsable(window->PbAfritWijzigAnnuleren());
        } else if (PopupMenu& menu = window->PopMenuWijzigen();
                   menu.isEnabled() && menu.count() > 0 && !window->PbAfritWijzigStart().isEnabled()) {
            menu.setCurrentIndex(below(menu.count()));
        } else {
            for (QAbstractButton* button : std::array<QAbstractButton*, 5>{
                     &window->PbAfritWijzigGereed(), &window->PbAfritWijzigBewarenRood(),
                     &window->PbAfritWijzigBewarenGroen(), &window->PbAfritWijzigStart(),
                     &window->pbStartWijzigen()}) {
                if (button->isEnabled()) {
                    clickIfUsable(*button);
                    return;
                }
            }
        }
    }

    // The user of a late controller takes the next step of a procedure, and waits as often as not for
    // what its turn or move does.
    void goOnWithProcedure() {
        PopupMenu& menu = window->PopMenuWijzigen();
        if (state().InstelFase != TeachPhase::Running) {
            if (usable(window->pbStartInstellen()) && below(2) == 0) {
                clickIfUsable(window->pbStartInstellen());
            } else if (menu.isEnabled() && menu.count() > 0 && !window->PbAfritWijzigStart().isEnabled() &&
                       below(2) == 0) {
                chooseExitNearBridge(menu);
            } else {
                goOnChangingOne();
            }
        } else {
            for (QAbstractButton* button : std::array<QAbstractButton*, 2>{&window->PbAfritBewarenRood(),
                                                                           &window->PbAfritBewarenGroen()}) {
                if (usable(*button)) {
                    clickIfUsable(*button);
                    break;
                }
            }
        }
        // Not while a jog runs or a key is held, which only the user ends.
        const bool stepRuns = state().averagingRun.has_value() || turnClaimed();
        if (stepRuns && !controller.jog() && held == nullptr && keysHeld.empty() && below(2) == 0) {
            waitForLateTurn();
        }
    }

    // The exit nearest the bridge: one whose green side may be saved before the bridge has turned there.
    void chooseExitNearBridge(PopupMenu& menu) {
        const auto away = [&](const QString& row) {
            const int right = sim::distanceRight(controller.bridge.position(),
                                                 controller.memory.exits[row.toInt()].position);
            return std::min(right, fullTurn - right);
        };
        const QStringList rows = menu.rows();
        menu.setCurrentIndex(static_cast<int>(std::ranges::min_element(rows, {}, away) - rows.begin()));
    }

    // Until the program says that the turn or move never set off, and then until it has set off late and
    // come to rest; or until it ends.
    void waitForLateTurn() {
        for (Milliseconds waited{}; !offeredAgain && waited < longestWait && connected();
             waited += waitStep) {
            pass(waitStep);
            if (turnClaimedAt && !turnClaimed() && bridgeRests()) {
                return;
            }
        }
        if (offeredAgain && !offeredAgain->waitedOut) {
            waitOutLateTurn();
        }
    }

    void clickSomething() {
        QAbstractButton& button = *pick(buttons);
        // Left to pure chance, hardly a procedure would get as far as Done.
        const bool spoils = button.objectName().contains("Annuleren") ||
                            (&button == &window->comPBStart() && state().KWPopen);
        if (!spoils || below(20) == 0) {
            clickIfUsable(button);
        }
    }

    void clickIfUsable(QAbstractButton& button) {
        if (!button.isEnabled() || !button.isVisibleTo(button.parentWidget())) {
            return;
        }
        // What the last press sent at once, between two ticks, left before this one.
        deliverWritten();
        for (const std::string& frame : readFrames(takeSent())) {
            seeFrame(frame);
        }
        remember("click " + button.objectName().toStdString() + (state().KWPopen ? "" : " (not connected)"));
        // The user finds it on its page first.
        if (!button.isVisible()) {
            reveal(button);
        }
        if (!button.isVisible()) {
            return;
        }
        const bool save = button.objectName().contains("Bewaren");
        const int sidesBefore = save ? sidesTaken(button) : 0;
        const bool stores = save && storable(button);
        seePress(button);
        watch.uploadAllowed |= &button == &window->PbAfritGereed();
        watch.changesAllowed += &button == &window->PbAfritWijzigGereed() ? 2 : 0;
        watch.resetsAllowed += &button == &window->PbFabrieksInstelling() ? 1 : 0;
        if (&button == &window->VekPushBInstel() || &button == &window->VekPushBInstel4()) {
            held = &button;
            press(button);
        } else {
            button.click();
        }
        if (&button == &window->PbFabrieksInstelling() || &button == &window->vekButtonBewaarInstellingen()) {
            seeWritesPressed();
        }
        // Now and then a coarse jog runs for some seconds, long enough for a heavy bridge to get up speed
        // and to brake for as long after its stop.
        const bool coarse = &button == &window->VekPushInstelB() || &button == &window->VekPushBInstel3() ||
                            &button == &window->VekPushBInstel1() || &button == &window->VekPushBInstel2();
        if (coarse && heavy && below(4) == 0) {
            pass(1s * (1 + below(8)));
        }
        if (&button == &window->VekPushBInstelStop() && below(2) == 0) {
            jogAgainSoon();
        }
        // A user waits for a measurement as often as not: only a bridge that stands is measured.
        if (save && below(2) == 0) {
            waitForSave(button, sidesBefore, stores);
            // The turn to a change's red side is a long one on a heavy or late controller: a user who
            // stops it each time never gets to measure that side.
            if (stores && state().wijzigenAfritFlag && state().wijzigenAfritZijde == ChangeSide::Red &&
                below(2) == 0) {
                waitForTurn();
            }
        }
    }

    // Which presses stop the bridge, and which may set it moving, for the watch of what leaves after them.
    void seePress(const QAbstractButton& button) {
        seeConnection();
        const std::string name = button.objectName().toStdString();
        if (&button == &window->comPBStart() && state().KWPopen) {
            lossPendingAtEnd = controller.line.losesRequests();
        }
        static const std::set<std::string> stops{
            "vekPbNoodstop",    "PbAfritNoodstop", "PbAfritWijzigNoodstop",  "VekPushBInstelStop",
            "PbAfritAnnuleren", "PbAfritGereed",   "PbAfritWijzigAnnuleren", "PbAfritWijzigGereed"};
        static const std::set<std::string> motions{
            "vekPbStart",      "vekPbKeren",     "VekPushInstelB",  "VekPushBInstel1",   "VekPushBInstel2",
            "VekPushBInstel3", "VekPushBInstel", "VekPushBInstel4", "PbAfritWijzigStart"};
        // A procedure that starts was carried away by no late turn.
        if ((name == "pbStartInstellen" || name == "pbStartWijzigen") && offeredAgain) {
            offeredAgain->carriedAway = false;
        }
        if (stops.contains(name)) {
            watch.stopPressed = true;
            // Each of these stops whatever runs; Cancel and Done let a turn under way reach its exit.
            if (name.find("Noodstop") != std::string::npos || name == "VekPushBInstelStop") {
                stoppedAt = heard() ? std::optional(clock.now()) : std::nullopt;
                stoppedAll = name != "VekPushBInstelStop";
            }
        } else if (motions.contains(name) || name.find("Bewaren") != std::string::npos) {
            sawMotionPress();
        } else if (name == "vekButtonBewaarInstellingen") {
            watch.writePressConnection = watch.connection;
        }
    }

    void sawMotionPress() {
        seeConnection();
        watch.stopPressed = false;
        watch.motionPressConnection = watch.connection;
        stoppedAt.reset();
    }

    // A stop that the line lost goes again while the bridge is seen moving: some seconds after a stop, with
    // nothing pressed since that moves it, the bridge stands. A stop is owed across the end of a connection,
    // so those seconds count again from when the controller is heard on the next.
    void seeStopHeld() {
        if (!stoppedAt) {
            return;
        }
        if (!heard()) {
            stoppedAt = clock.now();
            givenUpSaid = false;
            return;
        }
        if (QWidget* box = QApplication::activeModalWidget(); box != nullptr) {
            const auto* message = qobject_cast<QMessageBox*>(box);
            givenUpSaid |= message != nullptr && std::ranges::any_of(doesNotStop, [&](const char* text) {
                               return message->text().startsWith(QString::fromUtf8(text));
                           });
        }
        // A line that lost each of its sends leaves the program nothing but to say so, and a silent
        // controller shows nothing of the bridge: the stop is then held to the end of the connection, and
        // to the next one.
        givenUpSaid |= controller.line.silent();
        // A jog's stop given up on while a turn runs, by the record, is not said.
        givenUpSaid |= std::ranges::any_of(state().bridge.owedStops, &OwedStop::gaveUp);
        if (clock.now() - *stoppedAt < longestStop + brakingTime() || givenUpSaid) {
            return;
        }
        stoppedAt.reset();
        // A jog's stop leaves a turn running; an emergency stop stops that too.
        if (const auto jog = controller.jog();
            jog || (stoppedAll && controller.bridge.moving() && !deafToStop)) {
            ADD_FAILURE() << "the bridge still moves " << longestStop.count() << " ms after a stop"
                          << (jog ? " at " + describe(*jog) : std::string()) << history();
        }
    }

    // How long the controller's bridge may brake from its maximum speed down its ramp to its minimum one.
    Milliseconds brakingTime() const {
        const Payload& motor = controller.memory.motorSettings;
        const double ramp = motor.byte(motorByte::rampLength).value_or(0) * fullTurn / 360.0;
        const int speeds = std::max(1, motor.byte(motorByte::maximumSpeed).value_or(0) +
                                           motor.byte(motorByte::minimumSpeed).value_or(0));
        constexpr double positionsPerPercent = 30;
        return 1ms * static_cast<int>(2000 * ramp / (speeds * positionsPerPercent));
    }

    // Before a disconnect or a close nobody can follow the bridge, so each jog has had its stop and each
    // stop that is owed has gone twice, unless the line still had a stop to lose when the user ended it.
    void seeStoppedBeforeLineEnds(const char* when) {
        if (lossPendingAtEnd) {
            return;
        }
        if (const auto jog = controller.jog()) {
            ADD_FAILURE() << "the bridge still jogs at " << describe(*jog) << ' ' << when << history();
        } else if (stoppedAt && stoppedAll && controller.turns()) {
            ADD_FAILURE() << "the bridge still turns after an emergency stop " << when << history();
        }
    }

    QAbstractButton& coarseJogButton() {
        return *pick(std::array<QAbstractButton*, 4>{&window->VekPushInstelB(), &window->VekPushBInstel3(),
                                                     &window->VekPushBInstel1(), &window->VekPushBInstel2()});
    }

    // A fast jog that runs for seconds gets a heavy bridge up to speed, and then it brakes for as long
    // after its stop: the user watches it come to rest on a quiet line.
    void jogLongAndStop() {
        QAbstractButton& fast = below(2) == 0 ? window->VekPushInstelB() : window->VekPushBInstel2();
        // Only a bridge whose ramp brakes it for seconds shows whether a stop is judged as it slows.
        const bool brakesLong = brakingTime() > 5s && brakingTime() < 15s;
        if (!brakesLong || controller.jog() || !usable(fast) || !usable(window->VekPushBInstelStop())) {
            return;
        }
        clickIfUsable(fast);
        pass(1s * (8 + below(4)));
        clickIfUsable(window->VekPushBInstelStop());
        pass(8s);
    }

    // Before the stop has been answered, as often as not.
    void jogAgainSoon() {
        pass(10ms * below(15));
        clickIfUsable(coarseJogButton());
    }

    void changeSomeValue() {
        if (PopupMenu& menu = window->PopMenuWijzigen(); menu.isEnabled() && menu.count() > 0) {
            menu.setCurrentIndex(below(menu.count()));
        } else if (auto* slider = pick(window->findChildren<QSlider*>()); slider->isEnabled()) {
            slider->setValue(below(128));
        }
        if (window->TabPanel1().isEnabled()) {
            // Typed, where the field takes typing.
            if (TextField& angle = window->tfWijzigAfritHuidig(); !angle.isReadOnly() && angle.isEnabled()) {
                angle.showText(QString::number(window->tfWijzigAfritMinimum().text().toDouble() + below(20)));
                angleNotMeasured = angle.text();
            }
            window->tfFabrieksInstellingenVerificatie().showText(below(50) == 0 ? "739" : "");
        }
    }

    void letGo() {
        if (held != nullptr) {
            release(*std::exchange(held, nullptr));
        }
    }

    // The step that a turn or move never made offered again, and whether the bridge set off late since.
    struct OfferedAgain {
        std::string order;
        bool halfTurn = false;    // of a teach run, not its move to the next exit
        int from = 0;             // where the bridge stood then
        bool carriedAway = false; // beyond the noise of a standing bridge's readings
        bool waitedOut = false;   // the user waited for it to set off late
    };
    std::optional<OfferedAgain> offeredAgain;
    std::string lastMotionFrame;
    bool lastMotionHalfTurn = false;
    bool heavy = false; // the window's bridge gets up speed, and brakes, over seconds
    long stopsGivenUpBefore = 0;
    bool turnGivenUpBefore = false;
    std::optional<int> lastGreen; // the last green side that a procedure held
    bool historyShown = false;
    bool connectedBefore = false; // at the last tick
    std::optional<Microseconds> lastJogStopAt;
    bool stoppedAll = false; // that stop was an emergency stop
    bool deafToStop = false; // a stop since the last motion met a late controller that ignored it
    // The program said, on this connection, that the controller doesn't stop, or the controller fell silent.
    bool givenUpSaid = false;
    bool lossPendingAtEnd = false;         // the line had a stop still to lose at the last Disconnect or quit
    std::optional<Microseconds> stoppedAt; // the last stop pressed, while the line was heard
    std::deque<std::string> events;        // the last frames sent, clicks and strays, for history()
    std::size_t framesTimed = 0;
    bool turnCutOff = false;    // the change that runs had its turn cut off by the end of a connection
    QPointer<QWidget> lastBox;  // the last message box seen to open
    bool boxOnTick = false;     // it opened on a tick of the clock, not at what the user or the run did
    std::size_t bytesAtBox = 0; // what the program had heard when it opened
    int portChangesAtBox = 0;
    int silencedConnection = -1;             // the port's number of changes while the controller was silent
    std::optional<Milliseconds> silenceLeft; // until the silenced controller speaks again
    Milliseconds quietFor{}; // since the run last disturbed the line, or a fault struck an answer
    int strikesSeen = 0;
    Milliseconds sinceMessage{}; // since a message box was last open
    Milliseconds restFor{};      // since the bridge came to rest, with nothing on its way to move it
    int restPolls = 0;           // position requests of the polling since then
    // A turn that was ordered or reported then keeps the polling for a while, though it may never set off.
    std::optional<Microseconds> turnClaimedAt;
    Owed startOwed;
    Owed settingsOwed;
    Owed stepOwed;
    bool tableKnown = true; // the program's table is the controller's, as far as the run can tell
    std::optional<Measurement> samples;
    std::vector<Measurement> measurements;
    std::optional<Milliseconds> lastAsked; // when the last position request left, on this connection
    bool keyLetGoWhilePolled = false;
    std::optional<Milliseconds> turnPolling; // since the last position request of a watched turn
    QList<QAbstractButton*> buttons;
    QAbstractButton* held = nullptr;
    std::set<Qt::Key> keysHeld;
    std::optional<QString> angleNotMeasured; // what the change's angle field last showed of a stray or typing
    int noisePercent = 0;
    // The writes of RESET and Write values pressed whose frames haven't left, and those that the end of a
    // connection dropped, which the user must be told of.
    std::set<Command> writesPressed;
    std::set<Command> writesToBeSaid;
    std::optional<Microseconds> writesOwedSince;
    bool keyJogHeldAtTick = false; // the program held an arrow key's jog at the end of the last tick

public:
    // Fixed, unless gtest is told to shuffle, with --gtest_random_seed or a seed of its own.
    void seed(unsigned seed) {
        random.seed(seed + (GTEST_FLAG_GET(shuffle)
                                ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())
                                : 0U));
        rare.seed(seed ^ 0x5eedU);
    }

private:
    std::mt19937 random;
    // The silences, the resets and how often a stop is lost draw from a stream of their own, so that they
    // leave the rest of the run as it was up to the first of them.
    std::mt19937 rare;
};

TEST_F(RandomRun, KeepsEveryPromiseOnABadLine) {
    QElapsedTimer timer;
    timer.start();
    int total = 0;
    for (const unsigned seedValue : seeds) {
        seed(seedValue);
        for (int steps = 0; steps < stepsPerSeed && !HasFailure();) {
            SCOPED_TRACE(testing::Message() << "seed " << seedValue << ", window from step " << steps);
            startWindow();
            for (int count = 0; count < stepsPerWindow && steps < stepsPerSeed && !HasFailure() && !closed;
                 ++count, ++steps, ++total) {
                step();
                failedAt = steps;
            }
            if (!closed) {
                letGoAndDrain();
            }
        }
    }
    if (HasFailure()) {
        std::cout << "failed at step " << failedAt << " of a seed\n";
    }
    std::cout << total << " steps in " << timer.elapsed()
              << " ms; frames by command: " << testing::PrintToString(watch.counts) << '\n';
    for (const int command : {32, 37, 38}) {
        EXPECT_TRUE(HasFailure() || watch.counts[command] > 0)
            << "the run never got as far as command " << command;
    }
}

} // namespace
} // namespace vek::test
