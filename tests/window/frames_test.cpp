/*
 * Plays one long session, from connecting to disconnecting, and compares the raw frames that each
 * step sends. A step presses buttons or keys and feeds in replies by hand; framesSent then empties
 * the output and cuts it into frames for the comparison. Many requests wait for the reply to the
 * one before, so a step often begins by giving the answers still due. The steps share one window
 * and one conversation, so their order matters.
 */
#include "tests/support/window_test.h"

namespace vek::test {
namespace {

// The bytes that leave, frame by frame, from the window's own buttons and the answers that the test gives
// as the controller. The simulated controller shares the program's encoding, so a slip there would pass
// unseen between the two: here every frame is written out byte by byte, checksum included, and the values
// whose low byte has its eighth bit set show that the bit travels as the flag.
class Frames : public WindowTest {
protected:
    // In numbers rather than bytes, so that a failure prints them as such.
    using Frame = std::vector<int>;
    // A frame is the start byte 193, the command, the number of data bytes, the data and a
    // checksum, which is the xor of everything before it with the eighth bit cleared. Here 193 xor
    // 30 xor 0 is 223, which leaves 95.
    const Frame positionRequest{193, 30, 0, 95};

    // The frames sent since the last call; without the bare position requests unless `keepPolling`, since
    // a moving bridge is polled at times of the clock's choosing.
    std::vector<Frame> framesSent(bool keepPolling) {
        // Bytes still queued in the window would turn up in the next step's frames, so the queue
        // has to run empty first.
        runUntil([&] { return state().outBufferTeller == 0; });
        const Bytes bytes = takeSent();
        std::vector<Frame> frames;
        for (std::size_t at = 0; at + 3 < bytes.size();) {
            // The third byte gives the end: four bytes of frame plus the data, so 193 31 1 1 94
            // ends after five. A last frame cut short stops where the bytes stop, and then differs
            // from the expected one.
            const std::size_t end = std::min(bytes.size(), at + 4 + bytes[at + 2]);
            Frame one(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(end));
            // Only the bare request is dropped: command 30 with two data bytes, as an arrow key
            // sends it, stays.
            if (keepPolling || one != positionRequest) {
                frames.push_back(std::move(one));
            }
            at = end;
        }
        return frames;
    }

    // The table that the test's controller holds: exit n at 600 n, its red side half a turn on.
    static Position tablePosition(int number) {
        return static_cast<Position>(number <= 24 ? 600 * number : 600 * (number - 24) + 8192);
    }

    // A position travels as its high byte, the eighth bit of its low byte and the seven bits left:
    // 1200 is 4, 1 and 48. The last 1 marks the entry as taught.
    void answerEntry(int number, Position position) {
        answer(31, {number, position / 256, position / 128 % 2, position % 128, 1});
    }

    void answerTable(int from = 1, int to = 48) {
        for (int number = from; number <= to; ++number) {
            answerEntry(number, tablePosition(number));
        }
    }

    // Each reply carries the sample's number and the position read. A side takes ten samples, and
    // equal ones leave no doubt about the position to be kept.
    void answerSampleNumbers(int from, int to, Position position) {
        for (int number = from; number <= to; ++number) {
            answer(35, {number, position / 256, position / 128 % 2, position % 128});
        }
    }

    // Sends the press or the release alone, so that a key can stay held from one step to the next,
    // which a key click can't do.
    void key(Qt::Key key, bool down) {
        QTest::simulateEvent(window->windowHandle(), down, key, {}, {}, false);
        run(220ms);
    }

