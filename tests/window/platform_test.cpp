/*
 * Tests what the window rests on: number texts, timers, events, the port list, message boxes,
 * lists and sliders. The plain tests build the part they need by itself, while those on the window
 * fixture send clicks, keys and pointer moves to the open window. Some results, such as a list
 * scrolling to its end, come only with the event loop, so these are waited for. The slider tests
 * press the button in one helper and leave it to the caller to end the press.
 */
#include "tests/support/window_test.h"

#include "platform/number_text.h"
#include "platform/port_list.h"
#include "tests/support/sliders.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <clocale>

namespace vek::test {
namespace {

using Platform = WindowTest;

TEST(Numbers, KeepTheirDecimalPointUnderADutchLocale) {
    // Points the C library at the test's own locales, and must come before setlocale().
    qputenv("LOCPATH", TEST_LOCALES);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "nl_NL.UTF-8"), nullptr);
    QLocale::setDefault(QLocale("nl_NL"));
    // Proves that the Dutch locale is in force: strtod() now stops at the point. Without this the
    // cases below could pass under any locale.
    ASSERT_EQ(std::strtod("44.93", nullptr), 44);

    // Blanks, a plus sign and trailing text are accepted, and a comma ends the number, so "7,5" is
    // 7. strtod() itself would read "nan" and the "inf" of "info" as numbers; here they count as
    // no number, which gives 0.
    const std::pair<const char*, double> cases[] = {
        {"44.93", 44.93}, {" +12.5 deg", 12.5}, {"-3", -3}, {"7,5", 7}, {"", 0},
        {"x1", 0},        {"nan", 0},           {"info", 0}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(leadingNumber(text), number) << text;
    }
    EXPECT_EQ(numberText(12.7), "12.7");
    EXPECT_EQ(numberText(16383), "16383");
    // The text must carry enough digits for the exact same double to come back.
    EXPECT_EQ(leadingNumber(numberText(toDegrees(1))), toDegrees(1));

    // Both locales hold for the whole process, so they are put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

TEST(Timers, RepeatingKeepsItsBeatAndASingleShotCountsAnew) {
    ManualClock clock;
    int ticks = 0;
    Timer timer(clock, 100ms);
    timer.action.bind([&] { ++ticks; });
    const auto ticksIn = [&](Milliseconds time) {
        clock.advance(time);
        return std::exchange(ticks, 0);
    };
    // Ticks fall at 100 and 200 ms. Setting the same mode again at 260 must not move the beat, so
    // the next falls at 300, within the 40 ms that follow.
    timer.setMode(Timer::Mode::Repeating);
    EXPECT_EQ(ticksIn(260ms), 2);
    timer.setMode(Timer::Mode::Repeating);
    EXPECT_EQ(ticksIn(40ms), 1);
    // Now at 300 ms. A single shot set here and again at 360 counts from 360: nothing has come at
    // 459, and one tick comes at 460. In the rest of that second no other follows, until restart()
    // sets it off again.
    timer.setMode(Timer::Mode::Single);
    EXPECT_EQ(ticksIn(60ms), 0);
    timer.setMode(Timer::Mode::Single);
    EXPECT_EQ(ticksIn(99ms), 0);
    EXPECT_EQ(ticksIn(1s), 1);
    timer.restart();
    EXPECT_EQ(ticksIn(1s), 1);
}

TEST(Events, AnErrorInAHandlerIsReportedAndGoesNoFurther) {
    PlainEvent event;
    // The exception has to stop inside raise() and come out as text on stderr; if it got through,
    // it would end this test.
    event.bind([] { throw std::runtime_error("out of order"); });
    testing::internal::CaptureStderr();
    event.raise();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("out of order"));
}

TEST(Ports, AreAskedAgainOnlyAfterTheDeviceFolderChanged) {
    const QTemporaryDir folder;
    const std::filesystem::path path = folder.path().toStdString();
    QStringList present{"ttyA"};
    int asked = 0;
    // The first call counts as a change. After a change the system is asked on two calls running
    // and then no more, so ten calls ask twice.
    const PortList ports = cachedUntilChange([&] { return ++asked, present; }, path);
    for (int tick = 0; tick < 10; ++tick) {
        EXPECT_EQ(ports(), present);
    }
    EXPECT_EQ(asked, 2);

    // The time is set forward by a full second, so that the change shows even where the file
    // system keeps coarse times.
    last_write_time(path, last_write_time(path) + 1s);
    // Uses up the first of the two questions while the system still gives the old list; the second
    // one then finds ttyB.
    ports();
    present.append("ttyB"); // the system's list may lag behind the folder
    EXPECT_EQ(ports(), present);
}

