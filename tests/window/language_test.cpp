#include "tests/support/window_test.h"

#include <QPainterPath>
#include <QStyleOptionButton>

namespace vek::test {
namespace {

using Languages = WindowTest;

void expectToFit(const QLabel& label) {
    if (label.wordWrap()) {
        EXPECT_LE(label.heightForWidth(label.width()), label.height()) << qPrintable(label.text());
    } else {
        QPainterPath ink;
        ink.addText(0, 0, label.font(), label.text());
        EXPECT_LE(ink.boundingRect().width(), label.width()) << qPrintable(label.text());
    }
    EXPECT_GE(label.font().pixelSize(), 11) << qPrintable(label.text());
}

void expectToFit(const QAbstractButton& button) {
    QStyleOptionButton option;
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
    for (Canvas* flag : {&window->CanvasDuits(), &window->CanvasEngels(), &window->CanvasNederlands()}) {
        click(*flag);
        for (const auto* label : window->centralWidget()->findChildren<QLabel*>()) {
            expectToFit(*label);
        }
        for (const auto* button : window->centralWidget()->findChildren<QAbstractButton*>()) {
            if (!button->text().isEmpty()) {
                expectToFit(*button);
            }
        }
        for (const auto* bar : window->findChildren<QTabBar*>()) {
            EXPECT_LE(bar->sizeHint().width(), bar->width());
        }
        using enum Message;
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

TEST_F(Languages, AFlagChangesTextsAndNothingElse) {
    connectByHand();
    click(window->pbStartInstellen());
    click(window->CanvasDuits());
    EXPECT_EQ(window->comPBStart().text(), "Disconnect");
    EXPECT_EQ(window->TabPanel2().tabBar().tabText(1), "Ändern");
    EXPECT_EQ(window->lblFabrieksInstellingVerificatie().text(), "Type  Validationkode 739");
    EXPECT_TRUE(window->lblAfritNieuw().text().startsWith("Im grünen Bereich können Sie maximal 24"));
    EXPECT_EQ(window->messageText(Message::ExitsWritten),
              " Die Positionen der Gleisabgängen  sind gespeichert im VEk.");
    EXPECT_TRUE(window->PbAfritBewarenGroen().isEnabled() && window->PbAfritBewarenGroen().isVisible());
    EXPECT_TRUE(window->lblFabrieksInstellingVerificatie().isHidden());

    click(window->CanvasEngels());
    EXPECT_EQ(window->comPBStart().text(), "Disconnect");
    EXPECT_EQ(window->LblWijzigAfrit().text(),
              "Changing an existing exit. Press [Start changing] to start setting");
}

TEST_F(Languages, WhileConnectedTheButtonKeepsOfferingToDisconnect) {
    runUntil([&] { return window->comPBStart().isEnabled(); });
    click(window->comPBStart());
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

TEST_F(Languages, OnceDisconnectedTheButtonOffersToConnectInTheLanguageShown) {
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
        ASSERT_FALSE(state().KWPopen);
        EXPECT_EQ(window->comPBStart().text(), caption);
    }
    click(window->CanvasDuits());
    EXPECT_EQ(window->comPBStart().text(), "Verbinden") << "until the next language is applied";
}

TEST_F(Languages, ASwitchShowsTheInstructionOfTheStepInProgress) {
    using enum Message;
    const auto shows = [&](const Label& label, const std::vector<Message>& messages) {
        QStringList texts;
        for (const Message message : messages) {
            texts.append(window->messageText(message));
        }
        return label.text() == texts.join(' ');
    };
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

} // namespace
} // namespace vek::test
