/*
 * Builds the one main window, guards that there is only one, and turns stored instructions into
 * label text in the current language. Instructions are kept in the program state, not as finished
 * text, so a language switch can show them again.
 */
#include "mainwindow/win_hoofd.h"

#include <stdexcept>

namespace vek {
namespace {

constexpr QSize contentSize(1024, 700);

WinHoofd* singleInstance = nullptr;

} // namespace

// The parameter has been moved from once the base is built, so everything after it reads
// this->services().
WinHoofd::WinHoofd(Services services)
    : Controls(std::move(services)), pictures(this->services().resourcesFolder),
      frameGapEnd_(this->services().clock.makeTicker([this] { sendHeldFrame(); })),
      closingDeadline_(this->services().clock.makeTicker([this] {
          closingDeadline_->stop();
          // Set before close(), so that the close event finds the wait over and does not start
          // waiting again.
          closingWaitOver_ = true;
          close();
      })) {
    if (singleInstance != nullptr) {
        throw std::logic_error("there is a main window already");
    }
    // Registered before the controls are made, so that winHoofd() already works while they are
    // being built.
    singleInstance = this;
    Layout();
    CreateControls();
    // Added last, so it follows the Open events of the controls.
    addOpenEvent().bind([this] { Event_Open(); });
}

WinHoofd::~WinHoofd() {
    retire();
    singleInstance = nullptr;
}

WinHoofd& WinHoofd::winHoofd() {
    if (singleInstance == nullptr) {
        throw std::logic_error("there is no main window");
    }
    return *singleInstance;
}

void WinHoofd::Layout() {
    setObjectName("WinHoofd");
    setWindowTitle("VEk Config versie 2_09");
    setContentSize(contentSize);
}

QString WinHoofd::messageText(Message message) const {
    // Languages and messages count from 1, so row 0 stays unused: TeachLimit in English is
    // Tekst[2][3].
    const std::string_view text = state.Tekst[static_cast<int>(state.Taal)][static_cast<int>(message)];
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QString WinHoofd::instructionText(const Instruction& instruction) const {
    // A text of its own wins over any messages; with neither, the label becomes empty.
    if (instruction.own) {
        return QString::fromUtf8(instruction.own->in(state.Taal));
    }
    QStringList texts;
    for (const Message message : instruction.messages) {
        texts.append(messageText(message));
    }
    return texts.join(' ');
}

void WinHoofd::showTeachInstruction(Instruction instruction) {
    state.teachInstruction = std::move(instruction);
    lblAfritNieuw().setCaption(instructionText(state.teachInstruction));
}

void WinHoofd::showChangeInstruction(Instruction instruction) {
    state.changeInstruction = std::move(instruction);
    LblWijzigAfrit().setCaption(instructionText(state.changeInstruction));
}

void WinHoofd::showInstructions() {
    lblAfritNieuw().setCaption(instructionText(state.teachInstruction));
    LblWijzigAfrit().setCaption(instructionText(state.changeInstruction));
}

} // namespace vek