    // Two equal positions: the bridge stands.
    void reset(bool settings, bool exits) {
        // The button is armed only by a ticked box together with the code, so both come before the
        // press. The controller's reply is left to the steps, which check the read-back
        // separately.
        reveal(window->CboxFabriekMotor());
        window->CboxFabriekMotor().setValue(settings);
        window->CboxFabriekAfritten().setValue(exits);
        click(window->tfFabrieksInstellingenVerificatie());
        QTest::keyClicks(&window->tfFabrieksInstellingenVerificatie(), "739");
        click(window->PbFabrieksInstelling());
    }
};

TEST_F(Frames, EachCommandLeavesWithTheBytesThatTheControllerReads) {
    // The frames listed are all that a step may send, in that order; an empty list means that
    // nothing may leave.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<Frame> frames;
    } steps[] = {
        {"connect",
         [&] { runUntil([&] { return window->comPBStart().isEnabled(); }), click(window->comPBStart()); },
         {{193, 1, 0, 64}}},
        {"what a connection asks first",
         [&] { answer(1); },
         {{193, 20, 0, 85},
          {193, 51, 0, 114},
          {193, 52, 0, 117},
          {193, 30, 0, 95},
          {193, 31, 1, 1, 94},
          {193, 3, 0, 66}}},
        {"the table read's next entry",
         [&] {
             // Settles the requests of the step before. The table is read one entry at a time: the
             // reply for entry 1 brings the request for 2.
             answer(20, {2, 0, 9});
             answer(51, {20, 80, 15, 0, 15, 50, 5, 10});
             answer(52, {10, 20, 30, 5, 0, 1});
             bridgeAt(1000);
             answer(3, {0, 1});
             answerTable(1, 1);
         },
         {{193, 31, 1, 2, 93}}},
        {"the table read's last entry",
         [&] {
             answerTable(2, 46);
             // Takes away the requests up to entry 47, so that only the one brought by the reply
             // for 47 is compared.
             framesSent(true);
             answerTable(47, 47);
         },
         {{193, 31, 1, 48, 111}}},
        {"nothing after the last", [&] { answerTable(48, 48); }, {}},
        {"the position", [&] { click(window->PushButton1()); }, {{193, 30, 0, 95}}},
        {"a turn to exit 1, right", [&] { click(window->vekPbStart()); }, {{193, 5, 2, 1, 1, 70}}},
        {"a turn around from 24, left",
         [&] {
             // Turning around aims at the red side of the chosen slot, 24 + 24 = 48. The 2 before
             // it in the frame is the direction left.
             answer(10, {0, 1});
             click(window->vekPbLinks());
             window->vekSlDoel().setValue(24);
             click(window->vekPbKeren());
         },
         {{193, 5, 2, 2, 48, 116}}},
        {"relay 48",
         [&] {
             answer(10, {0, 24});
             window->vekSlRelais().setValue(48);
             click(window->PushButton6());
         },
         {{193, 6, 2, 1, 48, 116}}},
        {"the emergency stop", [&] { click(window->vekPbNoodstop()); }, {{193, 8, 1, 1, 73}}},
        {"the emergency stop while one is in force",
         [&] {
             // Once an emergency stop is reported in force, the same button sends 3 in place of 1.
             answer(10, {3, 24});
             click(window->vekPbNoodstop());
         },
         {{193, 8, 1, 3, 75}}},
        {"the plain stop",
         [&] {
             bridgeStandsAt(1000);
             window->vekPbStop_Action(window->vekPbStop());
         },
         {{193, 8, 0, 73}}},
        // The bridge is seen standing after the stop, which is then owed no more.
        {"an arrow key right",
         [&] {
             bridgeStandsAt(1000);
             key(Qt::Key_Right, true);
         },
         {{193, 30, 2, 1, 1, 93}}},
        {"its release", [&] { key(Qt::Key_Right, false); }, {{193, 30, 2, 0, 0, 93}}},
        {"an arrow key left",
         [&] {
             bridgeStandsAt(1000);
             key(Qt::Key_Left, true);
         },
         {{193, 30, 2, 2, 1, 94}}},
        {"its release", [&] { key(Qt::Key_Left, false); }, {{193, 30, 2, 0, 0, 93}}},
        {"a reset of both",
         [&] {
             bridgeStandsAt(1000);
             answerTable();
             framesSent(true);
             reset(true, true);
         },
         {{193, 53, 1, 3, 118}}},
        {"reading the settings",
         [&] {
             bridgeStandsAt(1000);
             click(window->vekButtonHaalWaardenOP());
         },
         {{193, 51, 0, 114}, {193, 52, 0, 117}}},
        {"writing the settings",
         [&] {
             // Values that were read and not touched must go back as they came and in the same
             // order, eight under 51 and six under 52.
             answer(51, {20, 80, 15, 0, 15, 50, 5, 10});
             answer(52, {10, 20, 30, 5, 0, 1});
             click(window->vekButtonBewaarInstellingen());
         },
         {{193, 51, 8, 20, 80, 15, 0, 15, 50, 5, 10, 3}, {193, 52, 6, 10, 20, 30, 5, 0, 1, 119}}},
        {"a reset of the settings", [&] { reset(true, false); }, {{193, 53, 1, 1, 116}}},
        {"its read-back", [&] { answer(53, {1}); }, {{193, 51, 0, 114}, {193, 52, 0, 117}}},
        {"a reset of the exits",
         [&] {
             answer(51, {20, 80, 15, 0, 15, 50, 5, 10});
             answer(52, {10, 20, 30, 5, 0, 1});
             reset(false, true);
         },
         {{193, 53, 1, 2, 119}}},
        {"its read-back", [&] { answer(53, {2}); }, {{193, 30, 0, 95}, {193, 31, 1, 1, 94}}},
        {"the start of teaching",
         [&] {
             answer(53, {3});
             answer(51, {20, 80, 15, 0, 15, 50, 5, 10});
             answer(52, {10, 20, 30, 5, 0, 1});
             bridgeAt(1000);
             answerTable();
             bridgeStandsAt(1000);
             framesSent(true);
             click(window->pbStartInstellen());
         },
         // The jog range without limits is 20000 twice.
         {{193, 40, 1, 1, 105}, {193, 41, 6, 78, 0, 32, 78, 0, 32, 110}}},
        {">>>", [&] { click(window->VekPushBInstel2()); }, {{193, 32, 2, 3, 1, 97}}},
        {"its Stop",
         [&] {
             answer(32, {3, 1});
             click(window->VekPushBInstelStop());
         },
         {{193, 32, 2, 0, 0, 99}}},
        {"< held",
         [&] {
             // The data are the number of arrows on the button and then the direction: >>> gives 3
             // and 1, < gives 1 and 2. This button works while held, so its press and release are
             // separate steps.
             answer(32, {0, 0});
             bridgeStandsAt(1000);
             press(window->VekPushBInstel4());
         },
         {{193, 32, 2, 1, 2, 96}}},
        {"< let go", [&] { release(window->VekPushBInstel4()); }, {{193, 32, 2, 0, 0, 99}}},
        {"the first sample of the green side",
         [&] {
             answer(32, {0, 0});
             bridgeStandsAt(8192);
             click(window->PbAfritBewarenGroen());
         },
         {{193, 35, 1, 1, 98}}},
        {"its last sample",
         [&] {
             // A sample is asked for when the one before has come in, so the reply for 9 brings
             // the request for 10.
             answerSampleNumbers(1, 8, 8192);
             framesSent(true);
             answerSampleNumbers(9, 9, 8192);
         },
         {{193, 35, 1, 10, 105}}},
        {"the half turn to 16383",
         [&] { answerSampleNumbers(10, 10, 8192); },
         {{193, 36, 3, 63, 1, 127, 39}}},
        {"the red side at 200: the next exit's range from 8222 to 170, and the move to 8292",
         [&] {
             // Answers the half turn, whose target of 8192 + 8192 = 16384 was held to 16383, the
             // last position of a turn, and not wrapped to 0.
             answer(36, {0});
             bridgeStandsAt(200);
             // The next range stays 30 clear of both sides just taught, 8192 + 30 = 8222 and 200 -
             // 30 = 170, and runs through 0. The bridge is then sent 100 past the green side, to
             // 8292.
             click(window->PbAfritBewarenRood());
             answerSampleNumbers(1, 9, 200);
             framesSent(true);
             answerSampleNumbers(10, 10, 200);
         },
         {{193, 41, 6, 32, 0, 30, 0, 1, 42, 123}, {193, 36, 3, 32, 0, 100, 34}}},
        {"Done: the first entry",
         [&] {
             answer(36, {0});
             bridgeStandsAt(8292);
             click(window->PbAfritGereed());
         },
         {{193, 37, 5, 1, 32, 0, 0, 1, 65}}},
        {"the red side of the first exit",
         [&] {
             // The upload sends the next entry on each reply. The reply for 24 brings entry 25,
             // the red side of exit 1, whose 200 travels as 0, 1 and 72.
             for (int number = 1; number <= 24; ++number) {
                 if (number == 24) {
                     framesSent(true);
                 }
                 answer(37, {number});
             }
         },
         {{193, 37, 5, 25, 0, 1, 72, 1, 48}}},
        {"the end of the upload",
         [&] {
             // The reply for the last entry ends teaching, which is 40 with a 0, and starts a new
             // read of the table.
             for (int number = 25; number <= 48; ++number) {
                 if (number == 48) {
                     framesSent(true);
                 }
                 answer(37, {number});
             }
         },
         {{193, 40, 1, 0, 104}, {193, 31, 1, 1, 94}}},
        {"a change of exit 3: its range between 1200 and 2400, and the turn",
         [&] {
             // The range comes from the neighbours in the table, 2 at 1200 and 4 at 2400, less 45
             // at each end: 1245 is 4, 1, 93 and 2355 is 9, 0, 51. It has to leave before the
             // turn.
             answerTable();
             framesSent(true);
             click(window->pbStartWijzigen());
             window->PopMenuWijzigen().setCurrentText("3");
             click(window->PbAfritWijzigStart());
         },
         {{193, 41, 6, 4, 1, 93, 9, 0, 51, 12}, {193, 5, 2, 1, 3, 68}}},
        {"the turn to its red side",
         [&] {
             // The tenth green sample itself sends the bridge on to 27, the red side of 3, with no
             // press in between.
             answer(10, {0, 3});
             bridgeAt(1700);
             click(window->PbAfritWijzigBewarenGroen());
             answerSampleNumbers(1, 9, 1700);
             framesSent(true);
             answerSampleNumbers(10, 10, 1700);
         },
         {{193, 5, 2, 1, 27, 92}}},
        {"Done writes both sides, 1700 and 9856, and reads the table",
         [&] {
             // A change writes just its two entries, under 38, where teaching uploads the whole
             // table under 37. 1700 travels as 6, 1, 36 and 9856 as 38, 1, 0.
             answer(10, {0, 27});
             bridgeAt(9856);
             click(window->PbAfritWijzigBewarenRood());
             answerSampleNumbers(1, 10, 9856);
             framesSent(true);
             click(window->PbAfritWijzigGereed());
         },
         {{193, 38, 5, 3, 6, 1, 36, 1, 67}, {193, 38, 5, 27, 38, 1, 0, 1, 95}, {193, 31, 1, 1, 94}}},
        {"disconnect", [&] { click(window->comPBStart()); }, {{193, 2, 0, 67}}},
    };
    for (const auto& [what, act, frames] : steps) {
        act();
        // A step that expects a position request gets to see them all; in the others the polling
        // may or may not have sent some, so they are left out.
        const bool asksPosition = std::ranges::find(frames, positionRequest) != frames.end();
        EXPECT_EQ(framesSent(asksPosition), frames) << what;
    }
}

} // namespace
} // namespace vek::test