TEST_F(Platform, MessageBoxesQueueUpWhileTheLinkGoesOn) {
    connectOnly();
    // The first "one" is on the screen, so the second may wait behind it. The last equals a
    // message that is already waiting and is left out.
    for (const char* text : {"one", "one", "two", "one"}) {
        window->showMessage(text);
    }
    window->askFor({Command::FactoryReset, {1}});
    // Empties the record, so that the check below sees only what answer 53 brings.
    sent();
    click(window->vekPbStart());
    answer(53, {1});
    EXPECT_EQ(sent(), "51[] 52[]") << "the click is blocked, the answer is not";
    EXPECT_EQ(dismissMessages().join(' '), "one one two");

    window->showMessage("one");
    window->showMessage("two");
    // The button is looked up once, so both clicks go to the box of "one". The second must not
    // reach "two", which opens in its place.
    auto* button = QApplication::activeModalWidget()->findChild<QPushButton*>();
    button->click();
    button->click();
    EXPECT_EQ(dismissMessages().join(' '), "two") << "a double click closes one box only";
}

// A message can be given more to say, on the screen or while it waits, until the user has closed it.
TEST_F(Platform, AMessageIsAmendedUntilItIsClosed) {
    const std::optional<int> shown = window->showMessage("one");
    const std::optional<int> waiting = window->showMessage("two");
    ASSERT_TRUE(shown && waiting);
    EXPECT_TRUE(window->amendMessage(*shown, "one\nand more"));
    EXPECT_TRUE(window->amendMessage(*waiting, "two\nand more"));
    EXPECT_EQ(dismissMessages(), (QStringList{"one\nand more", "two\nand more"}));
    // Both boxes are closed by now, so the number no longer leads to a message: the call says so
    // and must not open a new box.
    EXPECT_FALSE(window->amendMessage(*shown, "one again"));
    EXPECT_EQ(dismissMessages(), QStringList{}) << "an amended message that was closed opens no box";
}

TEST_F(Platform, ReturnPressesOnlyTheDefaultButtonThatHasTheFocus) {
    connectByHand();
    answerExitTable();
    sent();
    const auto pressReturnOn = [&](QWidget& control) {
        reveal(control);
        control.setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    };
    // Neither a text field nor an ordinary button takes Return for a press, so nothing is sent.
    pressReturnOn(window->tfBrugStandWo());
    pressReturnOn(window->vekPbStart());
    EXPECT_EQ(sent(), "");
    pressReturnOn(window->PushButton1());
    EXPECT_EQ(sent(), "30[]");

    pressReturnOn(window->pbStartWijzigen());
    // Sent without setting the focus, so it goes wherever the first Return left it.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(state().wijzigenAfritFlag) << "the second Return must not fall on Cancel";
}

TEST_F(Platform, AListKeepsItsNewestRowsAndFollowsThemUnlessScrolledAway) {
    Listbox& list = window->Listbox2();
    int next = 0;
    // The numbers run on from call to call, so each row has a text of its own and next - 1 is the
    // newest.
    const auto add = [&](int count) {
        for (const int end = next + count; next < end; ++next) {
            list.addRow(numberText(next));
        }
    };
    const auto rowAt = [&](int y) { return list.indexAt({5, y}).data().toString(); };
    const auto showsNewest = [&] { return rowAt(list.viewport()->height() - 2) == numberText(next - 1); };

    // The list holds 100'000 rows at most; of 100'050 the oldest 50, numbered 0 to 49, are gone
    // and "50" comes first.
    add(100'050);
    EXPECT_EQ(rowsOf(list).size(), 100'000);
    EXPECT_EQ(rowsOf(list).first(), "50");
    reveal(list);
    EXPECT_TRUE(QTest::qWaitFor(showsNewest)) << "filled while hidden";
    add(7);
    EXPECT_TRUE(QTest::qWaitFor(showsNewest));

    // The list is full, so 100 new rows push 100 out at the top. The view has to move along with
    // the rows for the same one to stay under the reader's eyes.
    list.verticalScrollBar()->setValue(500);
    const QString reading = rowAt(2);
    add(100);
    list.showNewRows();
    EXPECT_EQ(rowAt(2), reading);

    // Going back to the end makes the list follow its newest rows again.
    list.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    add(3);
    EXPECT_TRUE(QTest::qWaitFor(showsNewest));
}

TEST_F(Platform, AListsTextIsANoteAboveItsRows) {
    Listbox& list = window->Listbox1();
    // isVisible() is true only if the parents show as well, so the list has to be on the screen
    // for the header checks.
    reveal(list);
    list.addRow("row");
    list.setText("first");
    list.setText("second");
    EXPECT_EQ(rowsOf(list), QStringList{"row"});
    EXPECT_TRUE(list.horizontalHeader()->isVisible());
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(), "second");
    list.deleteAllRows();
    EXPECT_FALSE(list.horizontalHeader()->isVisible());
}

// As when another program's grab took the release, and the window learnt of nothing but the next move.
TEST(Sliders, AMoveWithoutTheButtonEndsTheDrag) {
    Slider slider;
    slider.setRange(0, 100);
    slider.resize(100, 20);
    // The last argument is what counts: it says which buttons are down during the event, and a
    // move with none reveals a release that was missed.
    const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, 10), slider.mapToGlobal(QPointF(x, 10)), Qt::LeftButton, buttons,
                          {});
        QApplication::sendEvent(&slider, &event);
    };
    send(QEvent::MouseButtonPress, handleCentre(slider).x(), Qt::LeftButton);
    send(QEvent::MouseMove, 70, Qt::LeftButton);
    const int dragged = slider.value();
    EXPECT_GT(dragged, 50);
    send(QEvent::MouseMove, 20, Qt::NoButton);
    // The button is down again, but without a new press on the handle this must not take up the
    // old drag.
    send(QEvent::MouseMove, 30, Qt::LeftButton);
    EXPECT_EQ(slider.value(), dragged);

    send(QEvent::MouseButtonPress, handleCentre(slider).x(), Qt::LeftButton);
    send(QEvent::MouseMove, 20, Qt::LeftButton);
    EXPECT_LT(slider.value(), 30) << "a new press drags again";
}

