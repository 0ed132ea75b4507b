<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutInstrumentDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutInstrumentDialog.cpp" line="+43"/>
        <source>About MQ-418</source>
        <translation>Über das MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 RF Spectrum Analyser</source>
        <translation>HF-Spektrumanalysator MQ-418</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected: %1
Serial number: %2
Interface version: %3</source>
        <translation>Verbunden: %1
Seriennummer: %2
Version der Schnittstelle: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MQ-418 is connected.</source>
        <translation>Kein MQ-418 verbunden.</translation>
    </message>
</context>
<context>
    <name>AboutUpdaterDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutUpdaterDialog.cpp" line="+34"/>
        <source>About MQ-418 Updater</source>
        <translation>Über MQ-418 Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (erstellt mit %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1
Licence: %2
%3, hidapi %4
System: %5, %6 %7 (%8)</source>
        <translation>Version %1
Lizenz: %2
%3, hidapi %4
System: %5, %6 %7 (%8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutContent.cpp" line="+37"/>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <location filename="../src/gui/servicewindows/CloseQuestion.cpp" line="+21"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/ConfirmUpdateDialog.cpp" line="+107"/>
        <source>Input-output interface %1</source>
        <translation>Ein-/Ausgabe-Schnittstelle %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm input-output interface Update</source>
        <translation>Aktualisierung der Ein-/Ausgabe-Schnittstelle bestätigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm Firmware Update</source>
        <translation>Firmware-Aktualisierung bestätigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm update</source>
        <translation>Aktualisierung bestätigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to update the firmware with this version?</source>
        <translation>Möchten Sie die Firmware wirklich mit dieser Version aktualisieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <location filename="../src/core/texts/ConnectionTexts.cpp" line="+14"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location filename="../src/core/texts/ConnectionTexts.h" line="+14"/>
        <source>Looking for the MQ-418…</source>
        <translation>MQ-418 wird gesucht…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location filename="../src/core/texts/Messages.h" line="+49"/>
        <source>MQ-418 not connected.</source>
        <translation>MQ-418 nicht verbunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning!</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../src/core/update/UpdatePhases.cpp" line="+25"/>
        <source>Waiting for the interface&apos;s loader</source>
        <translation>Warten auf den Bootloader der Schnittstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the update mode</source>
        <translation>Warten auf den Aktualisierungsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 pages</source>
        <translation>%1 Seiten werden gelöscht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 sectors</source>
        <translation>%1 Sektoren werden gelöscht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1 bytes</source>
        <translation>%1 Bytes werden geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart</source>
        <translation>Warten auf den Neustart der Schnittstelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart</source>
        <translation>Warten auf den Neustart des Analysators</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the interface to its loader</source>
        <translation>Schnittstelle wird in den Bootloader versetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the analyser to its update mode</source>
        <translation>Analysator wird in den Aktualisierungsmodus versetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface&apos;s loader (%1 s)</source>
        <translation>Warten auf den Bootloader der Schnittstelle (%1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the update mode (%1 s)</source>
        <translation>Warten auf den Aktualisierungsmodus (%1 s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 pages</source>
        <translation>Löschen: %1 von %2 Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 sectors</source>
        <translation>Löschen: %1 von %2 Sektoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing: %1 of %2 bytes</source>
        <translation>Schreiben: %1 von %2 Bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting the interface&apos;s new firmware</source>
        <translation>Neue Firmware der Schnittstelle wird gestartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting the analyser</source>
        <translation>Analysator wird neu gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart (up to %1 s)</source>
        <translation>Warten auf den Neustart der Schnittstelle (bis zu %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart (up to %1 s)</source>
        <translation>Warten auf den Neustart des Analysators (bis zu %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the interface&apos;s version</source>
        <translation>Version der Schnittstelle wird geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the analyser&apos;s correction</source>
        <translation>Korrektur des Analysators wird geprüft</translation>
    </message>
    <message>
        <location filename="../src/gui/updatewindows/ProgressWindowModel.cpp" line="+12"/>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>Nicht trennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing memory...</source>
        <translation>Speicher wird gelöscht...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating</source>
        <translation>Aktualisierung läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating. Please wait.</source>
        <translation>Aktualisierung läuft. Bitte warten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/core/update/AnalyserUpdate.cpp" line="+30"/>
        <source>The analyser restarted with its new firmware and passed its correction check.</source>
        <translation>Der Analysator wurde mit der neuen Firmware neu gestartet und hat die Korrekturprüfung bestanden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2) and passed its correction check.</source>
        <translation>Der Analysator wurde mit der neuen Firmware neu gestartet; er hat die Korrektur abgelehnt (Fehler 2) und die Korrekturprüfung bestanden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; its correction check answered &quot;%1&quot;.</source>
        <translation>Der Analysator wurde mit der neuen Firmware neu gestartet; die Korrekturprüfung antwortete „%1“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2); its correction check answered &quot;%1&quot;.</source>
        <translation>Der Analysator wurde mit der neuen Firmware neu gestartet; er hat die Korrektur abgelehnt (Fehler 2); die Korrekturprüfung antwortete „%1“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You can disconnect MQ-418 now</source>
        <translation>Sie können das MQ-418 jetzt trennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correction error: %1</source>
        <translation>Korrekturfehler: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the MQ-418 refused it</source>
        <translation>das MQ-418 hat abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 refused it %1 times</source>
        <translation>das MQ-418 hat %1-mal abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entering the update mode failed: %1. Nothing was erased; the MQ-418 keeps its firmware: check the cable and run Step 2 again.</source>
        <translation>Der Aktualisierungsmodus konnte nicht aktiviert werden: %1. Es wurde nichts gelöscht; das MQ-418 behält seine Firmware: Prüfen Sie das Kabel und führen Sie Schritt 2 erneut aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restarting the analyser failed: %1. The records were written: run Step 2 again.</source>
        <translation>Der Neustart des Analysators ist fehlgeschlagen: %1. Die Records wurden geschrieben: Führen Sie Schritt 2 erneut aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 did not come back after its restart: %1. The records were written: run Step 2 again.</source>
        <translation>Das MQ-418 ist nach dem Neustart nicht zurückgekehrt: %1. Die Records wurden geschrieben: Führen Sie Schritt 2 erneut aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The correction after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>Die Korrektur nach dem Neustart ist fehlgeschlagen: %1. Die Records wurden geschrieben: Führen Sie Schritt 2 erneut aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The correction check after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>Die Korrekturprüfung nach dem Neustart ist fehlgeschlagen: %1. Die Records wurden geschrieben: Führen Sie Schritt 2 erneut aus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analyser refused to erase sector %1 of its memory.</source>
        <translation>Der Analysator hat das Löschen von Sektor %1 seines Speichers abgelehnt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing sector %1 failed: %2. The analyser may be left without firmware: run Step 2 again.</source>
        <translation>Das Löschen von Sektor %1 ist fehlgeschlagen: %2. Der Analysator ist möglicherweise ohne Firmware: Führen Sie Schritt 2 erneut aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 (line %2) failed: %3. The analyser holds no whole firmware: run Step 2 again.</source>
        <translation>Record %1 (Zeile %2) ist fehlgeschlagen: %3. Der Analysator hat keine vollständige Firmware: Führen Sie Schritt 2 erneut aus.</translation>
    </message>
    <message>
        <location filename="../src/core/update/ConfirmFacts.cpp" line="+100"/>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unit: serial number %1, interface version %2</source>
        <translation>Gerät: Seriennummer %1, Version der Schnittstelle %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, %2 bytes</source>
        <translation>Datei: %1, %2 Bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, 1 byte</source>
        <translation>Datei: %1, 1 Byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, %2 bytes, modified %3</source>
        <translation>Datei: %1, %2 Bytes, geändert am %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, 1 byte, modified %2</source>
        <translation>Datei: %1, 1 Byte, geändert am %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes %1 to %2, CRC-32 of the image sent %3</source>
        <translation>Schreibt %1 bis %2, CRC-32 des gesendeten Abbilds %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds %1 S-records, each sent as one report</source>
        <translation>Enthält %1 S-Records, jeder als ein Report gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds 1 S-record, each sent as one report</source>
        <translation>Enthält 1 S-Record, als ein Report gesendet</translation>
    </message>
    <message>
        <location filename="../src/core/update/InterfaceUpdate.cpp" line="+46"/>
        <source>%1 bytes of the file lie outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>%1 Bytes der Datei liegen außerhalb des Bereichs der Schnittstelle (0x01000 bis 0x1FFFF) und werden nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 byte of the file lies outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>1 Byte der Datei liegt außerhalb des Bereichs der Schnittstelle (0x01000 bis 0x1FFFF) und wird nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface reports version %1.</source>
        <translation>Die Schnittstelle meldet Version %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next, run Step 2 if you have an analyser file (.mq418); otherwise you may disconnect the MQ-418.</source>
        <translation>Führen Sie jetzt Schritt 2 aus, wenn Sie eine Analysatordatei (.mq418) haben; andernfalls können Sie das MQ-418 trennen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface did not restart after the update; unplug it, plug it in again and run Step 1 again.</source>
        <translation>Die Schnittstelle wurde nach der Aktualisierung nicht neu gestartet; trennen Sie sie, schließen Sie sie wieder an und führen Sie Schritt 1 erneut aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching the interface to its loader failed: %1. Nothing was erased: check the cable and run Step 1 again.</source>
        <translation>Die Schnittstelle konnte nicht in den Bootloader versetzt werden: %1. Es wurde nichts gelöscht: Prüfen Sie das Kabel und führen Sie Schritt 1 erneut aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The interface did not come back in its loader. Nothing was erased: unplug the MQ-418, plug it in again and run Step 1 again.</source>
        <translation>Die Schnittstelle ist nicht im Bootloader zurückgekehrt. Es wurde nichts gelöscht: Trennen Sie das MQ-418, schließen Sie es wieder an und führen Sie Schritt 1 erneut aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Erasing flash page %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>Das Löschen der Flash-Seite %1 ist fehlgeschlagen: %2. Die Schnittstelle hat keine vollständige Firmware: Führen Sie Schritt 1 erneut aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the block at %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>Das Schreiben des Blocks bei %1 ist fehlgeschlagen: %2. Die Schnittstelle hat keine vollständige Firmware: Führen Sie Schritt 1 erneut aus.</translation>
    </message>
    <message>
        <location filename="../src/core/update/LinkFaultText.cpp" line="+13"/>
        <source>the MQ-418 was not found on the USB bus</source>
        <translation>das MQ-418 wurde am USB-Bus nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 did not take the report: it has left the USB bus</source>
        <translation>das MQ-418 hat den Report nicht angenommen: es hat den USB-Bus verlassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 took only %1 of %2 bytes of the report</source>
        <translation>das MQ-418 hat nur %1 von %2 Bytes des Reports angenommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 did not answer within %1 s</source>
        <translation>das MQ-418 hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418&apos;s answer could not be read: it has left the USB bus</source>
        <translation>die Antwort des MQ-418 konnte nicht gelesen werden: es hat den USB-Bus verlassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this user may not open the MQ-418&apos;s node %1 (the udev rule %2 is not installed)</source>
        <translation>dieser Benutzer darf den Knoten %1 des MQ-418 nicht öffnen (die udev-Regel %2 ist nicht installiert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program</source>
        <translation>das MQ-418 wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program (%1)</source>
        <translation>das MQ-418 wird von einem anderen Programm verwendet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program: nothing was sent to it</source>
        <translation>Das MQ-418 wird von einem anderen Programm verwendet: es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program (%1): nothing was sent to it</source>
        <translation>Das MQ-418 wird von einem anderen Programm verwendet (%1): es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. Try again once that program has finished with it.</source>
        <translation>%1. Versuchen Sie es erneut, wenn jenes Programm fertig ist.</translation>
    </message>
    <message>
        <location filename="../src/core/support/SupportReport.cpp" line="+13"/>
        <source>The report cannot be written to %1: it cannot be opened for writing.</source>
        <translation>Der Bericht kann nicht nach %1 geschrieben werden: die Datei lässt sich nicht zum Schreiben öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The report cannot be written to %1: the write failed (is the disk full?).</source>
        <translation>Der Bericht kann nicht nach %1 geschrieben werden: das Schreiben ist fehlgeschlagen (ist der Datenträger voll?).</translation>
    </message>
    <message>
        <location filename="../src/core/diagnosis/LoaderHint.cpp" line="+11"/>
        <source>its loader answers no command, yet takes Step 1 again: %1 brings the unit back.</source>
        <translation>der Bootloader beantwortet keine Befehle, nimmt Schritt 1 aber erneut an: %1 bringt das Gerät zurück.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It may be an interface left in its loader by an interrupted Step 1 (a closed laptop, a pulled cable): %1</source>
        <translation>Möglicherweise ist die Schnittstelle nach einem unterbrochenen Schritt 1 (Laptop zugeklappt, Kabel gezogen) in ihrem Bootloader geblieben; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update history&apos;s last attempt for this unit, a Step 1 started %1 by %2, %3: its interface is most likely left in its loader, and %4</source>
        <translation>Der letzte Versuch für dieses Gerät im Verlauf der Aktualisierungen, ein von %2 gestarteter Schritt 1 (%1), %3: Die Schnittstelle ist sehr wahrscheinlich in ihrem Bootloader geblieben, und %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>was interrupted</source>
        <translation>wurde unterbrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed</source>
        <translation>ist fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed (%1)</source>
        <translation>ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at an unknown time</source>
        <translation>Zeitpunkt unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 at %1 answers nothing. %2</source>
        <translation>Das MQ-418 an %1 antwortet nicht. %2</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.h" line="+19"/>
        <source>&quot;Step 1: Update input-output interface&quot; with the interface&apos;s .hex file</source>
        <translation>„Schritt 1: Ein-/Ausgabe-Schnittstelle aktualisieren“ mit der .hex-Datei der Schnittstelle</translation>
    </message>
</context>
<context>
    <name>DiagnosisDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/DiagnosisDialog.cpp" line="+59"/>
        <source>Diagnose the connection</source>
        <translation>Verbindung diagnostizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checks of the connection</source>
        <translation>Prüfungen der Verbindung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line per check: ok, warning or problem, what was found and, for a problem, the fix.</source>
        <translation>Eine Zeile je Prüfung: in Ordnung, Warnung oder Problem, was gefunden wurde und bei einem Problem die Abhilfe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run again</source>
        <translation>&amp;Erneut ausführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies the checks to the clipboard.</source>
        <translation>Kopiert die Prüfungen in die Zwischenablage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save a support report…</source>
        <translation>Support-Bericht &amp;speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Checking the connection…</source>
        <translation>Verbindung wird geprüft…</translation>
    </message>
</context>
<context>
    <name>HardwareTestWindow</name>
    <message>
        <location filename="../src/gui/testwindow/HardwareTestWindow.cpp" line="+42"/>
        <source>Hardware test</source>
        <translation>Hardwaretest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signals H/L (IC&amp;21)</source>
        <translation>H/L-Signale (IC&amp;21)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signals H/L (IC&amp;41)</source>
        <translation>H/L-Signale (IC&amp;41)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Attenuator</source>
        <translation>&amp;Dämpfungsglied</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IC21 signals</source>
        <translation>Signale von IC21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IC41 signals</source>
        <translation>Signale von IC41</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each checked signal of IC21 is set high; every change is sent at once</source>
        <translation>Jedes markierte Signal von IC21 wird auf High gesetzt; jede Änderung wird sofort gesendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each checked signal of IC41 is set high; every change is sent at once</source>
        <translation>Jedes markierte Signal von IC41 wird auf High gesetzt; jede Änderung wird sofort gesendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attenuation, 0 to 61, sent at every change</source>
        <translation>Die Dämpfung, 0 bis 61, bei jeder Änderung gesendet</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/HistoryDialog.cpp" line="+47"/>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial</source>
        <translation>USB-Seriennummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version before</source>
        <translation>Version vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version after</source>
        <translation>Version nachher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size (bytes)</source>
        <translation>Größe (Byte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration (s)</source>
        <translation>Dauer (s)</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Update history</source>
        <translation>Verlauf der Aktualisierungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update has been attempted yet.</source>
        <translation>Bisher wurde keine Aktualisierung versucht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update attempts, newest first</source>
        <translation>Aktualisierungsversuche, der neueste zuerst</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected attempts, or all of them</source>
        <translation>Die ausgewählten Versuche kopieren, oder alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the update history</source>
        <translation>Den Verlauf der Aktualisierungen schließen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update history is kept in %1.</source>
        <translation>Der Verlauf der Aktualisierungen liegt in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB: its last %1 MB are read, and line numbers count from there.</source>
        <translation>Er ist größer als %1 MB: seine letzten %1 MB werden gelesen, und die Zeilennummern zählen ab dort.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The newest %1 of its %2 attempts are shown.</source>
        <translation>Die neuesten %1 seiner %2 Versuche werden gezeigt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/MainWindow.cpp" line="+73"/>
        <source>The simulated instrument (--simulate): no USB device is used; nothing is written to a real MQ-418.</source>
        <translation>Das simulierte Gerät (--simulate): Es wird kein USB-Gerät verwendet; auf kein echtes MQ-418 wird geschrieben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help → Diagnose the connection… checks the cable, the permissions and other programs and names the fix.</source>
        <translation>Hilfe → Verbindung diagnostizieren… prüft das Kabel, die Berechtigungen und andere Programme und nennt die Abhilfe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not answering</source>
        <translation>Antwortet nicht</translation>
    </message>
    <message>
        <location line="+214"/>
        <location line="+493"/>
        <source>MQ-418 Updater</source>
        <translation>MQ-418 Updater</translation>
    </message>
    <message>
        <location line="-492"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update &amp;history…</source>
        <translation>&amp;Verlauf der Aktualisierungen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagnose the connection…</source>
        <translation>Verbindung &amp;diagnostizieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a support &amp;report…</source>
        <translation>Support-&amp;Bericht speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About MQ-418</source>
        <translation>Über das &amp;MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418 &amp;Updater</source>
        <translation>Über MQ-418 &amp;Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 USB CONNECTION STATUS</source>
        <translation>USB-STATUS DES MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connector Version</source>
        <translation>Anschlussversion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The firmware version of the interface, the processor behind the MQ-418&apos;s USB connector.</source>
        <translation>Die Firmware-Version der Schnittstelle, des Prozessors hinter dem USB-Anschluss des MQ-418.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step &amp;1: Update input-output interface</source>
        <translation>Schritt &amp;1: Ein-/Ausgabe-Schnittstelle aktualisieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step &amp;2: Update MQ-418</source>
        <translation>Schritt &amp;2: MQ-418 aktualisieren</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Updates the interface, the processor behind the MQ-418&apos;s USB connector, from an Intel HEX file (.hex).</source>
        <translation>Aktualisiert die Schnittstelle, den Prozessor hinter dem USB-Anschluss des MQ-418, aus einer Intel-HEX-Datei (.hex).</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Serial: %1</source>
        <translation>Seriennr.: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>In use by another program</source>
        <translation>Von einem anderen Programm belegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program (%1)</source>
        <translation>Von einem anderen Programm belegt (%1)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The update is still running. The program closes as soon as it has ended; do not disconnect the MQ-418 meanwhile.</source>
        <translation>Die Aktualisierung läuft noch. Das Programm wird beendet, sobald sie abgeschlossen ist; trennen Sie das MQ-418 bis dahin nicht.</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/MainWindowLanguages.cpp" line="+29"/>
        <source>The language &quot;%1&quot; cannot be loaded: its translation %2 is missing or damaged. The windows stay in the language they speak now.</source>
        <translation>Die Sprache „%1“ kann nicht geladen werden: Ihre Übersetzung %2 fehlt oder ist beschädigt. Die Fenster bleiben in der aktuellen Sprache.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language &quot;%1&quot; is not installed: there is no %1.lng in a Languages folder. The language stays %2.</source>
        <translation>Die Sprache „%1“ ist nicht installiert: In keinem Ordner „Languages“ gibt es %1.lng. Die Sprache bleibt %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language cannot be kept for the next start: %1 cannot be written (%2).</source>
        <translation>Die Sprache kann nicht für den nächsten Start gespeichert werden: %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning!</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/OpenFileDialog.cpp" line="+31"/>
        <source>Step 1: choose the interface firmware (Intel HEX)</source>
        <translation>Schritt 1: Firmware der Schnittstelle wählen (Intel HEX)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intel HEX files (*.hex *.HEX)</source>
        <translation>Intel-HEX-Dateien (*.hex *.HEX)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Step 2: choose the analyser firmware (.mq418)</source>
        <translation>Schritt 2: Firmware des Analysators wählen (.mq418)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 analyser files (*.mq418 *.MQ418)</source>
        <translation>MQ-418-Analysatordateien (*.mq418 *.MQ418)</translation>
    </message>
</context>
<context>
    <name>ServiceMenu</name>
    <message>
        <location filename="../src/gui/mainwindow/ServiceMenu.cpp" line="+38"/>
        <source>&amp;Service</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;LUMETRA-82 service window</source>
        <translation>&amp;LUMETRA-82-Servicefenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wavelength editor</source>
        <translation>&amp;Wellenlängen-Editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hardware test window</source>
        <translation>&amp;Hardwaretest-Fenster</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <location filename="../src/gui/servicewindows/ServiceWindow.cpp" line="+76"/>
        <source>LUMETRA-82</source>
        <translation>LUMETRA-82</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>EEPROM page</source>
        <translation>EEPROM-Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The chosen page&apos;s 256 bytes in hexadecimal, 16 to a row; Write sends the page</source>
        <translation>Die 256 Bytes der gewählten Seite hexadezimal, 16 je Zeile; Schreiben sendet die Seite</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Page</source>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Write</source>
        <translation>S&amp;chreiben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load</source>
        <translation>La&amp;den</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Initialise quick EEPROM</source>
        <translation>EEPROM schnell &amp;initialisieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;KEYBOARD</source>
        <translation>&amp;TASTATUR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;MENU</source>
        <translation>&amp;MENU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ST&amp;O/RCL</source>
        <translation>ST&amp;O/RCL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;EL</source>
        <translation>S&amp;EL</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Temperature</source>
        <translation>Temperat&amp;ur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Battery voltage</source>
        <translation>&amp;Batteriespannung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re&amp;ad</source>
        <translation>Lese&amp;n</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Get time from PC</source>
        <translation>Uhr&amp;zeit vom PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial &amp;number</source>
        <translation>Se&amp;riennummer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Write serial n&amp;umber</source>
        <translation>Seriennummer sc&amp;hreiben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;DIT</source>
        <translation>BE&amp;ARBEITEN</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Read page</source>
        <translation>Seite lesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reads the chosen page from the instrument into the grid</source>
        <translation>Liest die gewählte Seite aus dem Gerät in das Raster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write page</source>
        <translation>Seite schreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the grid to the chosen page of the instrument</source>
        <translation>Schreibt das Raster in die gewählte Seite des Geräts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saves the instrument&apos;s EEPROM pages 0 and 1 to an .e82 file</source>
        <translation>Speichert die EEPROM-Seiten 0 und 1 des Geräts in einer .e82-Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the pages of an .e82 file to the instrument&apos;s EEPROM</source>
        <translation>Schreibt die Seiten einer .e82-Datei in das EEPROM des Geräts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the default pages 0 and 1 and sets the instrument&apos;s clock</source>
        <translation>Schreibt die Standardseiten 0 und 1 und stellt die Uhr des Geräts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s MENU key</source>
        <translation>Drückt die Taste MENU des Geräts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s STO/RCL key</source>
        <translation>Drückt die Taste STO/RCL des Geräts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses the instrument&apos;s SEL key</source>
        <translation>Drückt die Taste SEL des Geräts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read temperature and battery voltage</source>
        <translation>Temperatur und Batteriespannung lesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s temperature, as last read</source>
        <translation>Die Temperatur des Geräts, wie zuletzt gelesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s battery voltage, as last read</source>
        <translation>Die Batteriespannung des Geräts, wie zuletzt gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number, second part</source>
        <translation>Seriennummer, zweiter Teil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the serial number of the two fields to the instrument</source>
        <translation>Schreibt die Seriennummer der beiden Felder in das Gerät</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit wavelengths</source>
        <translation>Wellenlängen bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the wavelength editor</source>
        <translation>Öffnet den Wellenlängen-Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image file loaded</source>
        <translation>Geladene Abbilddatei</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>The EEPROM grid holds changes that are not written to the instrument. Write the page first? Closing without writing keeps them in the grid, unwritten, until the program ends.</source>
        <translation>Das EEPROM-Raster enthält Änderungen, die nicht in das Gerät geschrieben sind. Zuerst die Seite schreiben? Beim Schließen ohne Schreiben bleiben sie ungeschrieben im Raster, bis das Programm endet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Write page</source>
        <translation>Seite &amp;schreiben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close &amp;anyway</source>
        <translation>&amp;Trotzdem schließen</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Press the instrument&apos;s Up key</source>
        <translation>Taste „Auf“ des Geräts drücken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the instrument&apos;s Down key</source>
        <translation>Taste „Ab“ des Geräts drücken</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Set the instrument&apos;s clock to the PC&apos;s date and time</source>
        <translation>Uhr des Geräts auf Datum und Uhrzeit des PCs stellen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wavelengths</source>
        <translation>Wellenlängen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/UpdateProgressDialog.cpp" line="+85"/>
        <source>Updating Firmware</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Updating....</source>
        <translation>Aktualisierung....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>Nicht trennen</translation>
    </message>
</context>
<context>
    <name>WavelengthEditor</name>
    <message>
        <location filename="../src/gui/servicewindows/WavelengthEditor.cpp" line="+27"/>
        <location line="+16"/>
        <source>Wavelength editor</source>
        <translation>Wellenlängen-Editor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Receive</source>
        <translation>&amp;Empfangen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+122"/>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>A whole number of nanometres; empty rows are not sent</source>
        <translation>Eine ganze Zahl von Nanometern; leere Zeilen werden nicht gesendet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wavelength %1</source>
        <translation>Wellenlänge %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Wavelengths were typed and not sent to the instrument. Send them first? The next opening of the editor reads the instrument&apos;s list over them.</source>
        <translation>Es wurden Wellenlängen eingegeben und nicht an das Gerät gesendet. Zuerst senden? Beim nächsten Öffnen liest der Editor die Liste des Geräts darüber.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close &amp;anyway</source>
        <translation>&amp;Trotzdem schließen</translation>
    </message>
</context>
<context>
    <name>mq::SupportTools</name>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.cpp" line="+27"/>
        <source>Save a support report</source>
        <translation>Support-Bericht speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;JSON files (*.json)</source>
        <translation>Textdateien (*.txt);;JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Support report</source>
        <translation>Support-Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The support report is in %1. Attach it to your message to support; it is plain text, so you can read first what it holds.</source>
        <translation>Der Support-Bericht liegt in %1. Hängen Sie ihn an Ihre Nachricht an den Support an; er ist reiner Text, Sie können also zuerst lesen, was er enthält.</translation>
    </message>
</context>
<context>
    <name>mq::UnitChoiceBox</name>
    <message>
        <location filename="../src/gui/mainwindow/UnitChoiceBox.cpp" line="+39"/>
        <source>Several MQ-418s are connected: the panel, both Steps and the service windows work with the one chosen here.</source>
        <translation>Mehrere MQ-418 sind verbunden: Die Anzeige, beide Schritte und die Servicefenster arbeiten mit dem hier gewählten Gerät.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MQ-418 to work with</source>
        <translation>MQ-418, mit dem gearbeitet wird</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1  (not connected)</source>
        <translation>%1  (nicht verbunden)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1  (in use by another program)</source>
        <translation>%1  (von einem anderen Programm belegt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  (in use by %2)</source>
        <translation>%1  (belegt von %2)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1, port %2</source>
        <translation>%1, Port %2</translation>
    </message>
</context>
</TS>
