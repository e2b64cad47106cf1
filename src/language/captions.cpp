/*
 * Puts the fixed texts of the window's controls and tab pages into one chosen language. Two
 * constant tables pair a pointer to an accessor function with a text in three languages, and
 * applyCaptions walks first the controls and then the pages, calling each accessor on the window
 * it was given and setting the text for that language. The tables hold no pointer to a live
 * control, so they are built at compile time and serve whichever window is passed in. Nothing is
 * remembered between calls: a change of language takes another call, which sets every listed
 * caption anew.
 */
#include "language/captions.h"

#include <variant>

namespace vek {
namespace {

// A const member function that hands out a control by non-const reference, which is why captions
// can be changed through a const Controls.
template <class Control>
using Accessor = Control& (Controls::*)() const;

// The variant lets one table mix four control types without a common base class. The accessor's
// return type picks the alternative, so a control of a fifth type won't compile here until its
// accessor is added to the list.
struct Caption {
    std::variant<Accessor<Label>, Accessor<PushButton>, Accessor<BevelButton>, Accessor<CheckBox>> control;
    Translated text;
};

// Pages have no accessor of their own, so a row names the panel and the page's index in it,
// counted from 0.
struct PageCaption {
    Accessor<TabPanel> panel;
    int index;
    Translated text;
};

// Texts stand in the order Dutch, English, German, and the compiler can't notice two that are
// swapped. Neighbouring literals without a comma between them form one text, as in the Dutch one
// of lblFabrieksInstelling; a comma there would shift the languages.
constexpr Caption captions[] = {
    {&Controls::vekLblVersie,
     {"VEk config, versie 2_09", "VEk config, version 2_09", "VEk config, version 2_09"}},
    {&Controls::comPBStart, languageConnectCaption},
    {&Controls::comLabelVersie, {"Versie", "Version", "Version"}},
    {&Controls::vekPbCommunicatieScherm, {"Wis", "Clear", "Löschen"}},
    {&Controls::vekPbCommunicatieScherm1, {"Wis", "Clear", "Löschen"}},
    {&Controls::vekPbCommunicatieScherm2, {"Wis", "Clear", "Löschen"}},
    {&Controls::vekCheckBoxCommunicatieScherm, {"Communicatie", "Communication", "Kommunikation"}},
    {&Controls::vekPbStart, {"Start", "Start", "Start"}},
    {&Controls::vekPbKeren, {"Keren", "Turn", "Kehren"}},
    {&Controls::vekPbStop, {"Stop", "Stop", "Halt"}},
    {&Controls::vekPbNoodstop, {"Noodstop", "Emergency stop", "Nothalt"}},
    {&Controls::vekLabelDoel, {"Doel", "Target", "Ziel"}},
    {&Controls::vekLabelHuidig, {"Huidig", "Current", "Ausfahrt"}},
    {&Controls::vekLabelMinimumSnelheid, {"Minimum snelheid", "Minimum speed", "Mindestgeschwindigkeit"}},
    {&Controls::vekLabelMaximumSnelheid, {"Maximum snelheid", "Maximum speed", "Höchstgeschwindigkeit"}},
    {&Controls::vekLabelAantalPositiesAfremmen,
     {"Optrek en afremmen in graden", "Start/stop area in degrees", "Start/Stop Bereich in Grad"}},
    {&Controls::vekLabelKickstartSnelheid,
     {"Kickstart snelheid", "Kickstart speed", "Kickstart Geschwindigkeit"}},
    {&Controls::vekLabelKickstartDuur, {"Kickstart duur", "Kickstart duration", "Kickstart Zeit"}},
    {&Controls::vekLabelFrequentiePWM, {"Frequentie PWM", "Frequency PWM", "Frequenz PWM"}},
    {&Controls::vekLabelStartVertraging, {"Start vertraging", "Delay at start", "Verzögerung Start"}},
    {&Controls::vekLabelVertragingBel, {"Tijdsduur bel", "Bell duration", "Dauer Klingel"}},
    {&Controls::vekLabelSensorNoodstop,
     {"Sensor noodstop vertraging", "Sensor emergency delay", "Verzögerung Sensor-NotHalt"}},
    {&Controls::vekLabelVertragingEind,
     {"Uitschakelvertraging", "Switch off delay", "Ausschalt Verzögerung"}},
    {&Controls::vekButtonBewaarInstellingen, {"Schrijf instellingen", "Write values", "Werte Speichern"}},
    {&Controls::vekButtonHaalWaardenOP, {"Lees instellingen", "Read values", "Werte Lesen"}},
    {&Controls::VekPushBInstelStop, {"Stop", "Stop", "Halt"}},
    {&Controls::vekLabelVertragingen, {"Vertragingen", "Delays", "Verzögerungen"}},
    {&Controls::vekLabelMotorInstellingen, {"Motor instellingen", "Motor settings", "Motor Einstellungen"}},
    {&Controls::lblWijzigAfritInstelbereik,
     {"Instelbereik in graden", "Adjustable area in degrees", "Einstellbereich in Grad"}},
    {&Controls::LblAfrit, {"Afrit", "Exit", "Gleisabgänge"}},
    {&Controls::PbAfritBewarenGroen, {"Bewaren", "Save", "Speichern"}},
    {&Controls::PbAfritBewarenRood, {"Bewaren", "Save", "Speichern"}},
    {&Controls::pbStartInstellen, {"Start instellen", "Start set exits", "Start"}},
    {&Controls::PbAfritGereed, {"Gereed", "Done", "Komplett"}},
    {&Controls::PbAfritAnnuleren, {"Annuleren", "Cancel", "Annulieren"}},
    {&Controls::PbAfritNoodstop, {"Noodstop", "Emergency stop", "Nothalt"}},
    {&Controls::PbAfritWijzigStart, {"Start", "Start", "Start"}},
    {&Controls::pbStartWijzigen, {"Start wijzigen", "Start change", "Start Ändern"}},
    {&Controls::PbAfritWijzigAnnuleren, {"Annuleren", "Cancel", "Annulieren"}},
    {&Controls::PbAfritWijzigBewarenGroen, {"Bewaren", "Save", "Speichern"}},
    {&Controls::PbAfritWijzigBewarenRood, {"Bewaren", "Save", "Speichern"}},
    {&Controls::PbAfritWijzigGereed, {"Gereed", "Done", "Komplett"}},
    {&Controls::PbAfritWijzigNoodstop, {"Noodstop", "Emergency stop", "Nothalt"}},
    {&Controls::lblFabrieksInstelling,
     {"Hiermee kan de VEk gereset worden naar Fabrieksinstellingen. Dan kan zowel voor motorinstellingen, "
      "vertragingen en afritten.",
      "Check required option to reset factory setting.", "Selectiere gewünschte Fabriks-Einstellung."}},
    {&Controls::lblFabrieksInstellingVerificatie,
     {"Het resetten is onomkeerbaar. Voer de verificatiecode 739 in:", "Type Validationcode 739",
      "Type  Validationkode 739"}},
    {&Controls::CboxFabriekAfritten, {"Afritten", "Exits", "Gleisabgänge"}},
    {&Controls::CboxFabriekMotor,
     {"Motor en vertragingsinstellingen", "Motor settings en Delays",
      "Motor- und Verzögerung-Einstellungen"}},
};

// An index belongs to its own panel: 1 is "Set exits" on TabPanel1 but "Change" on TabPanel2.
// Pages that are inserted or reordered need their rows here renumbered.
constexpr PageCaption pageCaptions[] = {
    {&Controls::TabPanel1, 0, {"Instellingen", "Settings", "Einstellen"}},
    {&Controls::TabPanel1, 1, {"Afritten", "Set exits", "Gleisabgänge"}},
    {&Controls::TabPanel1, 2, {"Communicatie", "Communication", "Kommunikation"}},
    {&Controls::TabPanel1, 3, {"Fabrieksinstellingen", "Factory settings", "Fabriks-Einstellungen"}},
    {&Controls::TabPanel2, 0, {"Nieuw", "New", "Neu"}},
    {&Controls::TabPanel2, 1, {"Wijzig", "Change", "Ändern"}},
};

} // namespace

// Overwrites whatever a listed control shows at that moment; comPBStart, for one, gets
// languageConnectCaption back.
void applyCaptions(const Controls& window, Language language) {
    for (const Caption& caption : captions) {
        // The generic lambda is compiled once for each alternative, so every control type in the
        // variant needs a setCaption that takes this text. The brackets around window.*control are
        // required, since a call binds tighter than .* does. For the vekPbKeren row in English
        // this comes down to window.vekPbKeren().setCaption with "Turn".
        std::visit([&](auto control) { (window.*control)().setCaption(caption.text.in(language)); },
                   caption.control);
    }
    for (const PageCaption& caption : pageCaptions) {
        (window.*caption.panel)().setPageCaption(caption.index, caption.text.in(language));
    }
}

} // namespace vek
