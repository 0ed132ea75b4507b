<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutInstrumentDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutInstrumentDialog.cpp" line="+43"/>
        <source>About MQ-418</source>
        <translation>Acerca del MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 RF Spectrum Analyser</source>
        <translation>Analizador de espectro de RF MQ-418</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected: %1
Serial number: %2
Interface version: %3</source>
        <translation>Conectado: %1
Número de serie: %2
Versión de la interfaz: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MQ-418 is connected.</source>
        <translation>No hay ningún MQ-418 conectado.</translation>
    </message>
</context>
<context>
    <name>AboutUpdaterDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutUpdaterDialog.cpp" line="+34"/>
        <source>About MQ-418 Updater</source>
        <translation>Acerca de MQ-418 Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (compilado con %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1
Licence: %2
%3, hidapi %4
System: %5, %6 %7 (%8)</source>
        <translation>Versión %1
Licencia: %2
%3, hidapi %4
Sistema: %5, %6 %7 (%8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(unknown)</source>
        <translation>(desconocida)</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutContent.cpp" line="+37"/>
        <source>E-mail: %1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/ConfirmUpdateDialog.cpp" line="+109"/>
        <source>Input-output interface %1</source>
        <translation>Interfaz de entrada/salida %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm input-output interface Update</source>
        <translation>Confirmar la actualización de la interfaz de entrada/salida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm Firmware Update</source>
        <translation>Confirmar la actualización del firmware</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm update</source>
        <translation>Confirmar la actualización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to update the firmware with this version?</source>
        <translation>¿Seguro que desea actualizar el firmware con esta versión?</translation>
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
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <location filename="../src/core/texts/ConnectionTexts.h" line="+14"/>
        <source>Looking for the MQ-418…</source>
        <translation>Buscando el MQ-418…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No permission</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <location filename="../src/core/texts/Messages.h" line="+49"/>
        <source>MQ-418 not connected.</source>
        <translation>El MQ-418 no está conectado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <location filename="../src/core/update/UpdatePhases.cpp" line="+25"/>
        <source>Waiting for the interface&apos;s loader</source>
        <translation>Esperando al cargador de la interfaz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the update mode</source>
        <translation>Esperando al modo de actualización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 pages</source>
        <translation>Borrando %1 páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 sectors</source>
        <translation>Borrando %1 sectores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1 bytes</source>
        <translation>Escribiendo %1 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart</source>
        <translation>Esperando a que la interfaz se reinicie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart</source>
        <translation>Esperando a que el analizador se reinicie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the interface to its loader</source>
        <translation>Pasando la interfaz a su cargador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the analyser to its update mode</source>
        <translation>Pasando el analizador al modo de actualización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface&apos;s loader (%1 s)</source>
        <translation>Esperando al cargador de la interfaz (%1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the update mode (%1 s)</source>
        <translation>Esperando al modo de actualización (%1 s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 pages</source>
        <translation>Borrado: %1 de %2 páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 sectors</source>
        <translation>Borrado: %1 de %2 sectores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing: %1 of %2 bytes</source>
        <translation>Escritura: %1 de %2 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting the interface&apos;s new firmware</source>
        <translation>Iniciando el nuevo firmware de la interfaz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting the analyser</source>
        <translation>Reiniciando el analizador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart (up to %1 s)</source>
        <translation>Esperando a que la interfaz se reinicie (hasta %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart (up to %1 s)</source>
        <translation>Esperando a que el analizador se reinicie (hasta %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the interface&apos;s version</source>
        <translation>Comprobando la versión de la interfaz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the analyser&apos;s correction</source>
        <translation>Comprobando la corrección del analizador</translation>
    </message>
    <message>
        <location filename="../src/gui/updatewindows/ProgressWindowModel.cpp" line="+12"/>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>No lo desconecte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing memory...</source>
        <translation>Borrando la memoria...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating. Please wait.</source>
        <translation>Actualizando. Espere.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated successfully</source>
        <translation>Actualización correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating failed</source>
        <translation>La actualización ha fallado</translation>
    </message>
    <message>
        <location filename="../src/core/update/AnalyserUpdate.cpp" line="+30"/>
        <source>The analyser restarted with its new firmware and passed its correction check.</source>
        <translation>El analizador se ha reiniciado con el nuevo firmware y ha superado la comprobación de la corrección.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2) and passed its correction check.</source>
        <translation>El analizador se ha reiniciado con el nuevo firmware; ha rechazado la corrección (error 2) y ha superado la comprobación de la corrección.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; its correction check answered &quot;%1&quot;.</source>
        <translation>El analizador se ha reiniciado con el nuevo firmware; la comprobación de la corrección ha respondido «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2); its correction check answered &quot;%1&quot;.</source>
        <translation>El analizador se ha reiniciado con el nuevo firmware; ha rechazado la corrección (error 2); la comprobación de la corrección ha respondido «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You can disconnect MQ-418 now</source>
        <translation>Ya puede desconectar el MQ-418</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the MQ-418 refused it</source>
        <translation>el MQ-418 lo ha rechazado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 refused it %1 times</source>
        <translation>el MQ-418 lo ha rechazado %1 veces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entering the update mode failed: %1. Nothing was erased; the MQ-418 keeps its firmware: check the cable and run Step 2 again.</source>
        <translation>No se ha podido entrar en el modo de actualización: %1. No se ha borrado nada; el MQ-418 conserva su firmware: compruebe el cable y ejecute de nuevo el paso 2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restarting the analyser failed: %1. The records were written: run Step 2 again.</source>
        <translation>No se ha podido reiniciar el analizador: %1. Los registros se han escrito: ejecute de nuevo el paso 2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 did not come back after its restart: %1. The records were written: run Step 2 again.</source>
        <translation>El MQ-418 no ha vuelto tras reiniciarse: %1. Los registros se han escrito: ejecute de nuevo el paso 2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The correction after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>La corrección tras el reinicio ha fallado: %1. Los registros se han escrito: ejecute de nuevo el paso 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The correction check after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>La comprobación de la corrección tras el reinicio ha fallado: %1. Los registros se han escrito: ejecute de nuevo el paso 2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analyser refused to erase sector %1 of its memory.</source>
        <translation>El analizador se ha negado a borrar el sector %1 de su memoria.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing sector %1 failed: %2. The analyser may be left without firmware: run Step 2 again.</source>
        <translation>No se ha podido borrar el sector %1: %2. Puede que el analizador se haya quedado sin firmware: ejecute de nuevo el paso 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 (line %2) failed: %3. The analyser holds no whole firmware: run Step 2 again.</source>
        <translation>El registro %1 (línea %2) ha fallado: %3. El analizador no tiene ningún firmware completo: ejecute de nuevo el paso 2.</translation>
    </message>
    <message>
        <location filename="../src/core/update/ConfirmFacts.cpp" line="+100"/>
        <source>not read</source>
        <translation>no leído</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unit: serial number %1, interface version %2</source>
        <translation>Unidad: número de serie %1, versión de la interfaz %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, %2 bytes</source>
        <translation>Archivo: %1, %2 bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, 1 byte</source>
        <translation>Archivo: %1, 1 byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, %2 bytes, modified %3</source>
        <translation>Archivo: %1, %2 bytes, modificado el %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, 1 byte, modified %2</source>
        <translation>Archivo: %1, 1 byte, modificado el %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes %1 to %2, CRC-32 of the image sent %3</source>
        <translation>Escribe de %1 a %2; CRC-32 de la imagen enviada: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds %1 S-records, each sent as one report</source>
        <translation>Contiene %1 registros S, cada uno enviado en un informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds 1 S-record, each sent as one report</source>
        <translation>Contiene 1 registro S, enviado en un informe</translation>
    </message>
    <message>
        <location filename="../src/core/update/InterfaceUpdate.cpp" line="+46"/>
        <source>%1 bytes of the file lie outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>%1 bytes del archivo están fuera del área de la interfaz (0x01000 a 0x1FFFF) y no se escribirán.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 byte of the file lies outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>1 byte del archivo está fuera del área de la interfaz (0x01000 a 0x1FFFF) y no se escribirá.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface reports version %1.</source>
        <translation>La interfaz indica la versión %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next, run Step 2 if you have an analyser file (.mq418); otherwise you may disconnect the MQ-418.</source>
        <translation>Ahora ejecute el paso 2 si tiene un archivo del analizador (.mq418); si no, ya puede desconectar el MQ-418.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface did not restart after the update; unplug it, plug it in again and run Step 1 again.</source>
        <translation>La interfaz no se ha reiniciado tras la actualización; desconéctela, vuelva a conectarla y ejecute de nuevo el paso 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching the interface to its loader failed: %1. Nothing was erased: check the cable and run Step 1 again.</source>
        <translation>No se ha podido pasar la interfaz a su cargador: %1. No se ha borrado nada: compruebe el cable y ejecute de nuevo el paso 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The interface did not come back in its loader. Nothing was erased: unplug the MQ-418, plug it in again and run Step 1 again.</source>
        <translation>La interfaz no ha vuelto en su cargador. No se ha borrado nada: desconecte el MQ-418, vuelva a conectarlo y ejecute de nuevo el paso 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Erasing flash page %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>No se ha podido borrar la página de memoria flash %1: %2. La interfaz no tiene ningún firmware completo: ejecute de nuevo el paso 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the block at %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>No se ha podido escribir el bloque en %1: %2. La interfaz no tiene ningún firmware completo: ejecute de nuevo el paso 1.</translation>
    </message>
    <message>
        <location filename="../src/core/update/LinkFaultText.cpp" line="+13"/>
        <source>the MQ-418 was not found on the USB bus</source>
        <translation>no se ha encontrado el MQ-418 en el bus USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 did not take the report: it has left the USB bus</source>
        <translation>el MQ-418 no ha aceptado el informe: ha salido del bus USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 took only %1 of %2 bytes of the report</source>
        <translation>el MQ-418 solo ha aceptado %1 de %2 bytes del informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 did not answer within %1 s</source>
        <translation>el MQ-418 no ha respondido en %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418&apos;s answer could not be read: it has left the USB bus</source>
        <translation>no se ha podido leer la respuesta del MQ-418: ha salido del bus USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this user may not open the MQ-418&apos;s node %1 (the udev rule %2 is not installed)</source>
        <translation>este usuario no puede abrir el nodo %1 del MQ-418 (la regla udev %2 no está instalada)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program</source>
        <translation>el MQ-418 está en uso por otro programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program (%1)</source>
        <translation>el MQ-418 está en uso por otro programa (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program: nothing was sent to it</source>
        <translation>El MQ-418 está en uso por otro programa: no se le ha enviado nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program (%1): nothing was sent to it</source>
        <translation>El MQ-418 está en uso por otro programa (%1): no se le ha enviado nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. Try again once that program has finished with it.</source>
        <translation>%1. Vuelva a intentarlo cuando ese programa haya terminado.</translation>
    </message>
</context>
<context>
    <name>HardwareTestWindow</name>
    <message>
        <location filename="../src/gui/testwindow/HardwareTestWindow.cpp" line="+42"/>
        <source>Hardware test</source>
        <translation>Prueba del hardware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senyals H/L (IC21)</source>
        <translation>Señales H/L (IC21)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senyals H/L (IC41)</source>
        <translation>Señales H/L (IC41)</translation>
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
        <translation>El instrumento simulado (--simulate): no se usa ningún dispositivo USB; no se escribe nada en ningún MQ-418 real.</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418</source>
        <translation>Acerca del MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418 Updater</source>
        <translation>Acerca de MQ-418 Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 USB CONNECTION STATUS</source>
        <translation>ESTADO USB DEL MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connector Version</source>
        <translation>Versión del conector</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The firmware version of the interface, the processor behind the MQ-418&apos;s USB connector.</source>
        <translation>La versión del firmware de la interfaz, el procesador situado tras el conector USB del MQ-418.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 1: Update input-output interface</source>
        <translation>Paso 1: Actualizar la interfaz de entrada/salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Updates the interface, the processor behind the MQ-418&apos;s USB connector, from an Intel HEX file (.hex).</source>
        <translation>Actualiza la interfaz, el procesador situado tras el conector USB del MQ-418, a partir de un archivo Intel HEX (.hex).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2: Update MQ-418</source>
        <translation>Paso 2: Actualizar el MQ-418</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>Serial: %1</source>
        <translation>N.º de serie: %1</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>In use by another program</source>
        <translation>En uso por otro programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program (%1)</source>
        <translation>En uso por otro programa (%1)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The update is still running. The program closes as soon as it has ended; do not disconnect the MQ-418 meanwhile.</source>
        <translation>La actualización sigue en curso. El programa se cerrará en cuanto termine; no desconecte el MQ-418 mientras tanto.</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/MainWindowLanguages.cpp" line="+28"/>
        <source>The language &quot;%1&quot; cannot be loaded: its translation %2 is missing or damaged. The windows stay in the language they speak now.</source>
        <translation>No se puede cargar el idioma «%1»: su traducción %2 falta o está dañada. Las ventanas siguen en el idioma actual.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language &quot;%1&quot; is not installed: there is no %1.lng in a Languages folder. The language stays %2.</source>
        <translation>El idioma «%1» no está instalado: no hay ningún %1.lng en ninguna carpeta Languages. El idioma sigue siendo %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language cannot be kept for the next start: %1 cannot be written (%2).</source>
        <translation>El idioma no se puede conservar para el próximo inicio: no se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/OpenFileDialog.cpp" line="+31"/>
        <source>Step 1: choose the interface firmware (Intel HEX)</source>
        <translation>Paso 1: elija el firmware de la interfaz (Intel HEX)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intel HEX files (*.hex *.HEX)</source>
        <translation>Archivos Intel HEX (*.hex *.HEX)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Step 2: choose the analyser firmware (.mq418)</source>
        <translation>Paso 2: elija el firmware del analizador (.mq418)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 analyser files (*.mq418 *.MQ418)</source>
        <translation>Archivos del analizador MQ-418 (*.mq418 *.MQ418)</translation>
    </message>
</context>
<context>
    <name>ServiceMenu</name>
    <message>
        <location filename="../src/gui/mainwindow/ServiceMenu.cpp" line="+38"/>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>LUMETRA-82 Service Window</source>
        <translation>Ventana de servicio del LUMETRA-82</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Editor</source>
        <translation>Editor de longitudes de onda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hardware Test Window</source>
        <translation>Ventana de prueba del hardware</translation>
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
        <translation>Página</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+53"/>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+74"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init Quick EEPROM</source>
        <translation>Inicializar EEPROM (rápido)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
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
        <translation>Pulsar la tecla Arriba del instrumento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the instrument&apos;s Down key</source>
        <translation>Pulsar la tecla Abajo del instrumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Batt. Voltage</source>
        <translation>Tensión bat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get Time from PC</source>
        <translation>Hora del PC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set the instrument&apos;s clock to the PC&apos;s date and time</source>
        <translation>Poner el reloj del instrumento en la fecha y hora del PC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>WriteSerialN</source>
        <translation>Escribir n.º serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelengths</source>
        <translation>Longitudes de onda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/UpdateProgressDialog.cpp" line="+83"/>
        <source>Updating Firmware</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Updating....</source>
        <translation>Actualizando....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>No lo desconecte</translation>
    </message>
</context>
<context>
    <name>WavelengthEditor</name>
    <message>
        <location filename="../src/gui/servicewindows/WavelengthEditor.cpp" line="+24"/>
        <source>Wavelength editor</source>
        <translation>Editor de longitudes de onda</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Wavelenght Editor</source>
        <translation>Editor de longitudes de onda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WaveLenght</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>WLSended</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>mq::UnitChoiceBox</name>
    <message>
        <location filename="../src/gui/mainwindow/UnitChoiceBox.cpp" line="+39"/>
        <source>Several MQ-418s are connected: the panel, both Steps and the service windows work with the one chosen here.</source>
        <translation>Hay varios MQ-418 conectados: el panel, los dos pasos y las ventanas de servicio trabajan con el que elija aquí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MQ-418 to work with</source>
        <translation>MQ-418 con el que trabajar</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1  (not connected)</source>
        <translation>%1  (no conectado)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1  (in use by another program)</source>
        <translation>%1  (en uso por otro programa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  (in use by %2)</source>
        <translation>%1  (en uso por %2)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1, port %2</source>
        <translation>%1, puerto %2</translation>
    </message>
</context>
</TS>
