#include "tests/support/simulated_line.h"

namespace vek::test {
namespace {

using sim::Fault;
using testing::HasSubstr;

using Waits = SimulatedLine;

// Each answer that a step waits for is asked for again, and the step goes on.
TEST_F(Waits, ALostAnswerIsAskedAgainAndTheStepGoesOn) {
    const struct {
        const char* what;
        std::function<void()> lose, act;
        std::function<bool()> goneOn;
        const char* askedTwice;
    } cases[] = {
        {"entry 11 of the table read", [&] { controller.line.inject(Fault::Lose, entryAnswer(11)); }, [] {},
         [&] { return window->pbStartWijzigen().isEnabled(); }, "31[11]"},
        {"the motor settings", [&] { controller.line.inject(Fault::Lose, Command::MotorSettings); }, [] {},
         [&] { return window->vekButtonBewaarInstellingen().isEnabled(); }, "51[]"},
        {"the version", [&] { controller.line.inject(Fault::Lose, Command::Version); }, [] {},
         [&] { return !window->comTfVersie().text().isEmpty(); }, "20[]"},
        {"a reset of the exits", [] {},
         [&] {
             controller.memory.exits[5].position += 100;
             controller.line.inject(Fault::Lose, Command::FactoryReset);
             window->CboxFabriekAfritten().setValue(true);
             window->tfFabrieksInstellingenVerificatie().showText("739");
             click(window->PbFabrieksInstelling());
         },
         [&] { return window->pbStartWijzigen().isEnabled() && state().afrit == controller.memory.exits; },
         "53[2]"},
        {"the first sample of a save", [] {},
         [&] {
             click(window->pbStartInstellen());
             controller.line.inject(Fault::Lose, Command::PositionSample);
             click(window->PbAfritBewarenGroen());
         },
         [&] { return state().bridge.move || window->PbAfritBewarenRood().isEnabled(); }, "35[1]"},
        {"the end of the half turn", [] {},
         [&] {
             click(window->pbStartInstellen());
             controller.line.inject(Fault::Lose, Datagram{Command::TurnToPosition, {MoveState::Stopped}});
             click(window->PbAfritBewarenGroen());
         },
         [&] { return window->PbAfritBewarenRood().isEnabled(); }, ""},
    };
    for (const auto& [what, lose, act, goneOn, askedTwice] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        controller = {};
        lose();
        connect();
        playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
        act();
        playUntil(goneOn);
        const std::string frames = describeFrames(takeSent());
        if (*askedTwice != '\0') {
            EXPECT_EQ(occurrences(frames, askedTwice), 2) << frames;
        }
        EXPECT_EQ(dismissMessages(), QStringList{});
    }
}

// An answer that never comes is said, and the step can be taken again.
TEST_F(Waits, AnAnswerThatNeverComesIsSaidAndTheStepOfferedAgain) {
    connect();
    playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
    click(window->pbStartInstellen());
    controller.line.inject(Fault::Lose, Command::PositionSample, 4);
    click(window->PbAfritBewarenGroen());
    run(8s);
    EXPECT_EQ(dismissMessages(),
              QStringList{"De positie kon niet worden gemeten. Druk opnieuw op [Bewaren]."});
    ASSERT_TRUE(window->PbAfritBewarenGroen().isEnabled());
    click(window->PbAfritBewarenGroen());
    playUntil([&] { return window->PbAfritBewarenRood().isEnabled(); });
    EXPECT_TRUE(state().instelAfrit[1].green.taught());
}

// What a step relies on reaches the controller, however full the queue and wherever the cable is pulled.
TEST_F(Waits, AnOrderThatAStepReliesOnArrives) {
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<bool()> arrived;
    } cases[] = {
        {"Write values with a full queue",
         [&] {
             window->vekSliderPWM().setValue(3);
             window->vekSliderVertragingEind().setValue(40);
             fillQueue();
             click(window->vekButtonBewaarInstellingen());
         },
         [&] {
             return controller.memory.motorSettings.byte(8) == 3 &&
                    controller.memory.delaySettings.byte(4) == 40;
         }},
        {"a green save with a full queue",
         [&] {
             click(window->pbStartInstellen());
             fillQueue();
             click(window->PbAfritBewarenGroen());
         },
         [&] { return state().instelAfrit[1].green.taught(); }},
        {"the end of the teach mode of a Cancel that the cable cut off",
         [&] {
             click(window->pbStartInstellen());
             playUntil([&] { return controller.teachMode; });
             click(window->PbAfritAnnuleren());
             serial.unplug();
             dismissMessages();
             connect();
         },
         [&] { return !controller.teachMode; }},
        {"a disconnect request with a full queue",
         [&] {
             fillQueue();
             click(window->comPBStart());
         },
         [&] { return !state().KWPopen && window->comPBStart().text() == "Verbind"; }},
    };
    for (const auto& [what, act, arrived] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        controller = {};
        connect();
        playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
        act();
        playUntil(arrived);
    }
}

// A change that a newer table superseded is never written over it.
TEST_F(Waits, AnOlderChangeIsNotWrittenOverANewerTable) {
    connect();
    playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
    // Left pending by a Done whose read-back never came whole.
    state().changeWrite = ChangeWrite{.slot = 1, .green = 720, .red = 8900, .readBack = false};
    click(window->pbStartInstellen());
    sent();
    teach(1000, 9190);
    teach(3000, 11195);
    click(window->PbAfritGereed());
    playUntil([&] { return state().InstelFase == TeachPhase::Idle; });
    serial.unplug();
    dismissMessages();
    const ExitTable uploaded = controller.memory.exits;
    connect();
    playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
    EXPECT_THAT(describeFrames(takeSent()), testing::Not(HasSubstr("38[")));
    EXPECT_EQ(controller.memory.exits, uploaded);
}

} // namespace
} // namespace vek::test
