/*
 * Checks the main window as it is built and opened: where its controls stand, what they show, and
 * how clicks, the Tab key and the menu commands reach them. The expected places come from the
 * region tables, which forEachRow() walks and boxOf() makes comparable by using the central
 * widget's coordinates. The tests share the fixture's window, and two of them replace it, one to
 * see it before it opens and one to open it with pictures missing.
 */
#include "tests/support/window_test.h"

#include "mainwindow/regions/regions.h"

#include <QMenuBar>
#include <QTemporaryDir>

namespace vek::test {
namespace {

using Construction = WindowTest;

// Rows are variants, so the visitor has to accept each row type that a region can hold; a generic
// lambda does.
template <class Visitor>
void forEachRow(const Visitor& visitor) {
    for (const Region region : regions::all()) {
        for (const ControlRow& row : region) {
            std::visit(visitor, row);
        }
    }
}

// Maps the control's own origin through its parents to the central widget, so a control nested in
// a panel is measured in the same coordinates as one placed directly on the window.
QRect boxOf(const WinHoofd& window, const QWidget& control) {
    return {control.mapTo(window.centralWidget(), QPoint()), control.size()};
}

TEST_F(Construction, PutsEveryControlAtItsWindowCoordinatesInsideItsParent) {
    int count = 0;
    forEachRow([&]<class Row>(const Row& row) {
        // Counted before the type test, so the total of 189 includes the rows that are not
        // compared.
        ++count;
        // Rows without an `at` have no box to compare, and lines are left out as well; Line3 is
        // checked below with its own numbers.
        if constexpr (requires { row.at; } && !std::is_same_v<Row, LineRow>) {
            const auto* control = window->findChild<QWidget*>(row.at.name.data());
            // ASSERT_NE leaves just this call of the lambda, so a missing control is reported and
            // the remaining rows are still visited.
            ASSERT_NE(control, nullptr) << row.at.name;
            EXPECT_EQ(boxOf(*window, *control), row.at.box) << row.at.name;
            // Qt clips a child to its parent, so a right position alone would not make the control
            // wholly visible.
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << row.at.name;
        }
    });
    EXPECT_EQ(count, 189);
    EXPECT_EQ(boxOf(*window, window->Line3()), QRect(701, 391, 3, 38));
    EXPECT_EQ(window->centralWidget()->size(), QSize(1024, 700));
    // The 1024 by 700 belong to the central widget alone; the menu bar has to lie above it and
    // take nothing from it.
    EXPECT_GT(window->centralWidget()->y(), window->menuBar()->geometry().bottom());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->windowTitle(), "VEk Config versie 2_09");
}

TEST_F(Construction, NothingTakesAClickFromAButtonOrATab) {
    for (auto* button : window->centralWidget()->findChildren<QAbstractButton*>()) {
        reveal(*button);
        // Two opposite corners are probed, each moved one pixel inwards along x: for a button 100
        // wide and 30 high, (0,0) becomes (1,0) and (99,29) becomes (98,29).
        for (const QPoint corner : {button->rect().topLeft(), button->rect().bottomRight()}) {
            // The blue Start of the change page shares one column of pixels with its neighbour.
            const QPoint point = button->mapTo(window.get(), corner + QPoint(corner.isNull() ? 1 : -1, 0));
            // A button that is still hidden after reveal() passes, as childAt() finds visible
            // widgets only.
            EXPECT_TRUE(!button->isVisible() || window->childAt(point) == button)
                << qPrintable(button->objectName());
        }
    }
    for (TabPanel* panel : {&window->TabPanel1(), &window->TabPanel2()}) {
        reveal(*panel);
        QTabBar& bar = panel->tabBar();
        for (int index = 0; index < bar.count(); ++index) {
            // The click goes to the window and not to the bar, so a widget lying over the tab's
            // last pixel would take it.
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              bar.mapTo(window.get(), bar.tabRect(index).bottomRight()));
            EXPECT_TRUE(panel->page(index).isVisible()) << index;
        }
    }
}

