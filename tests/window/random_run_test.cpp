#include "exits/upload.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QElapsedTimer>

#include <iostream>
#include <random>
#include <sstream>

namespace vek::test {
namespace {

constexpr int maxSteps = 1'000'000;
constexpr Milliseconds maxTime = 30s;
// All exits are taught once in a window's life, so the run takes a new window now and then.
constexpr int stepsPerWindow = 4000;

// Watches the frames that leave, and fails the test on one that must not.
struct Watch {
    bool buttonJogRuns = false;
    bool keyJogRuns = false;
    bool uploadAllowed = false;
    bool uploadRuns = false;   // from the first 37 to the 40 that ends the upload, or its failure
    bool disconnected = false; // from a 2 to the next 1
    int changesAllowed = 0;
    std::map<int, int> uploadedStates;
    std::map<int, int> counts;

    void see(const std::string& frame) {
        std::istringstream in(frame);
        std::vector<int> numbers;
        for (int number = 0; in >> number; in.ignore()) {
            numbers.push_back(number);
        }
        ++counts[numbers[0]];
        seeJog(frame, buttonJogRuns, frame.starts_with("32[1,"), frame == "32[0,0]");
        seeJog(frame, keyJogRuns, frame == "30[1,1]" || frame == "30[2,1]", frame == "30[0,0]");
        const bool jogStarts = (numbers[0] == 32 && numbers.size() > 1 && numbers[1] > 0) ||
                               frame == "30[1,1]" || frame == "30[2,1]";
        EXPECT_FALSE(disconnected && jogStarts) << frame << " follows the disconnect request";
        disconnected = numbers[0] == 2 || (disconnected && numbers[0] != 1);
        EXPECT_FALSE(uploadRuns && numbers[0] == 38) << frame << " while the table is uploaded";
        uploadRuns = numbers[0] == 37 || (uploadRuns && numbers[0] != 40);
        if (numbers[0] == 37 || numbers[0] == 38) {
            EXPECT_TRUE(numbers[0] == 37 ? uploadAllowed : changesAllowed-- > 0) << frame << " without Done";
            EXPECT_TRUE(numbers[1] >= 1 && numbers[1] <= 48 && numbers[2] < 64)
                << frame << " is out of range";
        }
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
        openWindow(services());
        serial.writeTimes.clear();
        framesTimed = 0;
        controller = {};
        controller.beforeServing = [this](const Datagram& request) {
            if (const auto jog = controller.jog(); jog && request.command == Command::Disconnect) {
                ADD_FAILURE() << "the bridge still jogs at " << describe(*jog) << " when 2[] arrives";
            }
        };
        watch = {.uploadedStates = {}, .counts = watch.counts};
        buttons = window->centralWidget()->findChildren<QAbstractButton*>();
        buttons.removeIf([](const QWidget* button) { return button->objectName().isEmpty(); });
        // From a line that lets procedures run to their end, to one that floods the queue.
        noisePercent = pick(std::array{2, 10, 40, 90});
        connectController();
    }

    void step() {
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
        letGo();
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyRelease(window.get(), key);
        }
        controllerAttached = false;
        pass(4s);
        EXPECT_FALSE(watch.buttonJogRuns || watch.keyJogRuns) << "a released jog never got its stop";
    }

    Watch watch;

private:
    int below(int limit) { return static_cast<int>(random() % limit); }

    static std::string describe(const Datagram& datagram) { return describeFrames(frame(datagram)); }

    template <class Range>
    auto pick(const Range& range) -> typename Range::value_type {
        return range[below(std::ssize(range))];
    }

    void pass(Milliseconds time) {
        if (!uploading(state()) && state().InstelFase == TeachPhase::Running) {
            watch.uploadRuns = false; // it has failed
        }
        run(time);
        for (const std::string& frame : readFrames(takeSent())) {
            watch.see(frame);
        }
        seeJogBar();
        const auto& times = serial.writeTimes;
        for (; framesTimed < times.size(); ++framesTimed) {
            EXPECT_TRUE(framesTimed == 0 || times[framesTimed] - times[framesTimed - 1] >= 95ms)
                << "a frame " << (times[framesTimed] - times[framesTimed - 1]).count()
                << " ms after the one before";
        }
    }

