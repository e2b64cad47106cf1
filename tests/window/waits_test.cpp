#include "tests/support/simulated_line.h"

namespace vek::test {
namespace {

using sim::Fault;
using testing::HasSubstr;

class Waits : public SimulatedLine {
protected:
    void resetExits() {
        window->CboxFabriekAfritten().setValue(true);
        window->tfFabrieksInstellingenVerificatie().showText("739");
        click(window->PbFabrieksInstelling());
    }
};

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

// A second reset would reset again, so it goes once; what it did is found out by reading back, and the
// table that it reset is not offered for a change before it has been read. Its answer is given the time of
// a request's resends, and one that comes after the user was told otherwise, while the box is open, is said.
TEST_F(Waits, AResetGoesOnceAndIsReadBackWhateverBecomesOfItsAnswer) {
    const ExitTable factory = sim::Memory::fromFactory().exits;
    const QString unconfirmed =
        "De VEk heeft de reset niet bevestigd. Wat de VEk nu bevat, wordt opnieuw gelezen.";
    const QString confirmedLate = "De VEk heeft de reset toch nog bevestigd.";
    constexpr Milliseconds never = Milliseconds::max();
    const struct {
        const char* what;
        Milliseconds late;     // or never
        bool strayFirst;       // an answer 53 that names no mode comes first
        Milliseconds closedAt; // the user closes what is said, or never
        QStringList said;
    } cases[] = {
        {"answered 3.5 s late", 3500ms, false, never, {}},
        {"answered 4.1 s late", 4100ms, false, never, {confirmedLate}},
        {"answered 4.1 s late, the box closed at 4.05 s", 4100ms, false, 4050ms, {unconfirmed}},
        {"never answered", never, false, never, {unconfirmed}},
        {"never answered, after a stray", never, true, never, {unconfirmed}},
    };
    for (const auto& [what, late, strayFirst, closedAt, said] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        controller = {};
        ASSERT_NE(controller.memory.exits, factory);
        connect();
        playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
        takeSent();
        if (strayFirst) {
            controller.line.send({Command::FactoryReset});
        }
        controller.line.delay = late;
        controller.line.inject(late == never ? Fault::Lose : Fault::Delay, Command::FactoryReset);
        resetExits();
        run(10ms); // the reset leaves
        QStringList closed;
        for (Milliseconds waited{}; waited < 20s; waited += 10ms) {
            run(10ms);
            if (waited >= closedAt && closed.isEmpty()) {
                closed = dismissMessages();
            }
            ASSERT_TRUE(!window->pbStartWijzigen().isEnabled() || state().afrit == factory)
                << "Start wijzigen is offered on the table from before the reset, " << waited.count()
                << " ms after the press";
        }
        EXPECT_TRUE(window->pbStartWijzigen().isEnabled());
        EXPECT_EQ(occurrences(describeFrames(takeSent()), "53["), 1);
        EXPECT_EQ(closed + dismissMessages(), said);
    }
}

// The controller's own reset of its settings, which no press asked for, is read back like any other.
TEST_F(Waits, AnUnaskedResetOfTheSettingsIsReadBack) {
    connect();
    playUntil([&] { return window->vekButtonBewaarInstellingen().isEnabled(); });
    window->vekSliderPWM().setValue(3);
    click(window->vekButtonBewaarInstellingen());
    playUntil([&] { return controller.memory.motorSettings.byte(8) == 3; });
    controller.memory.motorSettings = sim::Memory::fromFactory().motorSettings;
    controller.line.send({Command::FactoryReset, {ResetMode::Settings}});
    playUntil([&] { return window->vekSliderPWM().value() == 10; });
}

// However many waits give up while the controller is silent, and on whichever ticks, the user is told once,
// in one box that names what never came. The next answer ends the silence.
TEST_F(Waits, EverySilenceIsSaidOnce) {
    const QString unanswered = "De VEk geeft geen antwoord.";
    const QString settingsUnread =
        "De instellingen konden niet uit de VEk worden gelezen. Druk op [Lees instellingen].";
    const QString tableUnread =
        "De afrittabel kon niet uit de VEk worden gelezen. Verbind opnieuw om haar te lezen.";
    // It answers the request to connect, and then nothing.
    controller.line.inject(Fault::FallSilent, Command::Version);
    runUntil([&] { return window->comPBStart().isEnabled(); });
    click(window->comPBStart());
    run(15s);
    EXPECT_EQ(dismissMessages(), QStringList{unanswered + '\n' + settingsUnread + '\n' + tableUnread});

    controller.line.recover();
    click(window->vekButtonHaalWaardenOP());
    playUntil([&] { return window->vekButtonBewaarInstellingen().isEnabled(); });
    controller.line.fallSilent();
    click(window->vekButtonHaalWaardenOP());
    run(15s);
    EXPECT_EQ(dismissMessages(), QStringList{settingsUnread}) << "one press, one message";
}

// An upload that the controller stops answering keeps what was taught: Done writes the rest.
TEST_F(Waits, AnUploadThatGaveUpIsWrittenOnByDone) {
    connect();
    playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
    click(window->pbStartInstellen());
    sent();
    teach(1000, 9190);
    // It stores entry 21, and says nothing for 8 s.
    controller.line.inject(Fault::FallSilent, Datagram{Command::ExitTableWrite, {21}});
    click(window->PbAfritGereed());
    runUntil([&] { return controller.line.struck() > 0; });
    run(8s);
    controller.line.recover();
    EXPECT_EQ(
        dismissMessages(),
        QStringList{"De afrittabel is niet volledig in de VEk geschreven. Druk op [Gereed] om de rest te "
                    "schrijven, of op [Annuleren]."});
    EXPECT_TRUE(controller.teachMode);
    takeSent();
    click(window->PbAfritGereed());
    playUntil([&] { return !controller.teachMode; });
    const std::string frames = describeFrames(takeSent());
    EXPECT_THAT(frames, testing::StartsWith("37[21,"));
    EXPECT_EQ(occurrences(frames, "37["), 48 - 20) << frames;
    EXPECT_THAT(frames, testing::ContainsRegex(R"(37\[48,[0-9,]*\] 40\[0\])"));
    EXPECT_EQ(controller.memory.exits, state().afrit);
    EXPECT_EQ(state().InstelFase, TeachPhase::Idle);
    EXPECT_EQ(window->Listbox1().model()->headerData(0, Qt::Horizontal).toString(), "")
        << "no entry is left unconfirmed";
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
