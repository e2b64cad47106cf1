/*
 * Holds instruction and warning texts in three languages and copies them into a table indexed by
 * language and message number. The texts are fixed at compile time, one row per message with its
 * translations together. The fill turns that layout round: the outer index becomes the language
 * and the inner one the message. It reads no program state and writes nothing but the table it is
 * given, so a repeated call, as at a change of language, stores the same texts again.
 */
#include "language/messages.h"

namespace vek {
namespace {

// A text is tied to its message by the enumerator and not by its place in the list, so rows may be
// reordered freely and still reach their own slots.
struct MessageRow {
    Message number;
    // Dutch, English, German, by position alone: a swapped pair still compiles and shows only as
    // the wrong language on screen.
    Translated text;
};

// A long text is written as several literals that are joined with nothing between them, so the
// space before a closing quote keeps two words apart: in TeachLimit, "rode " and "gebied" become
// "rode gebied". A comma ends one language and starts the next, so leaving one out runs two
// languages together. Button names in square brackets and figures such as the 24 exits are plain
// text here, so a new caption or limit must be carried into each language by hand.
constexpr MessageRow messages[] = {
    {Message::TeachIntro,
     {"Het nieuw instellen van alle afritten. Druk op [Start instellen] om te beginnen met het instellen. "
      "[Annuleren] om terug te keren.",
      "Define the exits. Push [Start set exits] to start defining the exits. [Cancel] to return.",
      "Drücke Start um das Einstellen anzufangen."}},
    {Message::TeachCancelled,
     {"Geannuleerd,  instellingen zijn niet in de VEk gewijzigd.",
      "Cancelled, values in VEk are not changed..", "Abgebrochen, Werte in VEk sind nicht geändert"}},
    {Message::TeachLimit,
     {"In het groene gebied worden maximaal 24 afritten ingesteld. Ook afritten die alleen in het rode "
      "gebied liggen, worden in het groene gebied ingesteld.",
      "In the green area you can define a maximum of 24 exits. Also exits which are only in the red area "
      "must be defined in the green area.",
      "Im grünen Bereich können Sie maximal 24 Abgänge definieren. Auch Abgänge die im roten Bereich liegen, "
      "definieren Sie im grünen Bereich."}},
    {Message::TeachGreenSide,
     {"Draai de brug met de pijlen op de eerste afrit aan de groene zijde . Druk op de gewenste positie op "
      "de groene knop [Bewaren] of [Annuleren] om de procedure af te breken.",
      "Use the arrows to turn the bridge on the first exit in the green area. On the desired  position click "
      "the green button [Save] or [Cancel] to abort the procedure.",
      "Drehe die Bühne mit den Pfeiltasten.. Auf der gewünschte Position drücken Sie den grünen Knopf "
      "[Speichern] oder [Abbrechen] um den Prozedur zu beenden."}},
    {Message::OutsideRange,
     {"Buiten groene gebied, stel opnieuw in!", "Outside green area, set exit again!",
      "Ausserhalb den grünen Bereich, neu einstellen!"}},
    {Message::TeachRedSide,
     {"Stel de andere kant van de brug in op deze afrit met de [pijlen]. Druk daarna op de rode knop "
      "[Bewaren].",
      "Adjust the other side of the bridge on this exit with the arrows. Then click the red button [Save]. ",
      "Definiere die andere Seite der Bühne mit den Pfeiltasten. Dann drücken Sie den roten Knopf "
      "[Speichern]."}},
    {Message::TeachFinish,
     {"Bij de laatste afrit, druk op de knop [Gereed].", "At the last exit , click [Done].",
      "Beim letzten Abgang drücken Sie [Komplett]."}},
    {Message::WritingExits,
     {"De posities van de afritten worden weggeschreven in de VEk",
      "The positions of the exits are written to the VEk.",
      "Die Positionen der Gleisabgängen werden im VEk geschrieben"}},
    {Message::ExitsWritten,
     {"De posities van de afritten zijn bewaard in de VEk.",
      "The positions of the exits are written into the VEk.",
      " Die Positionen der Gleisabgängen  sind gespeichert im VEk."}},
    {Message::FirmwareTooOld,
     {"Let op: Firmware van de VEk is niet juist. Vereist is Vek versie 2.08 of hoger!",
      "Please note that Firmware of the VEk is not accurate. Vek version 2.08 or later is required! ",
      "Bitte beachten Sie, dass die Firmware von der VEk nicht korrekt ist. VEK Version 2.08 oder höher ist "
      "erforderlich!"}},
    {Message::ResetUnconfirmed,
     {"De VEk heeft de reset niet bevestigd. Wat de VEk nu bevat, wordt opnieuw gelezen.",
      "The VEk did not confirm the reset. What the VEk holds now is read again.",
      "Der VEk hat das Zurücksetzen nicht bestätigt. Was der VEk jetzt enthält, wird neu gelesen."}},
    {Message::UploadIncomplete,
     {"De afrittabel is niet volledig in de VEk geschreven. Druk op [Gereed] om de rest te schrijven, of op "
      "[Annuleren].",
      "The exit table was not written whole into the VEk. Press [Done] to write the rest, or [Cancel].",
      "Die Tabelle der Gleisabgänge wurde nicht vollständig in den VEk geschrieben. Drücken Sie [Komplett], "
      "um den Rest zu schreiben, oder [Annulieren]."}},
    {Message::ChangeIntro,
     {"Het wijzigen van een ingestelde afrit. Druk op [Start wijzigen] om te beginnen met het instellen.",
      "Changing an existing exit. Press [Start changing] to start setting",
      "Ändern einer eingestellte Gleisabgang. Drücke [Start einstellen] um das Einstellen an zu fangen"}},
    {Message::ChangeChoose,
     {"Kies een afrit uit het keuzemenu en druk daarna op [Start].",
      "Select an exit from the list and press [Start].",
      "Wähle einen Gleisabgang aus der Liste und drücke  [Start]."}},
    {Message::ChangeGreenSide,
     {"De draaischijf draait met de groene zijde naar gekozen afrit. Nadat de brug gestopt is, gebruik de "
      "pijlknoppen om de positie in het groene bereik aan te passen. Druk op [Bewaren] op de juiste positie.",
      "The green side of the bridge turns to the chosen exit. After the bridge has stopped, use the arrow "
      "buttons to adjust the position within the green area. Press [Confirm] at the correct position.",
      "Die grüne Seite der Bühne dreht zum gewählten Gleisabgang. Nachdem die Bühne steht, benutze die "
      "Pfeiltasten um die Position zu justieren im grünen Bereich. Drücke [Speichern] an der richtigen "
      "Position."}},
    {Message::ChangeRedSide,
     {"De draaischijf draait met de rode zijde naar de gekozen afrit. Nadat de brug gestopt is, gebruik de "
      "pijlknoppen om de positie in het rode bereik aan te passen. Druk op [Bewaren] op de juiste positie.",
      "The red side of the bridge turns to the desired exit. After the bridge has stopped, use the arrow "
      "buttons to adjust the position within the red area. Press [Confirm] at the correct position.",
      "Die rote Seite der Bühne dreht zum gewünschten Gleisabgang. Nachdem die Bühne steht, benutze die "
      "Pfeiltasten um die Position zu justieren im roten Bereich. Drücke [Speichern] an der richtigen "
      "Position."}},
    {Message::ChangeFinish,
     {"De afrit is ingesteld. Met de knop [Gereed] wordt de afrit bewaard in de Vek. [Annuleren] om af te "
      "breken zonder te wijzigen.",
      "The exit has been set. Press [Done] to save the position in the VEk. [Cancel] to exit without "
      "changing.",
      " Der Gleisabgang ist eingestellt. Drücke [Komplett] um die neue Position im VEk zu speichern. "
      "[Annulieren] um nicht zu Ändern."}},
};

} // namespace

// A slot that has a row is overwritten, whatever it held, and the fill leaves a slot without one
// as it was. If two rows named the same message, the later one would win in each language, since
// rows are taken in order.
void fillMessageTexts(TextTable& table) {
    for (const Language language : languages) {
        for (const MessageRow& row : messages) {
            // Both enumerators serve directly as indexes, so the table must have room for the
            // highest value of each. For English and TeachCancelled, the second of the row's three
            // texts is picked and lands in the English part of the table at TeachCancelled's
            // number; a lookup has to use the same two values in the same order.
            table[static_cast<int>(language)][static_cast<int>(row.number)] = row.text.in(language);
        }
    }
}

} // namespace vek