    // The panel switch puts the operating panel in the jog bar's place, and a jog that runs there must get
    // its stop: one must wait in the queue. A move of the teach run switches the bar off too, but it offers
    // an emergency stop of its own.
    void seeJogBar() {
        const bool barOff = window->CboxSchermen().isChecked() && !window->VekPushBInstelStop().isEnabled() &&
                            window->PbAfritNoodstop().isHidden();
        const bool heard =
            state().KWPopen && serial.isOpen() && controllerAttached && !controller.line.hungUp();
        const auto queue = std::span(state().outData).first(state().outBufferTeller);
        const bool stopQueued = std::ranges::find(queue, jogStop) != queue.end();
        const auto jog = controller.jog();
        if (jog && jog->command == Command::JogOrder && barOff && heard && !stopQueued && held == nullptr) {
            ADD_FAILURE() << "the bridge still jogs at " << describe(*jog)
                          << " with the jog bar switched off";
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
        serial.deliver(bytes);
        if (command == 35 && before) {
            const std::optional<AveragingRun>& after = state().averagingRun;
            EXPECT_TRUE(after && after->samples.count == before->samples.count &&
                        sums == std::pair(state().waardeHiGem, state().waardeLoGem))
                << "the stray sample " << testing::PrintToString(data) << " went into the mean";
        }
    }

    // The controller's own word that a jog ended looks like the answer to a stop, and so does a copy.
    void disturbJogStops() {
        const int kind = below(4);
        if (kind == 0) {
            controller.endJog();
        } else if (kind == 1) {
            controller.line.send(jogStop);
        } else {
            controller.line.delay = 10ms * (1 + below(100));
            controller.line.inject(pick(std::array{sim::Fault::Repeat, sim::Fault::Delay}), jogStop);
        }
    }

    void disturbLine() {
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
            controller.line.inject(pick(std::array{Lose, Repeat, Shorten, Corrupt, Delay}),
                                   static_cast<Command>(command));
        } else if (below(10) == 0) {
            serial.unplug();
        }
    }

    void actAsUser() {
        const int kind = below(100);
        if (QApplication::activeModalWidget() != nullptr) {
            dismissMessages();
        } else if (held != nullptr) {
            letGo();
        } else if (controller.jog() && below(15) == 0) {
            interruptJog();
        } else if (below(20) == 0) {
            clickIfUsable(coarseJogButton()); // the jog that the end of a procedure must stop
        } else if (kind < 80) {
            clickSomething();
        } else if (kind < 88) {
            QTest::simulateEvent(window.get(), below(3) == 0, pick(std::array{Qt::Key_Left, Qt::Key_Right}),
                                 {}, {}, false);
        } else if (kind < 99) {
            changeSomeValue();
        } else {
            click(*pick(
                std::array{&window->CanvasDuits(), &window->CanvasEngels(), &window->CanvasNederlands()}));
        }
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
        watch.uploadAllowed |= &button == &window->PbAfritGereed();
        watch.changesAllowed += &button == &window->PbAfritWijzigGereed() ? 2 : 0;
        if (&button == &window->VekPushBInstel() || &button == &window->VekPushBInstel4()) {
            held = &button;
            press(button);
        } else {
            button.click();
        }
        if (&button == &window->VekPushBInstelStop() && below(2) == 0) {
            jogAgainSoon();
        }
    }

    QAbstractButton& coarseJogButton() {
        return *pick(std::array<QAbstractButton*, 4>{&window->VekPushInstelB(), &window->VekPushBInstel3(),
                                                     &window->VekPushBInstel1(), &window->VekPushBInstel2()});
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
            window->tfWijzigAfritHuidig().showText(
                QString::number(window->tfWijzigAfritMinimum().text().toDouble() + below(20)));
            window->tfFabrieksInstellingenVerificatie().showText(below(50) == 0 ? "739" : "");
        }
    }

    void letGo() {
        if (held != nullptr) {
            release(*std::exchange(held, nullptr));
        }
    }

    // Fixed, unless gtest is told to shuffle, with --gtest_random_seed or a seed of its own.
    std::mt19937 random{20261226U +
                        (GTEST_FLAG_GET(shuffle)
                             ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())
                             : 0U)};
    std::size_t framesTimed = 0;
    QList<QAbstractButton*> buttons;
    QAbstractButton* held = nullptr;
    int noisePercent = 0;
};

TEST_F(RandomRun, KeepsEveryPromiseOnABadLine) {
    QElapsedTimer timer;
    timer.start();
    int steps = 0;
    while (steps < maxSteps && !timer.hasExpired(maxTime.count()) && !HasFailure()) {
        startWindow();
        for (int count = 0; count < stepsPerWindow && !HasFailure(); ++count, ++steps) {
            step();
        }
        letGoAndDrain();
    }
    std::cout << steps << " steps in " << timer.elapsed()
              << " ms; frames by command: " << testing::PrintToString(watch.counts) << '\n';
    for (const int command : {32, 37, 38}) {
        EXPECT_TRUE(HasFailure() || watch.counts[command] > 0)
            << "the run never got as far as command " << command;
    }
}

} // namespace
} // namespace vek::test
