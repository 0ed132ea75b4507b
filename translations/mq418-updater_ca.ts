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
        <source>OK</source>
        <translation>D&apos;acord</translation>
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
        <source>OK</source>
        <translation>D&apos;acord</translation>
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
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/ConfirmUpdateDialog.cpp" line="+109"/>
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
        <location line="+0"/>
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
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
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
        <source>Senyals H/L (IC21)</source>
        <translation>Senyals H/L (IC21)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senyals H/L (IC41)</source>
        <translation>Senyals H/L (IC41)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenuador</source>
        <translation>Atenuador</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/MainWindow.cpp" line="+66"/>
        <source>The simulated instrument (--simulate): no USB device is used; nothing is written to a real MQ-418.</source>
        <translation>L&apos;instrument simulat (--simulate): no s&apos;utilitza cap dispositiu USB; no s&apos;escriu res en cap MQ-418 real.</translation>
    </message>
    <message>
        <location line="+185"/>
        <location line="+424"/>
        <source>MQ-418 Updater</source>
        <translation>MQ-418 Updater</translation>
    </message>
    <message>
        <location line="-423"/>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418</source>
        <translation>Quant a l&apos;MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418 Updater</source>
        <translation>Quant a l&apos;MQ-418 Updater</translation>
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
        <source>Step 1: Update input-output interface</source>
        <translation>Pas 1: Actualitza la interfície d&apos;entrada/sortida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Updates the interface, the processor behind the MQ-418&apos;s USB connector, from an Intel HEX file (.hex).</source>
        <translation>Actualitza la interfície, el processador que hi ha darrere del connector USB de l&apos;MQ-418, a partir d&apos;un fitxer Intel HEX (.hex).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2: Update MQ-418</source>
        <translation>Pas 2: Actualitza l&apos;MQ-418</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>Serial: %1</source>
        <translation>Núm. de sèrie: %1</translation>
    </message>
    <message>
        <location line="+89"/>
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
        <location filename="../src/gui/mainwindow/MainWindowLanguages.cpp" line="+28"/>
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
        <source>Service</source>
        <translation>Servei</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>LUMETRA-82 Service Window</source>
        <translation>Finestra de servei del LUMETRA-82</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Editor</source>
        <translation>Editor de longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hardware Test Window</source>
        <translation>Finestra de prova del maquinari</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <location filename="../src/gui/servicewindows/ServiceWindow.cpp" line="+72"/>
        <source>LUMETRA-82</source>
        <translation>LUMETRA-82</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Page</source>
        <translation>Pàgina</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+53"/>
        <source>Read</source>
        <translation>Llegeix</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Write</source>
        <translation>Escriu</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+74"/>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Load</source>
        <translation>Carrega</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init Quick EEPROM</source>
        <translation>Inicia l&apos;EEPROM (ràpid)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KEYBOARD</source>
        <translation>TECLAT</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STO/RCL</source>
        <translation>STO/RCL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEL</source>
        <translation>SEL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Press the instrument&apos;s Up key</source>
        <translation>Prem la tecla Amunt de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the instrument&apos;s Down key</source>
        <translation>Prem la tecla Avall de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Batt. Voltage</source>
        <translation>Tensió bat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get Time from PC</source>
        <translation>Hora del PC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set the instrument&apos;s clock to the PC&apos;s date and time</source>
        <translation>Posa el rellotge de l&apos;instrument a la data i l&apos;hora del PC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de sèrie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>WriteSerialN</source>
        <translation>Escriu núm. sèrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelengths</source>
        <translation>Longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EDIT</source>
        <translation>EDITA</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/UpdateProgressDialog.cpp" line="+83"/>
        <source>Updating Firmware</source>
        <translation>Actualització del microprogramari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>D&apos;acord</translation>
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
        <location filename="../src/gui/servicewindows/WavelengthEditor.cpp" line="+24"/>
        <source>Wavelength editor</source>
        <translation>Editor de longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Wavelenght Editor</source>
        <translation>Editor de longituds d&apos;ona</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WaveLenght</source>
        <translation>Longitud d&apos;ona</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>WLSended</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Receive</source>
        <translation>Rep</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send</source>
        <translation>Envia</translation>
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