// A slider on the open window, taken by its handle and dragged right with the left button.
class SliderDrag : public WindowTest {
protected:
    // The operating panel's sliders can be used once the controller has answered.
    SliderDrag() { connectByHand(); }

    // Pointer events are sent to the window, so points on a slider are turned into window
    // coordinates.
    QPoint at(const Slider& slider, QPoint point) const { return slider.mapTo(window.get(), point); }
    QPoint at(const Slider& slider, double fraction) const {
        return at(slider, QPoint(static_cast<int>(slider.width() * fraction), slider.height() / 2));
    }

    // Starts at the minimum so that a pull to 70% of the width must raise the value, and checks
    // that it did; otherwise the later "unchanged" checks would pass without a drag. The button is
    // still down on return, and the caller has to let it go.
    void startDrag(Slider& slider) {
        reveal(slider);
        slider.setValue(slider.minimum());
        const int start = slider.value();
        EXPECT_TRUE(slider.isEnabled() && slider.isVisible()) << qPrintable(slider.objectName());
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at(slider, handleCentre(slider)));
        QTest::mouseMove(window->windowHandle(), at(slider, 0.7));
        EXPECT_GT(slider.value(), start) << qPrintable(slider.objectName()) << " was not dragged";
    }

    // Moves over the slider with no button held.
    void hover(const Slider& slider, double fraction) {
        QTest::mouseMove(window->windowHandle(), at(slider, fraction));
    }
};

TEST_F(SliderDrag, EndsWithItsPressHoweverThePressEnds) {
    Slider& slider = window->vekSlDoel();
    QWidget otherWindow;
    // Each ends the press, lets go of the button wherever that goes, and puts the window back.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"message box",
         [&] {
             window->showMessage("stop");
             release(slider);
             dismissMessages();
         }},
        {"disabled",
         [&] {
             // Disables the panel around the slider, not the slider itself, and enables it again
             // after the release so that the next round can use it.
             slider.parentWidget()->setEnabled(false);
             release(slider);
             slider.parentWidget()->setEnabled(true);
         }},
        {"window deactivated",
         [&] {
             otherWindow.show();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
             // The other window takes the pointer, and the release with it.
             QTest::mouseClick(otherWindow.windowHandle(), Qt::LeftButton);
             otherWindow.hide();
             window->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
         }},
        {"released elsewhere", [&] { release(window->vekTfDoel()); }},
    };
    for (const auto& [what, end] : endings) {
        startDrag(slider);
        end();
        // A release elsewhere first moves the pointer there, with the button held.
        const int dragged = slider.value();
        // With the field emptied, the text that the hover brings back proves that the slider still
        // reports moves. An unchanged value alone could also mean that the move never arrived.
        window->vekTfDoel().showText("");
        hover(slider, 0.2);
        EXPECT_EQ(slider.value(), dragged) << what;
        EXPECT_EQ(window->vekTfDoel().text(), numberText(slider.value()))
            << what << ": the move was not raised";
    }
}

TEST_F(SliderDrag, OfEverySliderEndsWhenABoxOpens) {
    int shown = 0;
    for (Slider* slider : window->findChildren<Slider*>()) {
        // A slider that the program keeps hidden can't be taken.
        if (slider->isHidden()) {
            continue;
        }
        ++shown;
        startDrag(*slider);
        const int dragged = slider->value();
        window->showMessage("stop");
        release(*slider);
        dismissMessages();
        hover(*slider, 0.2);
        EXPECT_EQ(slider->value(), dragged) << qPrintable(slider->objectName());
    }
    // Guards the loop: were sliders skipped or not found, it would pass without having tested
    // them.
    EXPECT_EQ(shown, 11);
}

} // namespace
} // namespace vek::test
