#include "exits/table_read.h"

#include "exits/change_one.h"

namespace vek {

void readExitTable(WinHoofd& window) {
    window.state.exitsReadInOrder = 0;
    offerChangeButtons(window);
    window.queueDatagram(Command::ExitTableRead, {firstExit});
}

bool noteExitRead(ProgramState& state, int exitNumber) {
    if (exitNumber != state.exitsReadInOrder + 1) {
        return false;
    }
    state.exitsReadInOrder = exitNumber;
    return true;
}

bool exitTableWhole(const ProgramState& state) {
    return state.exitsReadInOrder == lastExit;
}

} // namespace vek
