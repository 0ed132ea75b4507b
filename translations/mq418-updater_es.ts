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
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <location filename="../src/gui/servicewindows/CloseQuestion.cpp" line="+21"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/ConfirmUpdateDialog.cpp" line="+107"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
        <source>Correction error: %1</source>
        <translation>Error de corrección: %1</translation>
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
    <message>
        <location filename="../src/core/support/SupportReport.cpp" line="+13"/>
        <source>The report cannot be written to %1: it cannot be opened for writing.</source>
        <translation>No se puede escribir el informe en %1: no se puede abrir para escritura.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The report cannot be written to %1: the write failed (is the disk full?).</source>
        <translation>No se puede escribir el informe en %1: la escritura ha fallado (¿está lleno el disco?).</translation>
    </message>
    <message>
        <location filename="../src/core/diagnosis/LoaderHint.cpp" line="+11"/>
        <source>its loader answers no command, yet takes Step 1 again: %1 brings the unit back.</source>
        <translation>su cargador no responde a ninguna orden, pero acepta de nuevo el paso 1: %1 recupera la unidad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It may be an interface left in its loader by an interrupted Step 1 (a closed laptop, a pulled cable): %1</source>
        <translation>Puede ser una interfaz que ha quedado en su cargador por un paso 1 interrumpido (un portátil cerrado, un cable desconectado): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update history&apos;s last attempt for this unit, a Step 1 started %1 by %2, %3: its interface is most likely left in its loader, and %4</source>
        <translation>El último intento de esta unidad en el historial de actualizaciones, un paso 1 iniciado por %2 (%1), %3: lo más probable es que la interfaz haya quedado en su cargador, y %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>was interrupted</source>
        <translation>se interrumpió</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed (%1)</source>
        <translation>falló (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at an unknown time</source>
        <translation>hora desconocida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 at %1 answers nothing. %2</source>
        <translation>El MQ-418 en %1 no responde. %2</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.h" line="+19"/>
        <source>&quot;Step 1: Update input-output interface&quot; with the interface&apos;s .hex file</source>
        <translation>«Paso 1: Actualizar la interfaz de entrada/salida» con el archivo .hex de la interfaz</translation>
    </message>
</context>
<context>
    <name>DiagnosisDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/DiagnosisDialog.cpp" line="+59"/>
        <source>Diagnose the connection</source>
        <translation>Diagnóstico de la conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checks of the connection</source>
        <translation>Comprobaciones de la conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line per check: ok, warning or problem, what was found and, for a problem, the fix.</source>
        <translation>Una línea por comprobación: correcto, aviso o problema, qué se ha encontrado y, para un problema, la solución.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run again</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies the checks to the clipboard.</source>
        <translation>Copia las comprobaciones al portapapeles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save a support report…</source>
        <translation>&amp;Guardar un informe para soporte…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Checking the connection…</source>
        <translation>Comprobando la conexión…</translation>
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
        <source>Signals H/L (IC&amp;21)</source>
        <translation>Señales H/L (IC&amp;21)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signals H/L (IC&amp;41)</source>
        <translation>Señales H/L (IC&amp;41)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Attenuator</source>
        <translation>&amp;Atenuador</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IC21 signals</source>
        <translation>Señales del IC21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IC41 signals</source>
        <translation>Señales del IC41</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each checked signal of IC21 is set high; every change is sent at once</source>
        <translation>Cada señal marcada del IC21 se pone a nivel alto; cada cambio se envía al momento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each checked signal of IC41 is set high; every change is sent at once</source>
        <translation>Cada señal marcada del IC41 se pone a nivel alto; cada cambio se envía al momento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attenuation, 0 to 61, sent at every change</source>
        <translation>La atenuación, de 0 a 61, enviada en cada cambio</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/HistoryDialog.cpp" line="+47"/>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial</source>
        <translation>Serie USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version before</source>
        <translation>Versión anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version after</source>
        <translation>Versión posterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size (bytes)</source>
        <translation>Tamaño (bytes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration (s)</source>
        <translation>Duración (s)</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Update history</source>
        <translation>Historial de actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update has been attempted yet.</source>
        <translation>Todavía no se ha intentado ninguna actualización.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update attempts, newest first</source>
        <translation>Intentos de actualización, el más reciente primero</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected attempts, or all of them</source>
        <translation>Copiar los intentos seleccionados, o todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the update history</source>
        <translation>Cerrar el historial de actualizaciones</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update history is kept in %1.</source>
        <translation>El historial de actualizaciones se guarda en %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB: its last %1 MB are read, and line numbers count from there.</source>
        <translation>Ocupa más de %1 MB: se leen sus últimos %1 MB, y los números de línea cuentan desde allí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The newest %1 of its %2 attempts are shown.</source>
        <translation>Se muestran los %1 intentos más recientes de sus %2.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/MainWindow.cpp" line="+73"/>
        <source>The simulated instrument (--simulate): no USB device is used; nothing is written to a real MQ-418.</source>
        <translation>El instrumento simulado (--simulate): no se usa ningún dispositivo USB; no se escribe nada en ningún MQ-418 real.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help → Diagnose the connection… checks the cable, the permissions and other programs and names the fix.</source>
        <translation>Ayuda → Diagnosticar la conexión… comprueba el cable, los permisos y los demás programas e indica la solución.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not answering</source>
        <translation>No responde</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update &amp;history…</source>
        <translation>&amp;Historial de actualizaciones…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagnose the connection…</source>
        <translation>&amp;Diagnosticar la conexión…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a support &amp;report…</source>
        <translation>Guardar un &amp;informe para soporte…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About MQ-418</source>
        <translation>&amp;Acerca del MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418 &amp;Updater</source>
        <translation>Acerca de MQ-418 &amp;Updater</translation>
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
        <source>Step &amp;1: Update input-output interface</source>
        <translation>Paso &amp;1: Actualizar la interfaz de entrada/salida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step &amp;2: Update MQ-418</source>
        <translation>Paso &amp;2: Actualizar el MQ-418</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Updates the interface, the processor behind the MQ-418&apos;s USB connector, from an Intel HEX file (.hex).</source>
        <translation>Actualiza la interfaz, el procesador situado tras el conector USB del MQ-418, a partir de un archivo Intel HEX (.hex).</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Serial: %1</source>
        <translation>N.º de serie: %1</translation>
    </message>
    <message>
        <location line="+129"/>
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
        <location filename="../src/gui/mainwindow/MainWindowLanguages.cpp" line="+29"/>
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
        <source>&amp;Service</source>
        <translation>&amp;Servicio</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;LUMETRA-82 service window</source>
        <translation>Ventana de servicio del &amp;LUMETRA-82</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wavelength editor</source>
        <translation>&amp;Editor de longitudes de onda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hardware test window</source>
        <translation>Ventana de prueba del &amp;hardware</translation>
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
        <translation>Página de la EEPROM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The chosen page&apos;s 256 bytes in hexadecimal, 16 to a row; Write sends the page</source>
        <translation>Los 256 bytes de la página elegida en hexadecimal, 16 por fila; Escribir envía la página</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Page</source>
        <translation>&amp;Página</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Read</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Initialise quick EEPROM</source>
        <translation>&amp;Inicializar EEPROM rápida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;KEYBOARD</source>
        <translation>&amp;TECLADO</translation>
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
        <translation>Tensión de la &amp;batería</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re&amp;ad</source>
        <translation>Lee&amp;r</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Get time from PC</source>
        <translation>&amp;Hora del PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial &amp;number</source>
        <translation>&amp;Número de serie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Write serial n&amp;umber</source>
        <translation>Escribir número &amp;de serie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;DIT</source>
        <translation>EDIT&amp;AR</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Read page</source>
        <translation>Leer la página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reads the chosen page from the instrument into the grid</source>
        <translation>Lee la página elegida del instrumento en la cuadrícula</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write page</source>
        <translation>Escribir la página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the grid to the chosen page of the instrument</source>
        <translation>Escribe la cuadrícula en la página elegida del instrumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saves the instrument&apos;s EEPROM pages 0 and 1 to an .e82 file</source>
        <translation>Guarda las páginas 0 y 1 de la EEPROM del instrumento en un archivo .e82</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the pages of an .e82 file to the instrument&apos;s EEPROM</source>
        <translation>Escribe las páginas de un archivo .e82 en la EEPROM del instrumento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the default pages 0 and 1 and sets the instrument&apos;s clock</source>
        <translation>Escribe las páginas 0 y 1 predeterminadas y pone en hora el reloj del instrumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s MENU key</source>
        <translation>Pulsa la tecla MENU del instrumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s STO/RCL key</source>
        <translation>Pulsa la tecla STO/RCL del instrumento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses the instrument&apos;s SEL key</source>
        <translation>Pulsa la tecla SEL del instrumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read temperature and battery voltage</source>
        <translation>Leer la temperatura y la tensión de la batería</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s temperature, as last read</source>
        <translation>La temperatura del instrumento, según la última lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s battery voltage, as last read</source>
        <translation>La tensión de la batería del instrumento, según la última lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number, second part</source>
        <translation>Número de serie, segunda parte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the serial number of the two fields to the instrument</source>
        <translation>Escribe en el instrumento el número de serie de los dos campos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit wavelengths</source>
        <translation>Editar las longitudes de onda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the wavelength editor</source>
        <translation>Abre el editor de longitudes de onda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image file loaded</source>
        <translation>Archivo de imagen cargado</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>The EEPROM grid holds changes that are not written to the instrument. Write the page first? Closing without writing keeps them in the grid, unwritten, until the program ends.</source>
        <translation>La cuadrícula de la EEPROM tiene cambios que no se han escrito en el instrumento. ¿Escribir primero la página? Si se cierra sin escribir, los cambios quedan en la cuadrícula, sin escribir, hasta que termine el programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Write page</source>
        <translation>&amp;Escribir la página</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close &amp;anyway</source>
        <translation>Cerrar &amp;igualmente</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Press the instrument&apos;s Up key</source>
        <translation>Pulsar la tecla Arriba del instrumento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the instrument&apos;s Down key</source>
        <translation>Pulsar la tecla Abajo del instrumento</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Set the instrument&apos;s clock to the PC&apos;s date and time</source>
        <translation>Poner el reloj del instrumento en la fecha y hora del PC</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wavelengths</source>
        <translation>Longitudes de onda</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/UpdateProgressDialog.cpp" line="+85"/>
        <source>Updating Firmware</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <location filename="../src/gui/servicewindows/WavelengthEditor.cpp" line="+27"/>
        <location line="+16"/>
        <source>Wavelength editor</source>
        <translation>Editor de longitudes de onda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Receive</source>
        <translation>&amp;Recibir</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+122"/>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>A whole number of nanometres; empty rows are not sent</source>
        <translation>Un número entero de nanómetros; las filas vacías no se envían</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wavelength %1</source>
        <translation>Longitud de onda %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Wavelengths were typed and not sent to the instrument. Send them first? The next opening of the editor reads the instrument&apos;s list over them.</source>
        <translation>Se han escrito longitudes de onda que no se han enviado al instrumento. ¿Enviarlas primero? La próxima vez que se abra el editor, leerá la lista del instrumento encima de ellas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close &amp;anyway</source>
        <translation>Cerrar &amp;igualmente</translation>
    </message>
</context>
<context>
    <name>mq::SupportTools</name>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.cpp" line="+27"/>
        <source>Save a support report</source>
        <translation>Guardar un informe para soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;JSON files (*.json)</source>
        <translation>Archivos de texto (*.txt);;Archivos JSON (*.json)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Support report</source>
        <translation>Informe para soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The support report is in %1. Attach it to your message to support; it is plain text, so you can read first what it holds.</source>
        <translation>El informe para soporte está en %1. Adjúntelo a su mensaje a soporte; es texto plano, así que puede leer primero lo que contiene.</translation>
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
