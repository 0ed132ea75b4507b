<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="en">
<context>
    <name>AboutInstrumentDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutInstrumentDialog.cpp" line="+43"/>
        <source>About MQ-418</source>
        <translation>Quant a l&apos;MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Producte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 RF Spectrum Analyser</source>
        <translation>Analitzador d&apos;espectre de RF MQ-418</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;OK</source>
        <translation>D&apos;&amp;acord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected: %1
Serial number: %2
Interface version: %3</source>
        <translation>Connectat: %1
Número de sèrie: %2
Versió de la interfície: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MQ-418 is connected.</source>
        <translation>No hi ha cap MQ-418 connectat.</translation>
    </message>
</context>
<context>
    <name>AboutUpdaterDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutUpdaterDialog.cpp" line="+34"/>
        <source>About MQ-418 Updater</source>
        <translation>Quant a l&apos;MQ-418 Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Producte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>D&apos;&amp;acord</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (compilat amb %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1
Licence: %2
%3, hidapi %4
System: %5, %6 %7 (%8)</source>
        <translation>Versió %1
Llicència: %2
%3, hidapi %4
Sistema: %5, %6 %7 (%8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(unknown)</source>
        <translation>(desconeguda)</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutContent.cpp" line="+37"/>
        <source>E-mail: %1</source>
        <translation>Correu electrònic: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>&amp;OK</source>
        <translation>D&apos;&amp;acord</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <location filename="../src/gui/servicewindows/CloseQuestion.cpp" line="+21"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/ConfirmUpdateDialog.cpp" line="+107"/>
        <source>Input-output interface %1</source>
        <translation>Interfície d&apos;entrada/sortida %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm input-output interface Update</source>
        <translation>Confirmeu l&apos;actualització de la interfície d&apos;entrada/sortida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm Firmware Update</source>
        <translation>Confirmeu l&apos;actualització del microprogramari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm update</source>
        <translation>Confirmeu l&apos;actualització</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to update the firmware with this version?</source>
        <translation>Segur que voleu actualitzar el microprogramari amb aquesta versió?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <location filename="../src/core/texts/ConnectionTexts.cpp" line="+14"/>
        <source>Connected</source>
        <translation>Connectat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not connected</source>
        <translation>No connectat</translation>
    </message>
    <message>
        <location filename="../src/core/texts/ConnectionTexts.h" line="+14"/>
        <source>Looking for the MQ-418…</source>
        <translation>S&apos;està cercant l&apos;MQ-418…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No permission</source>
        <translation>Sense permís</translation>
    </message>
    <message>
        <location filename="../src/core/texts/Messages.h" line="+49"/>
        <source>MQ-418 not connected.</source>
        <translation>L&apos;MQ-418 no està connectat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning!</source>
        <translation>Avís</translation>
    </message>
    <message>
        <location filename="../src/core/update/UpdatePhases.cpp" line="+25"/>
        <source>Waiting for the interface&apos;s loader</source>
        <translation>S&apos;està esperant el carregador de la interfície</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the update mode</source>
        <translation>S&apos;està esperant el mode d&apos;actualització</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 pages</source>
        <translation>S&apos;estan esborrant %1 pàgines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 sectors</source>
        <translation>S&apos;estan esborrant %1 sectors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1 bytes</source>
        <translation>S&apos;estan escrivint %1 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart</source>
        <translation>S&apos;està esperant que la interfície es reiniciï</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart</source>
        <translation>S&apos;està esperant que l&apos;analitzador es reiniciï</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the interface to its loader</source>
        <translation>S&apos;està passant la interfície al seu carregador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the analyser to its update mode</source>
        <translation>S&apos;està passant l&apos;analitzador al mode d&apos;actualització</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface&apos;s loader (%1 s)</source>
        <translation>S&apos;està esperant el carregador de la interfície (%1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the update mode (%1 s)</source>
        <translation>S&apos;està esperant el mode d&apos;actualització (%1 s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 pages</source>
        <translation>Esborrat: %1 de %2 pàgines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 sectors</source>
        <translation>Esborrat: %1 de %2 sectors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing: %1 of %2 bytes</source>
        <translation>Escriptura: %1 de %2 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting the interface&apos;s new firmware</source>
        <translation>S&apos;està iniciant el nou microprogramari de la interfície</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting the analyser</source>
        <translation>S&apos;està reiniciant l&apos;analitzador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart (up to %1 s)</source>
        <translation>S&apos;està esperant que la interfície es reiniciï (fins a %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart (up to %1 s)</source>
        <translation>S&apos;està esperant que l&apos;analitzador es reiniciï (fins a %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the interface&apos;s version</source>
        <translation>S&apos;està comprovant la versió de la interfície</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 s left</source>
        <translation>queden uns %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 min left</source>
        <translation>queden uns %1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the analyser&apos;s correction</source>
        <translation>S&apos;està comprovant la correcció de l&apos;analitzador</translation>
    </message>
    <message>
        <location filename="../src/gui/updatewindows/ProgressWindowModel.cpp" line="+12"/>
        <source>Please wait</source>
        <translation>Espereu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>No el desconnecteu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing memory...</source>
        <translation>S&apos;està esborrant la memòria...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating</source>
        <translation>S&apos;està actualitzant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating. Please wait.</source>
        <translation>S&apos;està actualitzant. Espereu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated successfully</source>
        <translation>Actualització correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating failed</source>
        <translation>L&apos;actualització ha fallat</translation>
    </message>
    <message>
        <location filename="../src/core/update/AnalyserUpdate.cpp" line="+30"/>
        <source>The analyser restarted with its new firmware and passed its correction check.</source>
        <translation>L&apos;analitzador s&apos;ha reiniciat amb el nou microprogramari i ha superat la comprovació de la correcció.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2) and passed its correction check.</source>
        <translation>L&apos;analitzador s&apos;ha reiniciat amb el nou microprogramari; ha refusat la correcció (error 2) i ha superat la comprovació de la correcció.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; its correction check answered &quot;%1&quot;.</source>
        <translation>L&apos;analitzador s&apos;ha reiniciat amb el nou microprogramari; la comprovació de la correcció ha respost «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2); its correction check answered &quot;%1&quot;.</source>
        <translation>L&apos;analitzador s&apos;ha reiniciat amb el nou microprogramari; ha refusat la correcció (error 2); la comprovació de la correcció ha respost «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You can disconnect MQ-418 now</source>
        <translation>Ja podeu desconnectar l&apos;MQ-418</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correction error: %1</source>
        <translation>Error de correcció: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the MQ-418 refused it</source>
        <translation>l&apos;MQ-418 ho ha refusat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 refused it %1 times</source>
        <translation>l&apos;MQ-418 ho ha refusat %1 vegades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entering the update mode failed: %1. Nothing was erased; the MQ-418 keeps its firmware: check the cable and run Step 2 again.</source>
        <translation>No s&apos;ha pogut entrar en el mode d&apos;actualització: %1. No s&apos;ha esborrat res; l&apos;MQ-418 conserva el seu microprogramari: comproveu el cable i torneu a executar el pas 2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restarting the analyser failed: %1. The records were written: run Step 2 again.</source>
        <translation>No s&apos;ha pogut reiniciar l&apos;analitzador: %1. Els registres s&apos;han escrit: torneu a executar el pas 2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 did not come back after its restart: %1. The records were written: run Step 2 again.</source>
        <translation>L&apos;MQ-418 no ha tornat després de reiniciar-se: %1. Els registres s&apos;han escrit: torneu a executar el pas 2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The correction after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>La correcció després del reinici ha fallat: %1. Els registres s&apos;han escrit: torneu a executar el pas 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The correction check after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>La comprovació de la correcció després del reinici ha fallat: %1. Els registres s&apos;han escrit: torneu a executar el pas 2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analyser refused to erase sector %1 of its memory.</source>
        <translation>L&apos;analitzador ha refusat esborrar el sector %1 de la seva memòria.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing sector %1 failed: %2. The analyser may be left without firmware: run Step 2 again.</source>
        <translation>No s&apos;ha pogut esborrar el sector %1: %2. Pot ser que l&apos;analitzador s&apos;hagi quedat sense microprogramari: torneu a executar el pas 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 (line %2) failed: %3. The analyser holds no whole firmware: run Step 2 again.</source>
        <translation>El registre %1 (línia %2) ha fallat: %3. L&apos;analitzador no té cap microprogramari sencer: torneu a executar el pas 2.</translation>
    </message>
    <message>
        <location filename="../src/core/update/ConfirmFacts.cpp" line="+100"/>
        <source>not read</source>
        <translation>no llegit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unit: serial number %1, interface version %2</source>
        <translation>Unitat: número de sèrie %1, versió de la interfície %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, %2 bytes</source>
        <translation>Fitxer: %1, %2 bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, 1 byte</source>
        <translation>Fitxer: %1, 1 byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, %2 bytes, modified %3</source>
        <translation>Fitxer: %1, %2 bytes, modificat el %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, 1 byte, modified %2</source>
        <translation>Fitxer: %1, 1 byte, modificat el %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes %1 to %2, CRC-32 of the image sent %3</source>
        <translation>Escriu de %1 a %2; CRC-32 de la imatge enviada: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds %1 S-records, each sent as one report</source>
        <translation>Conté %1 registres S, cadascun enviat en un informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds 1 S-record, each sent as one report</source>
        <translation>Conté 1 registre S, enviat en un informe</translation>
    </message>
    <message>
        <location filename="../src/core/update/InterfaceUpdate.cpp" line="+46"/>
        <source>%1 bytes of the file lie outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>%1 bytes del fitxer són fora de l&apos;àrea de la interfície (0x01000 a 0x1FFFF) i no s&apos;escriuran.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 byte of the file lies outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>1 byte del fitxer és fora de l&apos;àrea de la interfície (0x01000 a 0x1FFFF) i no s&apos;escriurà.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface reports version %1.</source>
        <translation>La interfície indica la versió %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next, run Step 2 if you have an analyser file (.mq418); otherwise you may disconnect the MQ-418.</source>
        <translation>Ara executeu el pas 2 si teniu un fitxer de l&apos;analitzador (.mq418); si no, ja podeu desconnectar l&apos;MQ-418.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface did not restart after the update; unplug it, plug it in again and run Step 1 again.</source>
        <translation>La interfície no s&apos;ha reiniciat després de l&apos;actualització; desconnecteu-la, torneu-la a connectar i torneu a executar el pas 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching the interface to its loader failed: %1. Nothing was erased: check the cable and run Step 1 again.</source>
        <translation>No s&apos;ha pogut passar la interfície al seu carregador: %1. No s&apos;ha esborrat res: comproveu el cable i torneu a executar el pas 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The interface did not come back in its loader. Nothing was erased: unplug the MQ-418, plug it in again and run Step 1 again.</source>
        <translation>La interfície no ha tornat en el seu carregador. No s&apos;ha esborrat res: desconnecteu l&apos;MQ-418, torneu-lo a connectar i torneu a executar el pas 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Erasing flash page %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>No s&apos;ha pogut esborrar la pàgina de memòria flash %1: %2. La interfície no té cap microprogramari sencer: torneu a executar el pas 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the block at %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>No s&apos;ha pogut escriure el bloc a %1: %2. La interfície no té cap microprogramari sencer: torneu a executar el pas 1.</translation>
    </message>
    <message>
        <location filename="../src/core/update/LinkFaultText.cpp" line="+13"/>
        <source>the MQ-418 was not found on the USB bus</source>
        <translation>no s&apos;ha trobat l&apos;MQ-418 al bus USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 did not take the report: it has left the USB bus</source>
        <translation>l&apos;MQ-418 no ha acceptat l&apos;informe: ha sortit del bus USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 took only %1 of %2 bytes of the report</source>
        <translation>l&apos;MQ-418 només ha acceptat %1 de %2 bytes de l&apos;informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 did not answer within %1 s</source>
        <translation>l&apos;MQ-418 no ha respost en %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418&apos;s answer could not be read: it has left the USB bus</source>
        <translation>no s&apos;ha pogut llegir la resposta de l&apos;MQ-418: ha sortit del bus USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this user may not open the MQ-418&apos;s node %1 (the udev rule %2 is not installed)</source>
        <translation>aquest usuari no pot obrir el node %1 de l&apos;MQ-418 (la regla udev %2 no està instal·lada)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program</source>
        <translation>l&apos;MQ-418 està en ús per un altre programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program (%1)</source>
        <translation>l&apos;MQ-418 està en ús per un altre programa (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>procés %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, process %2</source>
        <translation>%1, procés %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program: nothing was sent to it</source>
        <translation>L&apos;MQ-418 està en ús per un altre programa: no se li ha enviat res</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program (%1): nothing was sent to it</source>
        <translation>L&apos;MQ-418 està en ús per un altre programa (%1): no se li ha enviat res</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. Try again once that program has finished with it.</source>
        <translation>%1. Torneu-ho a provar quan aquell programa hagi acabat.</translation>
    </message>
    <message>
        <location filename="../src/core/support/SupportReport.cpp" line="+13"/>
        <source>The report cannot be written to %1: it cannot be opened for writing.</source>
        <translation>No es pot escriure l&apos;informe a %1: no es pot obrir per escriure-hi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The report cannot be written to %1: the write failed (is the disk full?).</source>
        <translation>No es pot escriure l&apos;informe a %1: l&apos;escriptura ha fallat (és ple el disc?).</translation>
    </message>
    <message>
        <location filename="../src/core/diagnosis/LoaderHint.cpp" line="+11"/>
        <source>its loader answers no command, yet takes Step 1 again: %1 brings the unit back.</source>
        <translation>el seu carregador no respon a cap ordre, però accepta de nou el pas 1: %1 recupera la unitat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It may be an interface left in its loader by an interrupted Step 1 (a closed laptop, a pulled cable): %1</source>
        <translation>Pot ser una interfície que ha quedat en el seu carregador per un pas 1 interromput (un portàtil tancat, un cable desconnectat): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update history&apos;s last attempt for this unit, a Step 1 started %1 by %2, %3: its interface is most likely left in its loader, and %4</source>
        <translation>El darrer intent d&apos;aquesta unitat a l&apos;historial d&apos;actualitzacions, un pas 1 iniciat per %2 (%1), %3: és molt probable que la interfície hagi quedat en el seu carregador, i %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>was interrupted</source>
        <translation>es va interrompre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed</source>
        <translation>va fallar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed (%1)</source>
        <translation>va fallar (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at an unknown time</source>
        <translation>hora desconeguda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 at %1 answers nothing. %2</source>
        <translation>L&apos;MQ-418 de %1 no respon. %2</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.h" line="+19"/>
        <source>&quot;Step 1: Update input-output interface&quot; with the interface&apos;s .hex file</source>
        <translation>«Pas 1: Actualitza la interfície d&apos;entrada/sortida» amb el fitxer .hex de la interfície</translation>
    </message>
</context>
<context>
    <name>DiagnosisDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/DiagnosisDialog.cpp" line="+59"/>
        <source>Diagnose the connection</source>
        <translation>Diagnòstic de la connexió</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checks of the connection</source>
        <translation>Comprovacions de la connexió</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line per check: ok, warning or problem, what was found and, for a problem, the fix.</source>
        <translation>Una línia per comprovació: correcte, avís o problema, què s&apos;ha trobat i, per a un problema, la solució.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run again</source>
        <translation>&amp;Repeteix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies the checks to the clipboard.</source>
        <translation>Copia les comprovacions al porta-retalls.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save a support report…</source>
        <translation>&amp;Desa un informe per al suport…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Checking the connection…</source>
        <translation>Comprovant la connexió…</translation>
    </message>
</context>
<context>
    <name>HardwareTestWindow</name>
    <message>
        <location filename="../src/gui/testwindow/HardwareTestWindow.cpp" line="+42"/>
        <source>Hardware test</source>
        <translation>Prova del maquinari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signals H/L (IC&amp;21)</source>
        <translation>Senyals H/L (IC&amp;21)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signals H/L (IC&amp;41)</source>
        <translation>Senyals H/L (IC&amp;41)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Attenuator</source>
        <translation>&amp;Atenuador</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IC21 signals</source>
        <translation>Senyals de l&apos;IC21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IC41 signals</source>
        <translation>Senyals de l&apos;IC41</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each checked signal of IC21 is set high; every change is sent at once</source>
        <translation>Cada senyal marcat de l&apos;IC21 es posa a nivell alt; cada canvi s&apos;envia immediatament</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each checked signal of IC41 is set high; every change is sent at once</source>
        <translation>Cada senyal marcat de l&apos;IC41 es posa a nivell alt; cada canvi s&apos;envia immediatament</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attenuation, 0 to 61, sent at every change</source>
        <translation>L&apos;atenuació, de 0 a 61, enviada a cada canvi</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/HistoryDialog.cpp" line="+47"/>
        <source>Started</source>
        <translation>Inici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Número de sèrie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial</source>
        <translation>Sèrie USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version before</source>
        <translation>Versió anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version after</source>
        <translation>Versió posterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Motiu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size (bytes)</source>
        <translation>Mida (bytes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration (s)</source>
        <translation>Durada (s)</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Update history</source>
        <translation>Historial d&apos;actualitzacions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update has been attempted yet.</source>
        <translation>Encara no s&apos;ha intentat cap actualització.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update attempts, newest first</source>
        <translation>Intents d&apos;actualització, el més recent primer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected attempts, or all of them</source>
        <translation>Copia els intents seleccionats, o tots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the update history</source>
        <translation>Tanca l&apos;historial d&apos;actualitzacions</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update history is kept in %1.</source>
        <translation>L&apos;historial d&apos;actualitzacions es desa a %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB: its last %1 MB are read, and line numbers count from there.</source>
        <translation>Ocupa més de %1 MB: se&apos;n llegeixen els últims %1 MB, i els números de línia es compten des d&apos;allà.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The newest %1 of its %2 attempts are shown.</source>
        <translation>Es mostren els %1 intents més recents dels %2.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/MainWindow.cpp" line="+73"/>
        <source>The simulated instrument (--simulate): no USB device is used; nothing is written to a real MQ-418.</source>
        <translation>L&apos;instrument simulat (--simulate): no s&apos;utilitza cap dispositiu USB; no s&apos;escriu res en cap MQ-418 real.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help → Diagnose the connection… checks the cable, the permissions and other programs and names the fix.</source>
        <translation>Ajuda → Diagnostica la connexió… comprova el cable, els permisos i els altres programes i indica la solució.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not answering</source>
        <translation>No respon</translation>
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
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update &amp;history…</source>
        <translation>&amp;Historial d&apos;actualitzacions…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagnose the connection…</source>
        <translation>&amp;Diagnostica la connexió…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a support &amp;report…</source>
        <translation>Desa un &amp;informe per al suport…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About MQ-418</source>
        <translation>&amp;Quant a l&apos;MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418 &amp;Updater</source>
        <translation>Quant a l&apos;MQ-418 &amp;Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 USB CONNECTION STATUS</source>
        <translation>ESTAT USB DE L&apos;MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number</source>
        <translation>Número de sèrie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connector Version</source>
        <translation>Versió del connector</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The firmware version of the interface, the processor behind the MQ-418&apos;s USB connector.</source>
        <translation>La versió del microprogramari de la interfície, el processador que hi ha darrere del connector USB de l&apos;MQ-418.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step &amp;1: Update input-output interface</source>
        <translation>Pas &amp;1: Actualitza la interfície d&apos;entrada/sortida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step &amp;2: Update MQ-418</source>
        <translation>Pas &amp;2: Actualitza l&apos;MQ-418</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Updates the interface, the processor behind the MQ-418&apos;s USB connector, from an Intel HEX file (.hex).</source>
        <translation>Actualitza la interfície, el processador que hi ha darrere del connector USB de l&apos;MQ-418, a partir d&apos;un fitxer Intel HEX (.hex).</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Serial: %1</source>
        <translation>Núm. de sèrie: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>In use by another program</source>
        <translation>En ús per un altre programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program (%1)</source>
        <translation>En ús per un altre programa (%1)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The update is still running. The program closes as soon as it has ended; do not disconnect the MQ-418 meanwhile.</source>
        <translation>L&apos;actualització encara està en curs. El programa es tancarà tan bon punt acabi; no desconnecteu l&apos;MQ-418 mentrestant.</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/MainWindowLanguages.cpp" line="+29"/>
        <source>The language &quot;%1&quot; cannot be loaded: its translation %2 is missing or damaged. The windows stay in the language they speak now.</source>
        <translation>No es pot carregar l&apos;idioma «%1»: la seva traducció %2 falta o està malmesa. Les finestres continuen en l&apos;idioma actual.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language &quot;%1&quot; is not installed: there is no %1.lng in a Languages folder. The language stays %2.</source>
        <translation>L&apos;idioma «%1» no està instal·lat: no hi ha cap %1.lng en cap carpeta Languages. L&apos;idioma continua essent %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language cannot be kept for the next start: %1 cannot be written (%2).</source>
        <translation>L&apos;idioma no es pot conservar per a la propera vegada: no es pot escriure %1 (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning!</source>
        <translation>Avís</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/OpenFileDialog.cpp" line="+31"/>
        <source>Step 1: choose the interface firmware (Intel HEX)</source>
        <translation>Pas 1: trieu el microprogramari de la interfície (Intel HEX)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intel HEX files (*.hex *.HEX)</source>
        <translation>Fitxers Intel HEX (*.hex *.HEX)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Step 2: choose the analyser firmware (.mq418)</source>
        <translation>Pas 2: trieu el microprogramari de l&apos;analitzador (.mq418)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 analyser files (*.mq418 *.MQ418)</source>
        <translation>Fitxers de l&apos;analitzador MQ-418 (*.mq418 *.MQ418)</translation>
    </message>
</context>
<context>
    <name>ServiceMenu</name>
    <message>
        <location filename="../src/gui/mainwindow/ServiceMenu.cpp" line="+38"/>
        <source>&amp;Service</source>
        <translation>&amp;Servei</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;LUMETRA-82 service window</source>
        <translation>Finestra de servei del &amp;LUMETRA-82</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wavelength editor</source>
        <translation>&amp;Editor de longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hardware test window</source>
        <translation>Finestra de prova del &amp;maquinari</translation>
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
        <translation>Pàgina de l&apos;EEPROM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The chosen page&apos;s 256 bytes in hexadecimal, 16 to a row; Write sends the page</source>
        <translation>Els 256 bytes de la pàgina triada en hexadecimal, 16 per fila; Escriu envia la pàgina</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Page</source>
        <translation>&amp;Pàgina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Read</source>
        <translation>&amp;Llegeix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Write</source>
        <translation>&amp;Escriu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load</source>
        <translation>&amp;Carrega</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Initialise quick EEPROM</source>
        <translation>&amp;Inicialitza l&apos;EEPROM ràpida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;KEYBOARD</source>
        <translation>&amp;TECLAT</translation>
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
        <translation>&amp;SEL</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Temperature</source>
        <translation>Temperat&amp;ura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Battery voltage</source>
        <translation>Tensió de la &amp;bateria</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re&amp;ad</source>
        <translation>Lle&amp;geix</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Get time from PC</source>
        <translation>&amp;Hora del PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial &amp;number</source>
        <translation>&amp;Número de sèrie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Write serial n&amp;umber</source>
        <translation>Escriu el número de sè&amp;rie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;DIT</source>
        <translation>EDIT&amp;A</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Read page</source>
        <translation>Llegeix la pàgina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reads the chosen page from the instrument into the grid</source>
        <translation>Llegeix la pàgina triada de l&apos;instrument a la graella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write page</source>
        <translation>Escriu la pàgina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the grid to the chosen page of the instrument</source>
        <translation>Escriu la graella a la pàgina triada de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saves the instrument&apos;s EEPROM pages 0 and 1 to an .e82 file</source>
        <translation>Desa les pàgines 0 i 1 de l&apos;EEPROM de l&apos;instrument en un fitxer .e82</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the pages of an .e82 file to the instrument&apos;s EEPROM</source>
        <translation>Escriu les pàgines d&apos;un fitxer .e82 a l&apos;EEPROM de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the default pages 0 and 1 and sets the instrument&apos;s clock</source>
        <translation>Escriu les pàgines 0 i 1 per defecte i posa en hora el rellotge de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s MENU key</source>
        <translation>Prem la tecla MENU de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s STO/RCL key</source>
        <translation>Prem la tecla STO/RCL de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses the instrument&apos;s SEL key</source>
        <translation>Prem la tecla SEL de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read temperature and battery voltage</source>
        <translation>Llegeix la temperatura i la tensió de la bateria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s temperature, as last read</source>
        <translation>La temperatura de l&apos;instrument, segons l&apos;última lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s battery voltage, as last read</source>
        <translation>La tensió de la bateria de l&apos;instrument, segons l&apos;última lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number, second part</source>
        <translation>Número de sèrie, segona part</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the serial number of the two fields to the instrument</source>
        <translation>Escriu a l&apos;instrument el número de sèrie dels dos camps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit wavelengths</source>
        <translation>Edita les longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the wavelength editor</source>
        <translation>Obre l&apos;editor de longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image file loaded</source>
        <translation>Fitxer d&apos;imatge carregat</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>The EEPROM grid holds changes that are not written to the instrument. Write the page first? Closing without writing keeps them in the grid, unwritten, until the program ends.</source>
        <translation>La graella de l&apos;EEPROM té canvis que no s&apos;han escrit a l&apos;instrument. Voleu escriure primer la pàgina? Si la tanqueu sense escriure, els canvis es queden a la graella, sense escriure, fins que acabi el programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Write page</source>
        <translation>&amp;Escriu la pàgina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close &amp;anyway</source>
        <translation>Tanca &amp;igualment</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Press the instrument&apos;s Up key</source>
        <translation>Prem la tecla Amunt de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the instrument&apos;s Down key</source>
        <translation>Prem la tecla Avall de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Set the instrument&apos;s clock to the PC&apos;s date and time</source>
        <translation>Posa el rellotge de l&apos;instrument a la data i l&apos;hora del PC</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wavelengths</source>
        <translation>Longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/UpdateProgressDialog.cpp" line="+85"/>
        <source>Updating Firmware</source>
        <translation>Actualització del microprogramari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>D&apos;&amp;acord</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Updating....</source>
        <translation>S&apos;està actualitzant....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>No el desconnecteu</translation>
    </message>
</context>
<context>
    <name>WavelengthEditor</name>
    <message>
        <location filename="../src/gui/servicewindows/WavelengthEditor.cpp" line="+27"/>
        <location line="+16"/>
        <source>Wavelength editor</source>
        <translation>Editor de longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength</source>
        <translation>Longitud d&apos;ona</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Receive</source>
        <translation>&amp;Rep</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+122"/>
        <source>&amp;Send</source>
        <translation>&amp;Envia</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>A whole number of nanometres; empty rows are not sent</source>
        <translation>Un nombre enter de nanòmetres; les files buides no s&apos;envien</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wavelength %1</source>
        <translation>Longitud d&apos;ona %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Wavelengths were typed and not sent to the instrument. Send them first? The next opening of the editor reads the instrument&apos;s list over them.</source>
        <translation>S&apos;han escrit longituds d&apos;ona que no s&apos;han enviat a l&apos;instrument. Voleu enviar-les primer? La propera vegada que s&apos;obri l&apos;editor, llegirà la llista de l&apos;instrument per sobre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close &amp;anyway</source>
        <translation>Tanca &amp;igualment</translation>
    </message>
</context>
<context>
    <name>mq::SupportTools</name>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.cpp" line="+27"/>
        <source>Save a support report</source>
        <translation>Desa un informe per al suport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;JSON files (*.json)</source>
        <translation>Fitxers de text (*.txt);;Fitxers JSON (*.json)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Support report</source>
        <translation>Informe per al suport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The support report is in %1. Attach it to your message to support; it is plain text, so you can read first what it holds.</source>
        <translation>L&apos;informe per al suport és a %1. Adjunteu-lo al vostre missatge al suport; és text pla, de manera que podeu llegir primer què conté.</translation>
    </message>
</context>
<context>
    <name>mq::UnitChoiceBox</name>
    <message>
        <location filename="../src/gui/mainwindow/UnitChoiceBox.cpp" line="+39"/>
        <source>Several MQ-418s are connected: the panel, both Steps and the service windows work with the one chosen here.</source>
        <translation>Hi ha diversos MQ-418 connectats: el tauler, els dos passos i les finestres de servei treballen amb el que trieu aquí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MQ-418 to work with</source>
        <translation>MQ-418 amb què es treballa</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1  (not connected)</source>
        <translation>%1  (no connectat)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1  (in use by another program)</source>
        <translation>%1  (en ús per un altre programa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  (in use by %2)</source>
        <translation>%1  (en ús per %2)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1, port %2</source>
        <translation>%1, port %2</translation>
    </message>
</context>
</TS>