TEST_F(Construction, RunsNoHandlerBeforeTheWindowOpens) {
    // The old window has to go first: a second WinHoofd throws while one exists, and make_unique
    // builds the new one before the assignment would destroy the old.
    window.reset();
    window = std::make_unique<WinHoofd>(services());
    EXPECT_EQ(&WinHoofd::winHoofd(), window.get());
    EXPECT_THROW(WinHoofd{services()}, std::logic_error);
    // These fields are still blank from construction; once the window has opened they read "1" and
    // "15", and the connect button has gone from "Verbind" to "Verbinden".
    EXPECT_EQ(window->vekTfDoel().text(), "");
    EXPECT_EQ(window->vekTextfAantalPosities().text(), "");
    EXPECT_EQ(window->comPBStart().text(), "Verbind");
    EXPECT_FALSE(window->RectBedienscherm().isEnabled());
    EXPECT_EQ(window->messageText(Message::TeachIntro), "");
}

TEST_F(Construction, OpensInDutchWithNoOrderToGiveBeforeConnecting) {
    const std::pair<const char*, const char*> texts[] = {{"comPBStart", "Verbinden"},
                                                         {"vekTfDoel", "1"},
                                                         {"vekTfRelais", "0"},
                                                         {"vekTfHuidig", ""},
                                                         {"vekTextfMaxSnelheid", "0%"},
                                                         {"vekTextfAantalPosities", "15"},
                                                         {"vekTextfPWM", "1khz"},
                                                         {"vekTextfKickDuur", "0s"},
                                                         {"vekLabelVertragingBel", "Tijdsduur bel"}};
    for (const auto& [name, text] : texts) {
        // Going through Qt's property system lets one loop read the text of controls of different
        // classes.
        EXPECT_EQ(window->control<QObject>(name).property("text").toString(), text) << name;
    }
    EXPECT_TRUE(window->lblAfritNieuw().text().startsWith("Het nieuw instellen"));
    EXPECT_FALSE(window->vekPbStart().isEnabled() || window->vekPbNoodstop().isEnabled());
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled());
    EXPECT_FALSE(window->VekPushBInstel().isEnabled());
    EXPECT_FALSE(window->comPBStart().isEnabled());
    for (const char* name :
         {"Label2", "vekPbStop", "CboxSchermen", "vekSliderSensorNoodstop", "pbStartInstellen"}) {
        EXPECT_FALSE(window->control<QWidget>(name).isVisible()) << name;
    }
}

TEST_F(Construction, ActivityLampsDarkenOnceWithoutTraffic) {
    // The steps add up to 99, 100, 249 and 250 ms: the outgoing lamp keeps its first colour at 99
    // and is dark at 100, the incoming one likewise at 249 and 250.
    run(99ms);
    EXPECT_EQ(window->comLedOut().color(), qRgb(192, 192, 192));
    run(1ms);
    EXPECT_EQ(window->comLedOut().color(), qRgb(150, 150, 150));
    run(149ms);
    EXPECT_EQ(window->comLedIn().color(), qRgb(192, 192, 192));
    run(1ms);
    EXPECT_EQ(window->comLedIn().color(), qRgb(150, 150, 150));
}

TEST_F(Construction, TabFollowsTheTabIndexesNotTheOrderOfCreation) {
    // Returns the names of the widgets that take the focus after each press of Tab, joined by
    // spaces; the start itself is not among them.
    const auto stopsAfter = [&](QWidget& start, int count) {
        start.setFocus();
        QStringList names;
        while (names.size() < count) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            names.append(window->focusWidget()->objectName());
        }
        return names.join(' ');
    };
    // Tab passes over disabled and hidden widgets, so the table and the settings must be in before
    // the order can be followed. For the same reason reveal() comes before the stops of the second
    // panel.
    connectByHand();
    answerExitTable();
    answer(51, {0, 0, 15, 0, 15, 0, 0, 1});
    answer(52, {0, 0, 0, 0, 0, 1});
    EXPECT_EQ(stopsAfter(window->comPopmPoort(), 5),
              "comTfVersie CanvasDuits CanvasEngels tfBrugStand vekTfHuidig");
    EXPECT_EQ(stopsAfter(window->TabPanel1().tabBar(), 2), "VekSliderMinimumSnelheid vekTextfMinSnelheid");
    EXPECT_EQ(stopsAfter(window->vekButtonBewaarInstellingen(), 1), "CanvasNederlands");
    reveal(window->pbStartWijzigen());
    EXPECT_EQ(stopsAfter(window->TabPanel2().tabBar(), 3),
              "PopMenuWijzigen pbStartWijzigen tfWijzigAfritMinimum");
}

