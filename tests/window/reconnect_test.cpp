#include "tests/support/teaching_test.h"

namespace vek::test {
namespace {

// The cable is pulled at the moment that matters, and the next connection shows what the end of the last
// one left behind. The test plays the controller.
class Reconnect : public TeachingTest {
protected:
    void pullCable() {
        serial.unplug();
        EXPECT_EQ(dismissMessages(), QStringList{"A serial port error occurred."});
    }

    // Up to the controller's answer to the connect request, with nothing else answered.
    void connectAgain() {
        runUntil([&] { return window->comPBStart().isEnabled(); });
        click(window->comPBStart());
        answer(1);
    }

    void typeResetCode() {
        click(window->tfFabrieksInstellingenVerificatie());
        QTest::keyClicks(&window->tfFabrieksInstellingenVerificatie(), "739");
    }

    void answerEntries(int from, int to) {
        for (int number = from; number <= to; ++number) {
            const int position = 300 * number + 7;
            answer(31, {number, position / 256, position / 128 % 2, position % 128, 1});
        }
    }

    static int count(const std::string& frames, const std::string& frame) {
        return occurrences(" " + frames + " ", (" " + frame + " ").c_str());
    }
};

// While the cable is out nothing is asked and no try is spent; the next connection asks afresh, with all
// of its tries.
TEST_F(Reconnect, AWaitThatTheCableCutSpendsNoTriesAndTheNextConnectionAsksAfresh) {
    const char* const requests[] = {"20[]", "51[]", "52[]", "3[]", "31[1]"};
    connectOnly();
    run(1200ms);
    const std::string resent = sent();
    for (const char* request : requests) {
        EXPECT_EQ(count(resent, request), 1) << request << " was asked again before the cut";
    }
    pullCable();
    run(10s);
    EXPECT_EQ(dismissMessages(), QStringList{}) << "no answer was given up on";
    sent();

    connectAgain();
    run(8s);
    const std::string frames = sent();
    for (const char* request : requests) {
        EXPECT_EQ(count(frames, request), 4) << request;
    }
    dismissMessages();
}

// A write that a cut dropped before it left never reached the controller, and nothing sends it again: once
// the connection has ended, the user is told which press to make again, in the window's language.
TEST_F(Reconnect, AWriteThatTheEndOfTheConnectionDroppedIsSaid) {
    const QString resetNotSent = "De reset is niet verstuurd; verbind opnieuw en druk opnieuw op RESET.";
    const auto reset = [&] {
        window->CboxFabriekAfritten().setValue(true);
        typeResetCode();
        click(window->PbFabrieksInstelling());
    };
    const auto writeValues = [&] { click(window->vekButtonBewaarInstellingen()); };
    const auto disconnect = [&] {
        click(window->comPBStart());
        EXPECT_EQ(dismissMessages(), QStringList{}) << "nothing is said before the connection has ended";
        answer(2);
    };
    const auto unplug = [&] { serial.unplug(); };
    const struct {
        const char* what;
        Canvas& (Controls::*flag)() const;
        std::function<void()> press, end;
        bool queuedBehind; // nine relay orders wait ahead of the press
        QStringList said;
    } cases[] = {
        {"a reset, the cable pulled",
         &Controls::CanvasNederlands,
         reset,
         unplug,
         true,
         {"A serial port error occurred.", resetNotSent}},
        {"a reset that left, the cable pulled",
         &Controls::CanvasNederlands,
         reset,
         unplug,
         false,
         {"A serial port error occurred."}},
        {"Write values, Disconnect",
         &Controls::CanvasEngels,
         writeValues,
         disconnect,
         true,
         {"The settings were not sent; connect again and press [Write values] again."}},
        {"both, Disconnect",
         &Controls::CanvasDuits,
         [&] { writeValues(), reset(); },
         disconnect,
         true,
         {"Das Zurücksetzen wurde nicht gesendet; verbinden Sie neu und drücken Sie erneut RESET.\n"
          "Die Einstellungen wurden nicht gesendet; verbinden Sie neu und drücken Sie erneut [Werte "
          "Speichern]."}},
    };
    for (const auto& [what, flag, press, end, queuedBehind, said] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        click(((*window).*flag)());
        connectByHand();
        for (int relayClick = 0; queuedBehind && relayClick < 9; ++relayClick) {
            click(window->PushButton6());
        }
        press();
        if (!queuedBehind) {
            sent();
        }
        end();
        EXPECT_EQ(dismissMessages(), said);
        connectByHand();
        EXPECT_EQ(dismissMessages(), QStringList{}) << "said once";
    }
}

// Whatever ends the connection, the pages hold nothing that stood for the last one: a code typed for a
// reset, settings or a table that were read on it. The boxes ticked and the prompt stay, as do the runs.
TEST_F(Reconnect, APulledCableLeavesThePagesAsADisconnectDoes) {
    const auto held = [&] {
        TextField& code = window->tfFabrieksInstellingenVerificatie();
        return enabledAmong({{"PbFabrieksInstelling", 'R'},
                             {"vekButtonBewaarInstellingen", 'W'},
                             {"pbStartWijzigen", 'C'},
                             {"pbStartInstellen", 'T'}},
                            &window->TabPanel1()) +
               (window->CboxFabriekMotor().isChecked() ? " ticked" : " unticked") +
               (code.isVisible() ? " prompt '" : " hidden '") + code.text().toStdString() +
               (code.backColor() == qRgb(255, 255, 255) ? "' white" : "' green");
    };
    const struct {
        const char* what;
        std::function<void()> end;
    } ends[] = {
        {"Disconnect", [&] { click(window->comPBStart()), answer(2); }},
        {"the cable pulled", [&] { pullCable(); }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        openWindow(services());
        connectByHand();
        click(window->CboxFabriekMotor());
        typeResetCode();
        ASSERT_EQ(held(), "RWCT ticked prompt '739' green");
        end();
        EXPECT_EQ(held(), " ticked prompt '' white");
        connectAgain();
        EXPECT_EQ(held(), "T ticked prompt '' white") << "the next connection, before its answers";
        dismissMessages();
    }
}

// A close says it too, and the window goes once the user has read it.
TEST_F(Reconnect, AResetThatACloseDroppedIsSaidBeforeTheWindowGoes) {
    connectByHand();
    for (int relayClick = 0; relayClick < 9; ++relayClick) {
        click(window->PushButton6());
    }
    click(window->CboxFabriekMotor());
    typeResetCode();
    click(window->PbFabrieksInstelling());
    window->close();
    run(1s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_THAT(sent(), testing::Not(testing::HasSubstr("53[")));
    EXPECT_EQ(dismissMessages(),
              QStringList{"De reset is niet verstuurd; verbind opnieuw en druk opnieuw op RESET."});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Reconnect, ATableReadThatTheCableCutStartsAgainFromItsFirstEntry) {
    const struct {
        const char* what;
        int readBeforeTheCut;
    } cases[] = {{"cut after entry 20", 20}, {"read whole before the cut", 48}};
    for (const auto& [what, readBeforeTheCut] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        connectOnly();
        answerEntries(1, readBeforeTheCut);
        EXPECT_EQ(window->pbStartWijzigen().isEnabled(), readBeforeTheCut == 48);
        sent();
        pullCable();
        sent();

        connectAgain();
        const std::string frames = sent();
        EXPECT_EQ(count(frames, "31[1]"), 1);
        EXPECT_EQ(count(frames, "31[21]"), 0) << frames;
        // A late answer of the last connection's read takes no place in this one.
        answerEntries(21, 21);
        EXPECT_EQ(sent(), "");
        answerEntries(1, 47);
        sent();
        EXPECT_FALSE(window->pbStartWijzigen().isEnabled())
            << "the table is not yet whole on this connection";
        answerEntries(48, 48);
        EXPECT_TRUE(window->pbStartWijzigen().isEnabled());
        dismissMessages();
    }
}

// Settings read on the last connection may no longer be what the controller holds.
TEST_F(Reconnect, SettingsAreWrittenBackOnlyOnceBothHaveComeOnThisConnection) {
    connectOnly();
    answer(51, {21, 82, 99, 99, 33, 54, 5, 16});
    answer(52, {7, 8, 127, 10, 0, 1});
    EXPECT_TRUE(window->vekButtonBewaarInstellingen().isEnabled());
    pullCable();
    connectAgain();
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled());
    answer(51, {21, 82, 99, 99, 33, 54, 5, 16});
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled());
    answer(52, {7, 8, 127, 10, 0, 1});
    EXPECT_TRUE(window->vekButtonBewaarInstellingen().isEnabled());
    dismissMessages();
}

// A measurement that the cable cut is over: the next connection asks none of its samples, a late one
// counts for nothing, and the side is saved again from its first sample.
TEST_F(Reconnect, AMeasurementThatTheCableCutIsMeasuredAgainFromItsFirstSample) {
    const struct {
        const char* what;
        std::function<void()> upTo;
        BevelButton& (Controls::*save)() const;
    } cases[] = {
        {"a side being taught", [&] { start(); }, &Controls::PbAfritBewarenGroen},
        {"a side being changed",
         [&] {
             answerExitTable();
             sent();
             click(window->pbStartWijzigen());
             window->PopMenuWijzigen().setCurrentText("3");
             click(window->PbAfritWijzigStart());
             // The turn's end is reported once its order has reached the controller.
             sent();
             answer(10, {0, 3});
             bridgeAt(controller.memory.exits[3].position);
         },
         &Controls::PbAfritWijzigBewarenGroen},
    };
    for (const auto& [what, upTo, save] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        connectByHand();
        upTo();
        BevelButton& button = ((*window).*save)();
        click(button);
        for (int number = 1; number <= 4; ++number) {
            answer(35, {number, 3, 0, 104});
        }
        sent();
        pullCable();
        sent();

        connectAgain();
        EXPECT_THAT(sent(), testing::Not(testing::HasSubstr("35[")));
        answer(35, {5, 3, 0, 104});
        EXPECT_EQ(sent(), "") << "a late sample asks for no next";
        bridgeAt(controller.memory.exits[3].position);
        ASSERT_TRUE(button.isEnabled());
        click(button);
        EXPECT_THAT(sent(), testing::StartsWith("35[1]"));
        dismissMessages();
    }
}

} // namespace
} // namespace vek::test
