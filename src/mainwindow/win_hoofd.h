#pragma once

#include "mainwindow/controls.h"
#include "mainwindow/pictures.h"
#include "mainwindow/program_state.h"

namespace vek {

// The program's one window. It is declared here once; each folder above defines the handlers that are
// its business, in the file named over them. A handler is called <control>_<event>.
class WinHoofd : public Controls {
public:
    // Builds every control; no handler runs before open().
    explicit WinHoofd(Services services);
    ~WinHoofd() override;

    // The single instance, from the moment its construction starts.
    static WinHoofd& winHoofd();

    ProgramState state;
    Pictures pictures;

    // The message text in the current language.
    QString messageText(Message message) const;
    // The instruction labels of the two exit procedures; a language switch shows them again.
    void showTeachInstruction(Instruction instruction);
    void showChangeInstruction(Instruction instruction);
    void showInstructions();
    // link/connection.cpp
    void comPBStart_Action(PushButton&);
    void comPopmPoort_Change(PopupMenu&);
    void comPopmPoort_Open(PopupMenu&);
    void comPortListUpdater_Action(Timer&);
    void comSerial_Error(Serial&);
    // The window closes once the stops that it owes have left, or the wait for them is over.
    void closeEvent(QCloseEvent* event) override;

    // link/receiver.cpp
    void comSerial_DataAvailable(Serial&);
    void comTimerIn_Action(Timer&);
    void dataGramIn();

    // link/sender.cpp
    // The one way to send: appends to the outgoing queue. False when the datagram was not taken.
    bool queueDatagram(Command command, Payload data = {});
    bool queueDatagram(const Datagram& datagram);
    // A request whose answer a step waits for: it is asked again until it is answered, a few times, and
    // then the step hears of it (answerNeverCame).
    void askFor(const Datagram& request);
    // An order that a step relies on: it goes again until the port has taken it, on the next connection if
    // need be, unless a newer one of its kind or the end of the owner's run supersedes it.
    void sendOrder(const Datagram& order, std::optional<Procedure> owner = {});
    // The orders that never reached the controller go, each once.
    void sendOwedOrders();
    void comTimerOut_Action(Timer&);
    void vekTimerOut_Action(Timer&);
    void datagramOut();

    // link/log.cpp
    bool RectDebug_MouseDown(RoundRectangle&, int x, int y);
    void vekCheckBoxCommunicatieScherm_Action(CheckBox&);
    void vekPbCommunicatieScherm1_Action(PushButton&);
    void vekListboxCommunicatie_Open(Listbox&);
    void vekPbCommunicatieScherm_Action(PushButton&);
    void vekPbCommunicatieScherm2_Action(PushButton&);

    // answers/dispatch.cpp
    void inVerwerken();
    // The answers to these requests never came, though they were asked again.
    void answersNeverCame(const std::vector<Datagram>& requests);

    // answers/connection.cpp: whether the controller said so or the device is gone.
    void connectionEnded();
    // answers/not_sent.cpp: these writes were dropped before they left, and the press must be made again.
    // `closed` follows once the user has read it. False when nothing needed saying.
    bool sayNotSent(const std::vector<Datagram>& writes, std::function<void()> closed = {});

    // operating/panel.cpp
    void vekSlDoel_ValueChanged(Slider&);
    void vekSlDoel_MouseMove(Slider&, int x, int y);
    void vekSlDoel_Open(Slider&);
    void vekPbLinks_Action(PushButton&);
    void vekPbKeren_Action(PushButton&);
    void vekPbRechts_Action(PushButton&);
    void vekPbStart_Action(PushButton&);
    void vekPbStop_Action(PushButton&);
    void vekPbNoodstop_Action(PushButton&);
    void vekSlRelais_ValueChanged(Slider&);
    void vekSlRelais_MouseMove(Slider&, int x, int y);
    void vekSlRelais_Open(Slider&);
    void PushButton6_Action(PushButton&);
    void CboxSchermen_Action(CheckBox&);
    void CboxSchermen_Open(CheckBox&);

    // operating/settings.cpp
    void VekSliderMinimumSnelheid_ValueChanged(Slider&);
    void VekSliderMinimumSnelheid_Open(Slider&);
    void vekSliderMaximumSnelheid_Open(Slider&);
    void vekSliderMaximumSnelheid_ValueChanged(Slider&);
    void vekSliderAantalPosities_Open(Slider&);
    void vekSliderAantalPosities_ValueChanged(Slider&);
    void vekSliderKickSnelheid_Open(Slider&);
    void vekSliderKickSnelheid_ValueChanged(Slider&);
    void vekSliderKickDuur_Open(Slider&);
    void vekSliderKickDuur_ValueChanged(Slider&);
    void vekSliderPWM_Open(Slider&);
    void vekSliderPWM_ValueChanged(Slider&);
    void vekSliderStartVertraging_Open(Slider&);
    void vekSliderStartVertraging_ValueChanged(Slider&);
    void vekSliderVertragingBel_Open(Slider&);
    void vekSliderVertragingBel_ValueChanged(Slider&);
    void vekSliderSensorNoodstop_Open(Slider&);
    void vekSliderSensorNoodstop_ValueChanged(Slider&);
    void vekSliderVertragingEind_Open(Slider&);
    void vekSliderVertragingEind_ValueChanged(Slider&);
    void vekButtonHaalWaardenOP_Action(PushButton&);
    // The sliders keep what they show, which may no longer be what the controller has: they can be
    // written back only once both answers have come again.
    void forgetSettings();
    void vekButtonBewaarInstellingen_Action(PushButton&);

