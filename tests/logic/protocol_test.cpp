/*
 * Pins down the bytes exchanged with the controller and the order of the send queue. Datagrams go
 * out through frame(), and bytes come in one at a time through assembleFrame(), with a
 * ProgramState carrying the unfinished frame from call to call. The queue tests fill a state of
 * their own with enqueue() and then drain it, to see which datagrams were kept and in what order.
 */
#include "link/frame_assembly.h"
#include "link/queue.h"
#include "tests/support/wire.h"

#include <gmock/gmock.h>

namespace vek::test {
namespace {

TEST(Frame, HasTheBytesThatControllersExpect) {
    // A frame is the start byte 193, the command, the count of data bytes, the data and a
    // checksum: the XOR of all bytes before it, cut to seven bits. For Connect, 0xC1 ^ 0x01 ^ 0x00
    // is 0xC0, which goes out as 0x40.
    const std::pair<Datagram, Bytes> cases[] = {
        {{Command::Connect}, {0xC1, 0x01, 0x00, 0x40}},
        {{Command::Disconnect}, {0xC1, 0x02, 0x00, 0x43}},
        {{Command::ExitTableRead, {1}}, {0xC1, 0x1F, 0x01, 0x01, 0x5E}},
        {{Command::DelaySettings}, {0xC1, 0x34, 0x00, 0x75}},
        {{Command::MotorSettings, {20, 80, 15, 0, 15, 50, 5, 10}},
         {193, 51, 8, 20, 80, 15, 0, 15, 50, 5, 10, 3}},
        {{Command::ExitTableWrite, {1, ValueTriple::of(1000), ExitState::Taught}},
         {0xC1, 0x25, 0x05, 0x01, 0x03, 0x01, 0x68, 0x01, 0x0B}},
    };
    for (const auto& [datagram, bytes] : cases) {
        EXPECT_EQ(frame(datagram), bytes);
    }
}

TEST(Payload, RefusesWhatDoesNotFitAndKnowsWhatItLacks) {
    EXPECT_THROW(Payload(256), std::out_of_range);
    // Six bytes and a triple make nine, one more than a payload holds.
    EXPECT_THROW(Payload(1, 2, 3, 4, 5, 6, ValueTriple::of(7)), std::out_of_range);
    const Payload three{1, 2, 3};
    // Places count from 1, so a triple at 2 would need a fourth byte.
    EXPECT_EQ(three.byte(3), 3);
    EXPECT_FALSE(three.byte(4));
    EXPECT_TRUE(three.triple(1));
    EXPECT_FALSE(three.triple(2));
}

TEST(ValueTriple, CarriesTheEighthBitAsAFlag) {
    // The first byte counts 256s, the second adds 128 if set, and the third holds the low seven
    // bits: 8320 is 32 * 256 + 128 + 0.
    const std::pair<int, Payload> cases[] = {{127, {0, 0, 127}},    {128, {0, 1, 0}},    {255, {0, 1, 127}},
                                             {256, {1, 0, 0}},      {8320, {32, 1, 0}},  {10000, {39, 0, 16}},
                                             {16383, {63, 1, 127}}, {20000, {78, 0, 32}}};
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(Payload(ValueTriple::of(value)), bytes) << value;
        EXPECT_EQ(bytes.triple(1)->value(), value);
    }
    EXPECT_EQ((ValueTriple{0, 5, 10}.value()), 138) << "any flag but 0 counts";
}

std::vector<Datagram> assemble(const Bytes& bytes) {
    // One state serves all the bytes, so whatever a frame leaves behind can show in the next one.
    // Each datagram is read as soon as its frame is complete, before another byte changes the
    // state.
    ProgramState state;
    std::vector<Datagram> received;
    for (const Byte byte : bytes) {
        state.inByte = byte;
        if (assembleFrame(state)) {
            received.push_back(receivedDatagram(state));
        }
    }
    return received;
}

TEST(Receiver, DeliversGoodFramesOnly) {
    const Datagram connect{Command::Connect};
    // A 193 in the place of the count is refused and doesn't count as a new start: after 193 5
    // 193, the bytes 1 0 64 are noise, but after 193 41 193 a further 193 begins a good frame.
    const struct {
        const char* what;
        Bytes bytes;
        std::vector<Datagram> received;
    } cases[] = {
        {"no bytes of the frame before",
         {193, 3, 2, 0, 5, 69, 193, 1, 0, 64},
         {{Command::Status, {0, 5}}, connect}},
        {"bad checksum", {193, 3, 2, 0, 5, 44, 193, 1, 0, 64}, {connect}},
        {"checksum with its eighth bit", {193, 1, 0, 192}, {}},
        {"noise first", {5, 7, 193, 1, 0, 64}, {connect}},
        {"a start byte inside spoils both", {193, 5, 193, 1, 0, 64}, {}},
        {"eight bits in 41", frameOf(41, {200, 193}), {{Command::JogRange, {200, 193}}}},
        {"eight bits in 40", frameOf(40, {255}), {{Command::TeachMode, {255}}}},
        {"but not in its third byte", frameOf(41, {0, 0, 200}), {}},
        {"nor in its count", {193, 41, 193, 193, 1, 0, 64}, {connect}},
        {"nor in 31", frameOf(31, {200}), {}},
        {"eight data bytes",
         frameOf(51, {1, 2, 3, 4, 5, 6, 7, 8}),
         {{Command::MotorSettings, {1, 2, 3, 4, 5, 6, 7, 8}}}},
        {"nine", frameOf(51, {1, 2, 3, 4, 5, 6, 7, 8, 9}), {}},
    };
    for (const auto& [what, bytes, received] : cases) {
        EXPECT_EQ(assemble(bytes), received) << what;
    }
}

std::vector<Datagram> drain(ProgramState& state) {
    std::vector<Datagram> all;
    while (const auto datagram = dequeue(state)) {
        all.push_back(*datagram);
    }
    return all;
}

// A stop goes ahead of what waits, behind the stops before it.
TEST(Queue, WhenFullRefusesAllButStopOrdersWhichGoFirst) {
    const auto read = [](int number) { return Datagram{Command::ExitTableRead, {number}}; };
    ProgramState state;
    std::vector<Datagram> expected;
    for (int number = 1; number <= 32; ++number) {
        EXPECT_EQ(enqueue(state, read(number)), Enqueued{});
        expected.push_back(read(number));
    }
    // A Position without data asks and a jog of 1, 1 moves, so neither is a stop; only their 0, 0
    // forms below are.
    for (const Datagram& other : {read(33), {Command::Position}, {Command::JogOrder, {1, 1}}}) {
        EXPECT_EQ(enqueue(state, other), (Enqueued{.taken = false, .lost = other}));
    }
    // Each of the three stops pushes out the newest read, first 32, then 31, then 30, which leaves
    // 1 to 29.
    expected.resize(29);
    int newest = 32;
    int place = 0;
    for (const Datagram& stop :
         {Datagram{Command::StopOrder, {1}}, {Command::JogOrder, {0, 0}}, {Command::Position, {0, 0}}}) {
        EXPECT_EQ(enqueue(state, stop), (Enqueued{.taken = true, .lost = read(newest--)}));
        expected.insert(expected.begin() + place++, stop);
    }
    EXPECT_EQ(drain(state), expected);
}

TEST(Queue, FullOfStopOrdersLosesNoKindOfThem) {
    const Datagram emergency{Command::StopOrder, {1}};
    ProgramState state;
    for (int count = 0; count < 31; ++count) {
        enqueue(state, emergency);
    }
    // This takes the last of the 32 places. The next stop must then push out one of the repeated
    // emergencies, not this newest entry, which is the only one of its kind.
    enqueue(state, jogStop);
    EXPECT_EQ(enqueue(state, keyJogStop), (Enqueued{.taken = true, .lost = emergency}));
    EXPECT_THAT(drain(state), testing::IsSupersetOf({emergency, jogStop, keyJogStop}));
}

} // namespace
} // namespace vek::test
