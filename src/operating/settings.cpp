#include "operating/settings.h"

#include "link/owed_stops.h"
#include "platform/number_text.h"
#include "protocol/settings.h"

namespace vek {
namespace {

struct Unit {
    double stepsPerUnit;
    const char* symbol;
};

constexpr Unit percent{1, "%"};
constexpr Unit degrees{1, ""};
constexpr Unit tenths{10, "s"};
constexpr Unit kilohertz{1, "khz"};

struct Setting {
    Slider& (Controls::*slider)() const;
    TextField& (Controls::*field)() const;
    Unit unit;
    Command answer;
    int dataByte;
};

using Command::DelaySettings;
using Command::MotorSettings;

// The minimum speed comes before the maximum, so that the maximum wins where an answer has them crossed.
constexpr Setting settings[] = {
    {&Controls::VekSliderMinimumSnelheid, &Controls::vekTextfMinSnelheid, percent, MotorSettings,
     motorByte::minimumSpeed},
    {&Controls::vekSliderMaximumSnelheid, &Controls::vekTextfMaxSnelheid, percent, MotorSettings,
     motorByte::maximumSpeed},
    {&Controls::vekSliderAantalPosities, &Controls::vekTextfAantalPosities, degrees, MotorSettings,
     motorByte::rampLength},
    {&Controls::vekSliderKickSnelheid, &Controls::vekTextfKickSnelheid, percent, MotorSettings,
     motorByte::kickSpeed},
    {&Controls::vekSliderKickDuur, &Controls::vekTextfKickDuur, tenths, MotorSettings,
     motorByte::kickDuration},
    {&Controls::vekSliderPWM, &Controls::vekTextfPWM, kilohertz, MotorSettings, motorByte::pwm},
    {&Controls::vekSliderStartVertraging, &Controls::vekTextFStartVertraging, tenths, DelaySettings,
     delayByte::start},
    {&Controls::vekSliderVertragingBel, &Controls::vekTextfVertragingBel, tenths, DelaySettings,
     delayByte::bell},
    {&Controls::vekSliderSensorNoodstop, &Controls::vekTextfSensorNoodstop, tenths, DelaySettings,
     delayByte::sensorStop},
    {&Controls::vekSliderVertragingEind, &Controls::vekTextfVertragingEind, tenths, DelaySettings,
     delayByte::switchOff},
};

// Bytes of the two writes that the controller expects but no slider sets.
constexpr int reserved = 0;
constexpr int delaysEnd = 1;

// Reading needs a controller that takes orders; before the first connection and after the last the button
// would do nothing. Writing waits until both answers have come on this connection.
void offerSettingsButtons(WinHoofd& window) {
    const ProgramState& state = window.state;
    window.vekButtonHaalWaardenOP().setEnabled(takesOrders(state));
    window.vekButtonBewaarInstellingen().setEnabled(state.motorSettingsRead && state.delaySettingsRead);
}

void showValue(const WinHoofd& window, const Slider& slider) {
    for (const Setting& setting : settings) {
        if (&(window.*setting.slider)() == &slider) {
            const Unit& unit = setting.unit;
            (window.*setting.field)().showText(numberText(slider.value() / unit.stepsPerUnit) + unit.symbol);
        }
    }
}

} // namespace

void requestSettings(WinHoofd& window) {
    window.askFor({MotorSettings});
    window.askFor({DelaySettings});
}

bool showSettings(WinHoofd& window, const Datagram& answer) {
    bool complete = true;
    for (const Setting& setting : settings) {
        if (setting.answer != answer.command) {
            continue;
        }
        const auto value = answer.data.byte(setting.dataByte);
        if (value) {
            (window.*setting.slider)().setValue(*value);
        }
        complete = complete && value.has_value();
    }
    // A short answer leaves a slider as it was, and that value is not the controller's.
    ProgramState& state = window.state;
    (answer.command == MotorSettings ? state.motorSettingsRead : state.delaySettingsRead) |= complete;
    offerSettingsButtons(window);
    return complete;
}

void WinHoofd::forgetSettings() {
    state.motorSettingsRead = false;
    state.delaySettingsRead = false;
    state.delaysBeforeTurn.reset();
    state.delaysWritten.reset();
    state.rampDegrees.reset();
    offerSettingsButtons(*this);
}

void WinHoofd::vekButtonHaalWaardenOP_Action(PushButton&) {
    requestSettings(*this);
}

void WinHoofd::vekButtonBewaarInstellingen_Action(PushButton&) {
    const int rampLength = vekSliderAantalPosities().value();
    // Both writes go, whatever the queue holds at the moment.
    sendOrder(
        {MotorSettings,
         {VekSliderMinimumSnelheid().value(), vekSliderMaximumSnelheid().value(), rampLength, reserved,
          rampLength, vekSliderKickSnelheid().value(), vekSliderKickDuur().value(), vekSliderPWM().value()}});
    const Payload delays{vekSliderStartVertraging().value(),
                         vekSliderVertragingBel().value(),
                         vekSliderSensorNoodstop().value(),
                         vekSliderVertragingEind().value(),
                         reserved,
                         delaysEnd};
    sendOrder({DelaySettings, delays});
    // Until an answer 52 says what the controller holds, a turn may wait for these or for the old ones.
    state.delaysWritten = delaysBeforeTurn(delays);
}

// Of the two speed sliders, the one that is moved pushes the other along.
void WinHoofd::VekSliderMinimumSnelheid_ValueChanged(Slider& slider) {
    showValue(*this, slider);
    vekSliderMaximumSnelheid().setValue(std::max(slider.value(), vekSliderMaximumSnelheid().value()));
}

void WinHoofd::vekSliderMaximumSnelheid_ValueChanged(Slider& slider) {
    showValue(*this, slider);
    VekSliderMinimumSnelheid().setValue(std::min(slider.value(), VekSliderMinimumSnelheid().value()));
}

// clang-format off
void WinHoofd::VekSliderMinimumSnelheid_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderMaximumSnelheid_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderAantalPosities_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderAantalPosities_ValueChanged(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderKickSnelheid_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderKickSnelheid_ValueChanged(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderKickDuur_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderKickDuur_ValueChanged(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderPWM_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderPWM_ValueChanged(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderStartVertraging_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderStartVertraging_ValueChanged(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderVertragingBel_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderVertragingBel_ValueChanged(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderSensorNoodstop_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderSensorNoodstop_ValueChanged(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderVertragingEind_Open(Slider& slider) { showValue(*this, slider); }
void WinHoofd::vekSliderVertragingEind_ValueChanged(Slider& slider) { showValue(*this, slider); }
// clang-format on

} // namespace vek
