/*
 * Clicks the flag canvases of the main window to switch between Dutch, English and German, and
 * checks the texts the controls then show. The fixture supplies the window and helpers such as
 * connectController(), settle() and answer(), which bring the connection into the state a test
 * needs before or between the clicks. One group of checks measures whether captions fit their
 * controls, another follows the connect button and the instruction labels while work is in
 * progress, and the last compares the controls with a table of expected texts. Steps inside a test
 * build on each other: the language, the connection and the teaching step carry over from one
 * click or loop pass to the next, so their order matters.
 */
#include "tests/support/window_test.h"

#include <QPainterPath>
#include <QStyleOptionButton>

namespace vek::test {
namespace {

using Languages = WindowTest;

// Wrapped text can only run out of height, so it is laid out at the label's present width and its
// height compared. Unwrapped text can only run out of width, and there the outline of the drawn
// glyphs is measured instead of the advance, which would also count the blank space beside the
// outer letters.
void expectToFit(const QLabel& label) {
    if (label.wordWrap()) {
        EXPECT_LE(label.heightForWidth(label.width()), label.height()) << qPrintable(label.text());
    } else {
        QPainterPath ink;
        ink.addText(0, 0, label.font(), label.text());
        EXPECT_LE(ink.boundingRect().width(), label.width()) << qPrintable(label.text());
    }
    // pixelSize() returns -1 for a font whose size was set in points, so this also requires label
    // fonts to be sized in pixels.
    EXPECT_GE(label.font().pixelSize(), 11) << qPrintable(label.text());
}

// The room for the text comes from the style and not from the button's full width: the contents
// rectangle leaves out what the style reserves, such as the indicator of a check box. Unlike the
// label check, this one compares the text's advance, and the smallest size accepted is 10 pixels
// instead of 11.
void expectToFit(const QAbstractButton& button) {
    QStyleOptionButton option;
    // The style computes the rectangle from the option, so the button's geometry and state have to
    // be copied into it first.
    option.initFrom(&button);
    const auto contents =
        button.inherits("QCheckBox") ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
    EXPECT_LE(button.fontMetrics().horizontalAdvance(button.text()),
              button.style()->subElementRect(contents, &option, &button).width())
        << qPrintable(button.text());
    EXPECT_GE(button.font().pixelSize(), 10) << qPrintable(button.text());
}

TEST_F(Languages, EveryCaptionFitsItsControlAndStaysLegible) {
    connectController();
    // German comes first and Dutch last, so the loop leaves the window in Dutch for the width
    // check that follows it.
    for (Canvas* flag : {&window->CanvasDuits(), &window->CanvasEngels(), &window->CanvasNederlands()}) {
        click(*flag);
        for (const auto* label : window->centralWidget()->findChildren<QLabel*>()) {
            expectToFit(*label);
        }
        for (const auto* button : window->centralWidget()->findChildren<QAbstractButton*>()) {
            // Buttons without text have no caption to measure, and the size of their font does not
            // matter.
            if (!button->text().isEmpty()) {
                expectToFit(*button);
            }
        }
        for (const auto* bar : window->findChildren<QTabBar*>()) {
            // A tab bar narrower than its size hint has to scroll or shorten its tabs.
            EXPECT_LE(bar->sizeHint().width(), bar->width());
        }
        using enum Message;
        // These instructions appear only while exits are being taught or changed, so the sweep
        // over the labels above does not meet them. They are put into their labels by hand, the
        // teaching ones in pairs joined by a space, since the label has to hold both at once. The
        // first pair is spelled out because the element type of the list is deduced from it.
        for (const auto& [first, second] :
             {std::pair(TeachLimit, TeachGreenSide), {TeachRedSide, TeachFinish}}) {
            window->lblAfritNieuw().setCaption(window->messageText(first) + ' ' +
                                               window->messageText(second));
            expectToFit(window->lblAfritNieuw());
        }
        for (const Message message : {ChangeGreenSide, ChangeRedSide, ChangeFinish}) {
            window->LblWijzigAfrit().setCaption(window->messageText(message));
            expectToFit(window->LblWijzigAfrit());
        }
    }
    EXPECT_EQ(window->LblAfrit().width(), 37) << "back in its own box after the German caption";
}

// The flag is clicked after teaching has started, so the test can tell a change of text from a
// reset of the page: the button for saving the green side has to stay enabled and visible.
TEST_F(Languages, AFlagChangesTextsAndNothingElse) {
    connectByHand();
    click(window->pbStartInstellen());
    click(window->CanvasDuits());
    EXPECT_EQ(window->comPBStart().text(), "Disconnect");
    EXPECT_EQ(window->TabPanel2().tabBar().tabText(1), "Ändern");
    // The comparison is exact, including the double space. The label is hidden at this point, yet
    // its text has to follow the language.
    EXPECT_EQ(window->lblFabrieksInstellingVerificatie().text(), "Type  Validationkode 739");
    // With teaching under way the label holds the instruction of the step, not the idle German
    // text "Drücke Start um das Einstellen anzufangen." from the caption table. Only the beginning
    // is compared.
    EXPECT_TRUE(window->lblAfritNieuw().text().startsWith("Im grünen Bereich können Sie maximal 24"));
    EXPECT_EQ(window->messageText(Message::ExitsWritten),
              " Die Positionen der Gleisabgängen  sind gespeichert im VEk.");
    EXPECT_TRUE(window->PbAfritBewarenGroen().isEnabled() && window->PbAfritBewarenGroen().isVisible());
    // isHidden() tells that the label itself was hidden. isVisible() would also be false merely
    // because its page is not the one on show.
    EXPECT_TRUE(window->lblFabrieksInstellingVerificatie().isHidden());

    click(window->CanvasEngels());
    EXPECT_EQ(window->comPBStart().text(), "Disconnect");
    EXPECT_EQ(window->LblWijzigAfrit().text(),
              "Changing an existing exit. Press [Start changing] to start setting");
}

TEST_F(Languages, WhileConnectedTheButtonKeepsOfferingToDisconnect) {
    runUntil([&] { return window->comPBStart().isEnabled(); });
    click(window->comPBStart());
    // The flag falls between the click on the connect button and answer(1), so the caption set
    // once the answer arrives has to be in the language chosen in the meantime: "Disconnect", not
    // "Sluit verbinding".
    click(window->CanvasEngels());
    answer(1);
    EXPECT_EQ(window->comPBStart().text(), "Disconnect") << "a flag clicked while the answer was awaited";
    answer(2);

    connectController();
    click(window->CanvasDuits());
    EXPECT_EQ(window->comPBStart().text(), "Disconnect");
    click(window->CanvasNederlands());
    EXPECT_EQ(window->comPBStart().text(), "Sluit verbinding");
}

// The caption set when the connection closes differs from the one a flag click sets. With German
// chosen while closing, the button reads "Connect" after settle(), and only the next click on the
// German flag turns it into "Verbinden".
TEST_F(Languages, OnceDisconnectedTheButtonOffersToConnectInTheLanguageShown) {
    // The entry without a flag has to stay first: it expects the Dutch "Verbind" and relies on no
    // other language having been chosen yet. The later entries each choose their own.
    const std::pair<Canvas*, QString> flagsClickedMeanwhile[] = {{nullptr, "Verbind"},
                                                                 {&window->CanvasEngels(), "Connect"},
                                                                 {&window->CanvasDuits(), "Connect"},
                                                                 {&window->CanvasNederlands(), "Verbind"}};
    for (const auto& [flag, caption] : flagsClickedMeanwhile) {
        connectController();
        click(window->comPBStart());
        if (flag != nullptr) {
            click(*flag);
        }
        settle();
        // The caption below belongs to a closed connection, so the test stops here if it is still
        // open.
        ASSERT_FALSE(state().KWPopen);
        EXPECT_EQ(window->comPBStart().text(), caption);
    }
    click(window->CanvasDuits());
    EXPECT_EQ(window->comPBStart().text(), "Verbinden") << "until the next language is applied";
}

TEST_F(Languages, ASwitchShowsTheInstructionOfTheStepInProgress) {
    using enum Message;
    // Builds the expected text from the window's own messages at the moment of the call, hence in
    // the language just clicked. An empty list joins to an empty string, which requires the label
    // to be empty. This checks which messages are shown, not how they are worded.
    const auto shows = [&](const Label& label, const std::vector<Message>& messages) {
        QStringList texts;
        for (const Message message : messages) {
            texts.append(window->messageText(message));
        }
        return label.text() == texts.join(' ');
    };
    // The steps run in this order in one session and each starts where the previous one ended.
    // Teaching goes from the green side to the red side and is then cancelled, which empties the
    // teaching label; the label for changing keeps its introduction until a change is started.
    const struct {
        const char* what;
        std::function<void()> step;
        std::vector<Message> teaching, changing;
    } steps[] = {
        {"started", [&] { click(window->pbStartInstellen()); }, {TeachLimit, TeachGreenSide}, {ChangeIntro}},
        {"green side saved",
         [&] {
             click(window->PbAfritBewarenGroen());
             settle();
         },
         {TeachRedSide, TeachFinish},
         {ChangeIntro}},
        {"cancelled", [&] { click(window->PbAfritAnnuleren()); }, {}, {ChangeIntro}},
        {"a change started", [&] { settle(), click(window->pbStartWijzigen()); }, {}, {ChangeChoose}},
    };
    connectController();
    for (const auto& [what, step, teaching, changing] : steps) {
        step();
        for (Canvas* flag : {&window->CanvasDuits(), &window->CanvasEngels(), &window->CanvasNederlands()}) {
            click(*flag);
            EXPECT_TRUE(shows(window->lblAfritNieuw(), teaching))
                << what << " " << qPrintable(flag->objectName());
            EXPECT_TRUE(shows(window->LblWijzigAfrit(), changing))
                << what << " " << qPrintable(flag->objectName());
        }
    }
}

// Dutch, English and German.
using Texts = std::array<const char*, 3>;

// What a language gives each control, whatever page shows and whatever the connection does.
const std::pair<const char*, Texts> captions[] = {
    {"vekLblVersie", {"VEk config, versie 2_09", "VEk config, version 2_09", "VEk config, version 2_09"}},
    {"comLabelVersie", {"Versie", "Version", "Version"}},
    {"vekPbCommunicatieScherm", {"Wis", "Clear", "Löschen"}},
    {"vekPbCommunicatieScherm1", {"Wis", "Clear", "Löschen"}},
    {"vekPbCommunicatieScherm2", {"Wis", "Clear", "Löschen"}},
    {"vekCheckBoxCommunicatieScherm", {"Communicatie", "Communication", "Kommunikation"}},
    {"vekPbStart", {"Start", "Start", "Start"}},
    {"vekPbKeren", {"Keren", "Turn", "Kehren"}},
    {"vekPbStop", {"Stop", "Stop", "Halt"}},
    {"vekPbNoodstop", {"Noodstop", "Emergency stop", "Nothalt"}},
    {"vekLabelDoel", {"Doel", "Target", "Ziel"}},
    {"vekLabelHuidig", {"Huidig", "Current", "Ausfahrt"}},
    {"vekLabelMinimumSnelheid", {"Minimum snelheid", "Minimum speed", "Mindestgeschwindigkeit"}},
    {"vekLabelMaximumSnelheid", {"Maximum snelheid", "Maximum speed", "Höchstgeschwindigkeit"}},
    {"vekLabelAantalPositiesAfremmen",
     {"Optrek en afremmen in graden", "Start/stop area in degrees", "Start/Stop Bereich in Grad"}},
    {"vekLabelKickstartSnelheid", {"Kickstart snelheid", "Kickstart speed", "Kickstart Geschwindigkeit"}},
    {"vekLabelKickstartDuur", {"Kickstart duur", "Kickstart duration", "Kickstart Zeit"}},
    {"vekLabelFrequentiePWM", {"Frequentie PWM", "Frequency PWM", "Frequenz PWM"}},
    {"vekLabelStartVertraging", {"Start vertraging", "Delay at start", "Verzögerung Start"}},
    {"vekLabelVertragingBel", {"Tijdsduur bel", "Bell duration", "Dauer Klingel"}},
    {"vekLabelSensorNoodstop",
     {"Sensor noodstop vertraging", "Sensor emergency delay", "Verzögerung Sensor-NotHalt"}},
    {"vekLabelVertragingEind", {"Uitschakelvertraging", "Switch off delay", "Ausschalt Verzögerung"}},
    {"vekButtonBewaarInstellingen", {"Schrijf instellingen", "Write values", "Werte Speichern"}},
    {"vekButtonHaalWaardenOP", {"Lees instellingen", "Read values", "Werte Lesen"}},
    {"VekPushBInstelStop", {"Stop", "Stop", "Halt"}},
    {"vekLabelVertragingen", {"Vertragingen", "Delays", "Verzögerungen"}},
    {"vekLabelMotorInstellingen", {"Motor instellingen", "Motor settings", "Motor Einstellungen"}},
    {"lblWijzigAfritInstelbereik",
     {"Instelbereik in graden", "Adjustable area in degrees", "Einstellbereich in Grad"}},
    {"LblAfrit", {"Afrit", "Exit", "Gleisabgänge"}},
    {"PbAfritBewarenGroen", {"Bewaren", "Save", "Speichern"}},
    {"PbAfritBewarenRood", {"Bewaren", "Save", "Speichern"}},
    {"pbStartInstellen", {"Start instellen", "Start set exits", "Start"}},
    {"PbAfritGereed", {"Gereed", "Done", "Komplett"}},
    {"PbAfritAnnuleren", {"Annuleren", "Cancel", "Annulieren"}},
    {"PbAfritNoodstop", {"Noodstop", "Emergency stop", "Nothalt"}},
    {"PbAfritWijzigStart", {"Start", "Start", "Start"}},
    {"pbStartWijzigen", {"Start wijzigen", "Start change", "Start Ändern"}},
    {"PbAfritWijzigAnnuleren", {"Annuleren", "Cancel", "Annulieren"}},
    {"PbAfritWijzigBewarenGroen", {"Bewaren", "Save", "Speichern"}},
    {"PbAfritWijzigBewarenRood", {"Bewaren", "Save", "Speichern"}},
    {"PbAfritWijzigGereed", {"Gereed", "Done", "Komplett"}},
    {"PbAfritWijzigNoodstop", {"Noodstop", "Emergency stop", "Nothalt"}},
    {"lblFabrieksInstelling",
     {"Hiermee kan de VEk gereset worden naar Fabrieksinstellingen. Dan kan zowel voor motorinstellingen, "
      "vertragingen en afritten.",
      "Check required option to reset factory setting.", "Selectiere gewünschte Fabriks-Einstellung."}},
    {"lblFabrieksInstellingVerificatie",
     {"Het resetten is onomkeerbaar. Voer de verificatiecode 739 in:", "Type Validationcode 739",
      "Type  Validationkode 739"}},
    {"CboxFabriekAfritten", {"Afritten", "Exits", "Gleisabgänge"}},
    {"CboxFabriekMotor",
     {"Motor en vertragingsinstellingen", "Motor settings en Delays",
      "Motor- und Verzögerung-Einstellungen"}},
    {"lblAfritNieuw",
     {"Het nieuw instellen van alle afritten. Druk op [Start instellen] om te beginnen met het instellen. "
      "[Annuleren] om terug te keren.",
      "Define the exits. Push [Start set exits] to start defining the exits. [Cancel] to return.",
      "Drücke Start um das Einstellen anzufangen."}},
    {"LblWijzigAfrit",
     {"Het wijzigen van een ingestelde afrit. Druk op [Start wijzigen] om te beginnen met het instellen.",
      "Changing an existing exit. Press [Start changing] to start setting",
      "Ändern einer eingestellte Gleisabgang. Drücke [Start einstellen] um das Einstellen an zu fangen"}},
};

// The position in each list is the index of the tab, and the position within a tab's texts is the
// language, as in the table above.
const std::pair<const char*, std::vector<Texts>> pageCaptions[] = {
    {"TabPanel1",
     {{"Instellingen", "Settings", "Einstellen"},
      {"Afritten", "Set exits", "Gleisabgänge"},
      {"Communicatie", "Communication", "Kommunikation"},
      {"Fabrieksinstellingen", "Factory settings", "Fabriks-Einstellungen"}}},
    {"TabPanel2", {{"Nieuw", "New", "Neu"}, {"Wijzig", "Change", "Ändern"}}},
};

// The language is an index into Texts: 0 Dutch, 1 English, 2 German. Any other value makes at()
// throw.
void expectCaptions(const WinHoofd& window, int language) {
    for (const auto& [name, texts] : captions) {
        // Reading the text as a property lets one loop serve labels, push buttons and check boxes
        // alike. A control without such a property yields an empty string and fails, since no
        // expected text is empty.
        EXPECT_EQ(window.control<QWidget>(name).property("text").toString(),
                  QString::fromUtf8(texts.at(language)))
            << name;
    }
    for (const auto& [name, tabs] : pageCaptions) {
        const QTabBar& bar = window.control<TabPanel>(name).tabBar();
        // Keeps the index into tabs below within range. A mismatch leaves only this function, and
        // the calling test goes on with its next language.
        ASSERT_EQ(bar.count(), std::ssize(tabs));
        for (int index = 0; index < bar.count(); ++index) {
            EXPECT_EQ(bar.tabText(index), QString::fromUtf8(tabs[index].at(language)))
                << name << " " << index;
        }
    }
}

// A caption that went to another control, or that a state of the connection overrode, shows here.
TEST_F(Languages, EachCaptionLandsOnItsOwnControlOnEveryPageAndInEveryStateOfTheConnection) {
    // Each state is reached once, from the one before it: the disconnect can only be requested
    // because the previous entry connected. The caption of the connect button is kept here and not
    // in the table because it depends on the state.
    const struct {
        const char* what;
        std::function<void()> reach;
        Texts connectButton;
    } states[] = {
        {"not connected", [] {}, {"Verbinden", "Connect", "Verbinden"}},
        {"connected", [&] { connectByHand(); }, {"Sluit verbinding", "Disconnect", "Disconnect"}},
        {"disconnect requested",
         [&] {
             click(window->comPBStart());
             // The request has gone out but settle() is not called, so the flags are clicked with
             // the disconnect just requested. The button already has to offer connecting, as it
             // does when not connected.
             EXPECT_EQ(sent(), "2[]");
         },
         {"Verbinden", "Connect", "Verbinden"}},
    };
    // Pairs of a tab in TabPanel1 and a tab in TabPanel2. The second varies only for tab 1, the
    // page with the exits.
    const std::pair<int, int> pages[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {3, 0}};
    // The order has to match that of Texts, because one index picks both the flag and the expected
    // text.
    Canvas* const flags[] = {&window->CanvasNederlands(), &window->CanvasEngels(), &window->CanvasDuits()};
    for (const auto& [what, reach, connectButton] : states) {
        reach();
        for (const auto& [page, exitPage] : pages) {
            window->TabPanel2().tabBar().setCurrentIndex(exitPage);
            window->TabPanel1().tabBar().setCurrentIndex(page);
            // Each language follows another whose texts differ, so that one left unapplied shows.
            for (const int language : {1, 2, 0}) {
                // The trace counts languages from 1, so "connected, page 1.0, language 3" means
                // German, index 2, on the first exit page.
                SCOPED_TRACE(std::string(what) + ", page " + std::to_string(page) + "." +
                             std::to_string(exitPage) + ", language " + std::to_string(language + 1));
                click(*flags[language]);
                expectCaptions(*window, language);
                EXPECT_EQ(window->comPBStart().text(), QString::fromUtf8(connectButton.at(language)));
                EXPECT_EQ(window->TabPanel1().tabBar().currentIndex(), page) << "the page stays";
            }
        }
    }
}

} // namespace
} // namespace vek::test
