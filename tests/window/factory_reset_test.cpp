#include "tests/support/window_test.h"

namespace vek::test {
namespace {

class FactoryReset : public WindowTest {
protected:
    void type(const char* text) {
        click(window->tfFabrieksInstellingenVerificatie());
        QTest::keyClicks(&window->tfFabrieksInstellingenVerificatie(), text);
    }
};

TEST_F(FactoryReset, NeedsTheExactCodeAndThenStaysArmed) {
    TextField& code = window->tfFabrieksInstellingenVerificatie();
    EXPECT_TRUE(code.isHidden());
    click(window->CboxFabriekMotor());
    type(" 739");
    EXPECT_FALSE(window->PbFabrieksInstelling().isEnabled());
    QTest::keyClick(&code, Qt::Key_Home);
    QTest::keyClick(&code, Qt::Key_Delete);
    EXPECT_EQ(code.backColor(), qRgb(128, 255, 128));
    type("0");

    click(window->CboxFabriekMotor());
    click(window->PbFabrieksInstelling());
    EXPECT_EQ(sent(), "") << "nothing was chosen";
    EXPECT_EQ(code.backColor(), qRgb(255, 255, 255));
    EXPECT_TRUE(code.isHidden() && window->lblFabrieksInstellingVerificatie().isHidden());
}

TEST_F(FactoryReset, ResetsWhatIsTickedAndReadsItBack) {
    const sim::Memory factory = sim::Memory::fromFactory();
    connectController();
    for (const auto& [settings, exits, order] :
         {std::tuple(true, false, "53[1]"), {false, true, "53[2]"}, {true, true, "53[3]"}}) {
        controller.memory = sim::Memory::inUse();
        window->vekSliderPWM().setValue(3);
        click(window->vekButtonBewaarInstellingen());
        sent();
        window->CboxFabriekMotor().setValue(settings);
        window->CboxFabriekAfritten().setValue(exits);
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
