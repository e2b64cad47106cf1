/*
 * Tests the operating panel: turns, stops, relays and settings, each checked by the frames that
 * the clicks produce. Most of it plays the controller by hand, with answer() supplying the bytes;
 * one test runs against a simulated controller whose bridge moves. Orders and settings depend on
 * the connection, so a test connects first and then clicks, and sent() both lets the frames out
 * and clears the record for the next step.
 */
#include "tests/support/window_test.h"

namespace vek::test {
namespace {

class Operating : public WindowTest {
protected:
    // What was sent, without the position requests that follow a turn from its order on.
    std::string ordersSent() {
        // The optional space goes with the request, so "5[1,1] 30[] 30[]" becomes "5[1,1]".
        return QString::fromStdString(sent()).remove(QRegularExpression(" ?30\\[\\]")).toStdString();
    }
};

TEST_F(Operating, StartAndKerenTakeTheTargetFromTheField) {
    connectByHand();
    click(window->vekPbStart());
    EXPECT_EQ(ordersSent(), "5[1,1]");
    EXPECT_EQ(window->vekLedStart().color(), led::red);

    click(window->vekPbLinks());
    // Keren sends the exit half a circle on, 24 of 48 places, wrapping round: 1 gives 25 and 25
    // gives 1. It also puts that exit in the target field, so the Start that follows sends the
    // same order again.
    for (const auto& [target, orders] : {std::pair(1, "5[2,25] 5[2,25]"),
                                         {24, "5[2,48] 5[2,48]"},
                                         {25, "5[2,1] 5[2,1]"},
                                         {48, "5[2,24] 5[2,24]"}}) {
        window->vekSlDoel().setValue(target);
        click(window->vekPbKeren());
        click(window->vekPbStart());
        EXPECT_EQ(ordersSent(), orders);
    }
    // After the last round the slider stands at 48 and the field at 24. A mere move over the
    // slider writes 48 back into the field, and Start sends that.
    QTest::mouseMove(window->windowHandle(), centreOf(window->vekSlDoel()));
    click(window->vekPbRechts());
    click(window->vekPbStart());
    EXPECT_EQ(ordersSent(), "5[1,48]") << "the pointer over the slider brings its value back";
}

// An order that can't reach the controller must not look given.
TEST_F(Operating, OrdersCanBeGivenOnlyWhileConnected) {
    QWidget& panel = window->RectBedienscherm();
    const auto usable = [&] {
        // isEnabledTo() also looks at the parents between the control and the window, but not at
        // the window itself.
        return panel.isEnabled() && window->vekPbNoodstop().isEnabledTo(window.get()) &&
               window->vekSlDoel().isEnabledTo(window.get());
    };
    EXPECT_FALSE(usable()) << "before the first connection";
    // The connect button can be used only once the port list has been filled, which takes some
    // time.
    runUntil([&] { return window->comPBStart().isEnabled(); });
    click(window->comPBStart());
    EXPECT_FALSE(usable()) << "before the controller has answered";
    answer(1);
    EXPECT_TRUE(usable());
    // Cancelling the teaching has to give the panel back as it was.
    click(window->pbStartInstellen());
    click(window->PbAfritAnnuleren());
    EXPECT_TRUE(usable()) << "after teaching";
    click(window->comPBStart());
    EXPECT_FALSE(usable()) << "once the disconnect is asked for";
    answer(2);
    EXPECT_FALSE(usable()) << "after a disconnect";
    click(window->comPBStart());
    answer(1);
    serial.unplug();
    dismissMessages();
    EXPECT_FALSE(usable()) << "after a pulled cable";
}

TEST_F(Operating, TheBridgeTurnsIsFollowedAndCanBeStopped) {
    connectController();
    EXPECT_EQ(state().afrit, controller.memory.exits);
    window->vekSlDoel().setValue(13);
    click(window->vekPbStart());
    run(1s);
    EXPECT_EQ(window->vekLedStart().color(), led::green);
    // The order goes out once; the position requests after it follow the turn, four or five in the
    // first second.
    EXPECT_THAT(sent(), testing::MatchesRegex(R"(5\[1,13\]( 30\[\]){4,5})"));

    click(window->vekPbNoodstop());
    settle();
    // The bridge must have halted short of exit 13, or the Start below would prove nothing about
    // going on.
    EXPECT_LT(controller.bridge.position(), controller.memory.exits[13].position);
    // The same button sends 8[1] while the bridge turns and 8[3] now that it stands.
    click(window->vekPbNoodstop());
    EXPECT_THAT(sent(), testing::AllOf(testing::HasSubstr("8[1] "), testing::EndsWith(" 8[3]")));

    click(window->vekPbStart());
    settle();
    EXPECT_EQ(window->vekTfHuidig().text(), "13");
    EXPECT_EQ(state().wijzigAfritBrug, controller.memory.exits[13].position);
    EXPECT_EQ(window->vekLedNoodstop().color(), led::grey);
}

TEST_F(Operating, TheRelayButtonSendsTheNumberShown) {
    connectByHand();
    click(window->PushButton6());
    window->vekSlRelais().setValue(48);
    click(window->PushButton6());
    EXPECT_EQ(sent(), "6[1,0] 6[1,48]");
}

TEST_F(Operating, SettingsGoBackAsTheyCameTheHiddenOneIncluded) {
    connectByHand();
    click(window->vekButtonHaalWaardenOP());
    EXPECT_EQ(sent(), "51[] 52[]");
    // The two 99s mark bytes that must not come back: the third is written as a copy of the fifth,
    // 33, and the fourth as 0. In the delays the last two are written as 0 and 1, whatever came.
    answer(51, {21, 82, 99, 99, 33, 54, 5, 16});
    answer(52, {7, 8, 127, 10, 99, 99});
    click(window->vekButtonBewaarInstellingen());
    EXPECT_EQ(sent(), "51[21,82,33,0,33,54,5,16] 52[7,8,127,10,0,1]");
}

TEST_F(Operating, SettingsOutsideTheirSlidersGoBackAtTheNearestEnd) {
    connectByHand();
    // The second byte is cut from 120 to 100, the fifth raised from 0 to 10 with the third
    // following it, the seventh cut from 99 to 20 and the eighth raised from 0 to 1. The later
    // answer tries the fifth at its upper end, where 41 becomes 40.
    answer(51, {21, 120, 99, 99, 0, 30, 99, 0});
    answer(52, {7, 8, 127, 10, 99, 99});
    click(window->vekButtonBewaarInstellingen());
    EXPECT_EQ(sent(), "51[21,100,10,0,10,30,20,1] 52[7,8,127,10,0,1]");
    answer(51, {21, 82, 99, 99, 41, 54, 5, 16});
    click(window->vekButtonBewaarInstellingen());
    EXPECT_EQ(sent(), "51[21,82,40,0,40,54,5,16] 52[7,8,127,10,0,1]");
}

// Reading the settings is offered where it can reach the controller, and on every connection, whether or
// not its settings have come.
TEST_F(Operating, ReadingTheSettingsIsOfferedWhileTheControllerTakesOrders) {
    // The steps build on each other, so their order matters, and a failed one ends the test.
    const struct {
        const char* what;
        std::function<void()> step;
        bool offered;
    } moments[] = {
        {"before any connection", [] {}, false},
        {"connected, no settings come", [&] { connectOnly(); }, true},
        {"asked to disconnect", [&] { click(window->comPBStart()); }, false},
        {"disconnected", [&] { answer(2); }, false},
        {"connected again", [&] { connectOnly(); }, true},
        {"the cable pulled", [&] { serial.unplug(), dismissMessages(); }, false},
        {"connected once more", [&] { connectOnly(); }, true},
    };
    for (const auto& [what, step, offered] : moments) {
        step();
        ASSERT_EQ(window->vekButtonHaalWaardenOP().isEnabled(), offered) << what;
        if (offered) {
            // Clears the requests that connecting makes by itself; 51 and 52 below then come from
            // the click.
            sent();
            click(window->vekButtonHaalWaardenOP());
            EXPECT_EQ(sent(), "51[] 52[]") << what;
        }
    }
}

// Placeholders written back would set a speed of 0, delays of 0 and a PWM of 1 kHz.
TEST_F(Operating, WritingWaitsForBothSettingsOfThisConnection) {
    const std::vector<int> motor{21, 82, 99, 99, 33, 54, 5, 16};
    const std::vector<int> delays{7, 8, 127, 10, 0, 1};
    // An answer that is cut short counts as not received, and the two may come in either order.
    const struct {
        const char* what;
        std::vector<std::pair<int, std::vector<int>>> answers;
        bool writable;
    } cases[] = {
        {"neither", {}, false},
        {"motor only", {{51, motor}}, false},
        {"delays only", {{52, delays}}, false},
        {"motor without its PWM byte", {{51, {21, 82, 99, 99, 33, 54, 5}}, {52, delays}}, false},
        {"delays without the switch-off delay", {{51, motor}, {52, {7, 8, 127}}}, false},
        {"both", {{52, delays}, {51, motor}}, true},
    };
    for (const auto& [what, answers, writable] : cases) {
        connectOnly();
        for (const auto& [command, data] : answers) {
            answer(command, data);
        }
        EXPECT_EQ(window->vekButtonBewaarInstellingen().isEnabled(), writable) << what;
        // Ends the connection, so that settings received in this case can't help the next one.
        answer(2);
    }
    connectOnly();
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled()) << "the last connection's don't count";
}

// The minimum may not pass the maximum. At 40 the maximum leaves a minimum of 0 alone; a minimum
// of 60 lifts it to 60; a maximum of 30 then pulls the minimum down to 30.
TEST_F(Operating, TheSpeedSliderThatMovesPushesTheOther) {
    window->vekSliderMaximumSnelheid().setValue(40);
    EXPECT_EQ(window->vekTextfMinSnelheid().text(), "0%");
    window->VekSliderMinimumSnelheid().setValue(60);
    EXPECT_EQ(window->vekTextfMaxSnelheid().text(), "60%");
    window->vekSliderMaximumSnelheid().setValue(30);
    EXPECT_EQ(window->vekTextfMinSnelheid().text(), "30%");
}

} // namespace
} // namespace vek::test
