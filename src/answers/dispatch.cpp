#include "answers/answers.h"
#include "link/frame_assembly.h"
#include "link/log.h"

namespace vek {
namespace {

struct Route {
    Command command;
    void (*handle)(WinHoofd&, const Payload&);
};

// Every other answer, the reports 4, 9 and 34 among them, is logged and has no effect.
constexpr Route routes[] = {
    {Command::Connect, answers::connected},
    {Command::Disconnect, answers::disconnected},
    {Command::Status, answers::plainStatus},
    {Command::TurnStatus, answers::turnStatus},
    {Command::Version, answers::version},
    {Command::Position, answers::bridgePosition},
    {Command::ExitTableRead, answers::exitTableEntry},
    {Command::JogOrder, answers::jogState},
    {Command::SensorPosition, answers::sensorPosition},
    {Command::PositionSample, answers::positionSample},
    {Command::TurnToPosition, answers::programMove},
    {Command::ExitTableWrite, answers::entryStored},
    {Command::JogRange, answers::jogRange},
    {Command::MotorSettings, answers::motorSettings},
    {Command::DelaySettings, answers::delaySettings},
    {Command::FactoryReset, answers::factoryReset},
};

} // namespace

void WinHoofd::inVerwerken() {
    const Datagram answer = receivedDatagram(state);
    logReceived(*this, answer);
    for (const Route& route : routes) {
        if (route.command == answer.command) {
            route.handle(*this, answer.data);
        }
    }
    // After the answer's own function, which tells whether it answered what was said to be silent.
    answers::silenceOver(*this);
}

} // namespace vek