TEST_F(Construction, AMissingPictureLeavesOnlyItsOwnCanvasEmpty) {
    EXPECT_TRUE(window->CanvasDuits().hasBackdrop());
    EXPECT_TRUE(window->CanvasNederlands().hasBackdrop());

    const QTemporaryDir folder;
    Services partial = services();
    for (const char* name : {"engelse vlag.png", "Quorvane mail.jpg"}) {
        QFile::copy(partial.resourcesFolder + '/' + name, folder.filePath(name));
    }
    // Opening for writing creates an empty file, which exists but holds no picture, while the one
    // for CanvasDuits isn't copied at all. So both ways of failing are covered.
    QFile(folder.filePath("nederlandse vlag.png")).open(QFile::WriteOnly);
    partial.resourcesFolder = folder.path();
    openWindow(partial);

    EXPECT_TRUE(window->CanvasEngels().hasBackdrop());
    EXPECT_TRUE(window->Canvas1().hasBackdrop());
    EXPECT_FALSE(window->CanvasNederlands().hasBackdrop());
    EXPECT_FALSE(window->CanvasDuits().hasBackdrop());
    // Without its picture the canvas must still work as a language button, which the German text
    // of the stop shows.
    click(window->CanvasDuits());
    EXPECT_EQ(window->vekPbNoodstop().text(), "Nothalt");
}

TEST_F(Construction, MenusHoldQuitAndTheEditCommands) {
    // Flattens the menus into one string: each title with a colon, then items as text=shortcut and
    // separators as "-". Delete has no shortcut, hence the bare "&Delete=".
    QStringList items;
    for (const QAction* menu : window->menuBar()->actions()) {
        items.append(menu->text() + ':');
        for (const QAction* item : menu->menu()->actions()) {
            items.append(item->isSeparator() ? "-" : item->text() + '=' + item->shortcut().toString());
        }
    }
    EXPECT_EQ(items.join(' '),
              "&File: &Quit=Ctrl+Q &Edit: &Undo=Ctrl+Z - Cu&t=Ctrl+X &Copy=Ctrl+C &Paste=Ctrl+V "
              "&Delete= - Select &All=Ctrl+A");
}

TEST_F(Construction, EditCommandsActOnTheFocusedFieldUnlessItIsReadOnly) {
    const auto choose = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            window->findChild<QAction*>(name)->trigger();
        }
    };
    click(window->vekTextfPWM());
    // On the read-only field Cut and Clear must change nothing, but Copy still has to fill the
    // clipboard; the two pastes below prove it by giving "1khz" twice.
    choose({"EditSelectAll", "EditCopy", "EditCut", "EditClear"});
    EXPECT_EQ(window->vekTextfPWM().text(), "1khz");

    TextField& field = window->tfBrugStandWo();
    click(field);
    choose({"EditPaste", "EditPaste"});
    EXPECT_EQ(field.text(), "1khz1khz");
    choose({"EditSelectAll"});
    // Alt+E opens the Edit menu and D picks Delete by its mnemonic, as a user would, instead of
    // triggering the action directly.
    QTest::keyClick(window->windowHandle(), Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_D);
    EXPECT_EQ(field.text(), "") << "the selection outlives the opening of the menu";
    // One undo brings back all eight characters, so the deletion has to count as a single step.
    choose({"EditUndo"});
    EXPECT_EQ(field.text(), "1khz1khz");
}

} // namespace
} // namespace vek::test