    // exits/stopping.cpp
    // Position polling: the bridge position is asked five times a second while the record of the bridge
    // wants it and the connection takes orders.
    void showPolling();
    // Shows what the record of the bridge says: the polling, the save buttons and the jog bar. The queue
    // calls it for each order that starts or stops something.
    void showBridgeMotion();
    // A stop was pressed: nothing ordered before it moves the bridge, a key that is held gets its stop and
    // starts nothing until let go, and the runs offer again the steps whose motion orders it dropped.
    void endOrdersBeforeStop();
    // A key held now, at a stop or as a connection starts, starts no jog until it has been let go.
    void awaitKeyRelease();
    // For the link, which ends connections and closes the window. A disconnect and a close stop
    // everything alike, as a stop's press does, and each stop owed goes twice.
    void stopAllBeforeLineEnds();
    void sendOwedStops();

    // exits/jog.cpp
    // The jog bar can be used while the connection takes orders, the panel switch offers it, and no move
    // of the program needs the bridge to itself.
    void offerJogBar();
    void VekPushBInstelStop_OutOfReach(PushButton&);
    void TimerToets_Action(Timer&);
    void TimerBrug_Action(Timer&);
    void PushButton1_Action(PushButton&);
    void VekPushBInstelStop_Action(PushButton&);
    bool VekPushBInstel_MouseUp(PushButton&, int x, int y);
    bool VekPushBInstel_MouseDown(PushButton&, int x, int y);
    void VekPushBInstel1_Action(PushButton&);
    void VekPushBInstel2_Action(PushButton&);
    bool VekPushBInstel4_MouseUp(PushButton&, int x, int y);
    bool VekPushBInstel4_MouseDown(PushButton&, int x, int y);
    void VekPushBInstel3_Action(PushButton&);
    void VekPushInstelB_Action(PushButton&);

    // exits/teach_all.cpp
    void pbStartInstellen_Action(PushButton&);
    void PbAfritGereed_Action(PushButton&);
    void PbAfritBewarenGroen_Action(BevelButton&);
    void PbAfritBewarenRood_Action(BevelButton&);
    void PbAfritAnnuleren_Action(PushButton&);
    void PbAfritNoodstop_Action(BevelButton&);
    void lblAfritNieuw_Open(Label&);

    // exits/teach_position.cpp
    static void instellenAfritten(Position position);

    // exits/upload.cpp
    void TimerDatagram37_Action(Timer&);
    static void berekenAfritten();
    static void uploadAfritten();

    // exits/change_one.cpp
    void PopMenuWijzigen_Change(PopupMenu&);
    void pbStartWijzigen_Action(PushButton&);
    void LblWijzigAfrit_Open(Label&);
    void PbAfritWijzigGereed_Action(PushButton&);
    void PbAfritWijzigAnnuleren_Action(PushButton&);
    void PbAfritWijzigStart_Action(BevelButton&);
    void PbAfritWijzigNoodstop_Action(BevelButton&);
    void PbAfritWijzigBewarenRood_Action(BevelButton&);
    void PbAfritWijzigBewarenGroen_Action(BevelButton&);
    void tfWijzigAfritHuidig_TextChange(TextField&);

    // exits/factory_reset.cpp
    // The code was typed for a connection that ends, or is to end.
    void forgetResetCode();
    void CboxFabriekMotor_Action(CheckBox&);
    void CboxFabriekAfritten_Action(CheckBox&);
    void PbFabrieksInstelling_Action(BevelButton&);
    void tfFabrieksInstellingenVerificatie_SelChange(TextField&);

    // drawing/turntable_view.cpp
    void canvasInStelling_Paint(Canvas&, QPainter& graphics, Canvas::Areas);

    // language/language.cpp
    bool CanvasDuits_MouseDown(Canvas&, int x, int y);
    bool CanvasEngels_MouseDown(Canvas&, int x, int y);
    bool CanvasNederlands_MouseDown(Canvas&, int x, int y);
    void CanvasNederlands_Open(Canvas&);
    void Event_Open();
    static void Taalondersteuning();

private:
    void Layout();
    QString instructionText(const Instruction& instruction) const;

    // link/sender.cpp: the end of the gap after the last frame, for a frame that waits for it.
    std::unique_ptr<Ticker> frameGapEnd_;
    // link/sender.cpp: asks again what has not been answered in time, and sends again what never left.
    void checkWaits();
    // link/connection.cpp: the longest that a closing window waits for its stops to leave.
    std::unique_ptr<Ticker> closingDeadline_;
    bool closingWaitOver_ = false;
    // Sends the frame that waits for the gap, once the gap has passed. The gap's timer calls it, and the
    // receiver after each byte, since a busy line holds up that timer.
    void sendHeldFrame();
    void sendHead();

    // construction.cpp
    void CreateControls();
};

} // namespace vek
