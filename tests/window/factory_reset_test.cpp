/*
 * Drives the factory reset controls through the window: one test walks through what arms and
 * disarms the button, the other presses it against the simulated controller and compares the
 * memories afterwards. The reset needs a ticked box, the exact code and a live connection. The
 * boxes choose the parts to reset, which the order carries as 1 for the settings, 2 for the exits
 * and 3 for both.
 */
#include "tests/support/window_test.h"

namespace vek::test {
namespace {

class FactoryReset : public WindowTest {
protected:
    // Adds to what the field holds and doesn't clear it: after 73, typing 90 makes 7390.
    void type(const char* text) {
        click(window->tfFabrieksInstellingenVerificatie());
        QTest::keyClicks(&window->tfFabrieksInstellingenVerificatie(), text);
    }
};

// A reset can't be undone, so its confirmation must stand whole at the moment of the press.
TEST_F(FactoryReset, IsArmedOnlyWhileCodeBoxAndConnectionAllStand) {
    TextField& code = window->tfFabrieksInstellingenVerificatie();
    const auto key = [&](Qt::Key key) { QTest::keyClick(&code, key); };
    const auto typeOver = [&](const char* text) {
        code.selectAll();
        QTest::keyClicks(&code, text);
    };
    // The steps run in order on one window and each starts from what the last one left, so none
    // can be moved or dropped alone. Unticking a box, for example, must keep the code: the next
    // step ticks the other box and is armed without typing.
    const struct {
        const char* what;
        std::function<void()> step;
        bool armed;
    } steps[] = {
        {"the code before any connection", [&] { click(window->CboxFabriekMotor()), type("739"); }, false},
        {"connected", [&] { connectByHand(); }, true},
        {"a blank before it", [&] { key(Qt::Key_Home), key(Qt::Key_Space); }, false},
        {"the blank taken out", [&] { key(Qt::Key_Backspace); }, true},
        {"a digit taken out", [&] { key(Qt::Key_End), key(Qt::Key_Backspace); }, false},
        {"a digit too many", [&] { type("90"); }, false},
        {"the code whole again", [&] { key(Qt::Key_Backspace); }, true},
        {"its box unticked", [&] { click(window->CboxFabriekMotor()); }, false},
        {"the other ticked", [&] { window->CboxFabriekAfritten().click(); }, true},
        {"another language", [&] { click(window->CanvasEngels()); }, true},
        {"other text", [&] { typeOver("hello"); }, false},
        {"the code typed over it", [&] { typeOver("739"); }, true},
        {"pressed once the disconnect is asked for",
         [&] {
             // Asking for the disconnect disarms the button at once, before the controller
             // answers: the press right after it adds no order to the 2.
             window->comPBStart().click(), window->PbFabrieksInstelling().click();
             EXPECT_EQ(sent(), "2[]");
         },
         false},
        {"disconnected", [&] { answer(2); }, false},
        {"connected again", [&] { connectByHand(); }, false},
    };
    EXPECT_TRUE(code.isHidden());
    for (const auto& [what, step, armed] : steps) {
        step();
        EXPECT_EQ(window->PbFabrieksInstelling().isEnabled(), armed) << what;
        EXPECT_EQ(code.backColor(), armed ? qRgb(128, 255, 128) : qRgb(255, 255, 255)) << what;
    }
    // The code went with the old connection, so connecting again can't arm the button by itself.
    EXPECT_EQ(code.text(), "");
    EXPECT_EQ(sent(), "");
}

TEST_F(FactoryReset, ResetsWhatIsTickedAndReadsItBack) {
    const sim::Memory factory = sim::Memory::fromFactory();
    connectController();
    for (const auto& [settings, exits, order] :
         {std::tuple(true, false, "53[1]"), {false, true, "53[2]"}, {true, true, "53[3]"}}) {
        // Each round begins with a used memory and a saved slider value of 3, so a part that the
        // reset leaves alone can be told from one set back to its factory value, 10 for the
        // slider.
        controller.memory = sim::Memory::inUse();
        window->vekSliderPWM().setValue(3);
        click(window->vekButtonBewaarInstellingen());
        // Takes the save's orders out of the way, so that the reset order is the first one seen
        // below.
        sent();
        window->CboxFabriekMotor().setValue(settings);
        window->CboxFabriekAfritten().setValue(exits);
        // A code left over from the round before would make 739739 here and the press would send
        // nothing, so the reset must have emptied the field.
        type("739");
        click(window->PbFabrieksInstelling());
        settle();

        EXPECT_THAT(sent(), testing::StartsWith(order));
        EXPECT_EQ(window->vekSliderPWM().value(), settings ? 10 : 3);
        EXPECT_EQ(controller.memory.exits == factory.exits, exits);
        EXPECT_EQ(state().afrit, controller.memory.exits);
        EXPECT_FALSE(window->PbFabrieksInstelling().isEnabled());
        EXPECT_FALSE(window->CboxFabriekMotor().isChecked() || window->CboxFabriekAfritten().isChecked());
    }
}

} // namespace
} // namespace vek::test
