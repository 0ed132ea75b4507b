<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutInstrumentDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutInstrumentDialog.cpp" line="+43"/>
        <source>About MQ-418</source>
        <translation>À propos du MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 RF Spectrum Analyser</source>
        <translation>Analyseur de spectre RF MQ-418</translation>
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
        <translation>Connecté&#xa0;: %1
Numéro de série&#xa0;: %2
Version de l&apos;interface&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MQ-418 is connected.</source>
        <translation>Aucun MQ-418 n&apos;est connecté.</translation>
    </message>
</context>
<context>
    <name>AboutUpdaterDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutUpdaterDialog.cpp" line="+34"/>
        <source>About MQ-418 Updater</source>
        <translation>À propos de MQ-418 Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (compilé avec %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1
Licence: %2
%3, hidapi %4
System: %5, %6 %7 (%8)</source>
        <translation>Version %1
Licence&#xa0;: %2
%3, hidapi %4
Système&#xa0;: %5, %6 %7 (%8)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(unknown)</source>
        <translation>(inconnue)</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/AboutContent.cpp" line="+37"/>
        <source>E-mail: %1</source>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web: %1</source>
        <translation>Web&#xa0;: %1</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/ConfirmUpdateDialog.cpp" line="+107"/>
        <source>Input-output interface %1</source>
        <translation>Interface d&apos;entrée-sortie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm input-output interface Update</source>
        <translation>Confirmer la mise à jour de l&apos;interface d&apos;entrée-sortie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm Firmware Update</source>
        <translation>Confirmer la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm update</source>
        <translation>Confirmer la mise à jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to update the firmware with this version?</source>
        <translation>Voulez-vous vraiment mettre à jour le micrologiciel avec cette version&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <location filename="../src/core/texts/ConnectionTexts.cpp" line="+14"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location filename="../src/core/texts/ConnectionTexts.h" line="+14"/>
        <source>Looking for the MQ-418…</source>
        <translation>Recherche du MQ-418…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No permission</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location filename="../src/core/texts/Messages.h" line="+49"/>
        <source>MQ-418 not connected.</source>
        <translation>MQ-418 non connecté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/core/update/UpdatePhases.cpp" line="+25"/>
        <source>Waiting for the interface&apos;s loader</source>
        <translation>Attente du chargeur de l&apos;interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the update mode</source>
        <translation>Attente du mode de mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 pages</source>
        <translation>Effacement de %1 pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing %1 sectors</source>
        <translation>Effacement de %1 secteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing %1 bytes</source>
        <translation>Écriture de %1 octets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart</source>
        <translation>Attente du redémarrage de l&apos;interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart</source>
        <translation>Attente du redémarrage de l&apos;analyseur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the interface to its loader</source>
        <translation>Passage de l&apos;interface à son chargeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switching the analyser to its update mode</source>
        <translation>Passage de l&apos;analyseur en mode de mise à jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface&apos;s loader (%1 s)</source>
        <translation>Attente du chargeur de l&apos;interface (%1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the update mode (%1 s)</source>
        <translation>Attente du mode de mise à jour (%1 s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 pages</source>
        <translation>Effacement&#xa0;: %1 sur %2 pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing: %1 of %2 sectors</source>
        <translation>Effacement&#xa0;: %1 sur %2 secteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing: %1 of %2 bytes</source>
        <translation>Écriture&#xa0;: %1 sur %2 octets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting the interface&apos;s new firmware</source>
        <translation>Démarrage du nouveau micrologiciel de l&apos;interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restarting the analyser</source>
        <translation>Redémarrage de l&apos;analyseur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the interface to restart (up to %1 s)</source>
        <translation>Attente du redémarrage de l&apos;interface (jusqu&apos;à %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for the analyser to restart (up to %1 s)</source>
        <translation>Attente du redémarrage de l&apos;analyseur (jusqu&apos;à %1 s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the interface&apos;s version</source>
        <translation>Vérification de la version de l&apos;interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 s left</source>
        <translation>encore environ %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 min left</source>
        <translation>encore environ %1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the analyser&apos;s correction</source>
        <translation>Vérification de la correction de l&apos;analyseur</translation>
    </message>
    <message>
        <location filename="../src/gui/updatewindows/ProgressWindowModel.cpp" line="+12"/>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>Ne pas déconnecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing memory...</source>
        <translation>Effacement de la mémoire...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating. Please wait.</source>
        <translation>Mise à jour en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <location filename="../src/core/update/AnalyserUpdate.cpp" line="+30"/>
        <source>The analyser restarted with its new firmware and passed its correction check.</source>
        <translation>L&apos;analyseur a redémarré avec son nouveau micrologiciel et a réussi la vérification de la correction.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2) and passed its correction check.</source>
        <translation>L&apos;analyseur a redémarré avec son nouveau micrologiciel&#xa0;; il a refusé la correction (erreur 2) et a réussi la vérification de la correction.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; its correction check answered &quot;%1&quot;.</source>
        <translation>L&apos;analyseur a redémarré avec son nouveau micrologiciel&#xa0;; la vérification de la correction a répondu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The analyser restarted with its new firmware; it refused the correction (error 2); its correction check answered &quot;%1&quot;.</source>
        <translation>L&apos;analyseur a redémarré avec son nouveau micrologiciel&#xa0;; il a refusé la correction (erreur 2)&#xa0;; la vérification de la correction a répondu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You can disconnect MQ-418 now</source>
        <translation>Vous pouvez maintenant déconnecter le MQ-418</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correction error: %1</source>
        <translation>Erreur de correction&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the MQ-418 refused it</source>
        <translation>le MQ-418 l&apos;a refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 refused it %1 times</source>
        <translation>le MQ-418 l&apos;a refusé %1 fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entering the update mode failed: %1. Nothing was erased; the MQ-418 keeps its firmware: check the cable and run Step 2 again.</source>
        <translation>L&apos;entrée en mode de mise à jour a échoué&#xa0;: %1. Rien n&apos;a été effacé&#xa0;; le MQ-418 conserve son micrologiciel&#xa0;: vérifiez le câble et relancez l&apos;étape 2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restarting the analyser failed: %1. The records were written: run Step 2 again.</source>
        <translation>Le redémarrage de l&apos;analyseur a échoué&#xa0;: %1. Les enregistrements ont été écrits&#xa0;: relancez l&apos;étape 2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 did not come back after its restart: %1. The records were written: run Step 2 again.</source>
        <translation>Le MQ-418 n&apos;est pas revenu après son redémarrage&#xa0;: %1. Les enregistrements ont été écrits&#xa0;: relancez l&apos;étape 2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The correction after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>La correction après le redémarrage a échoué&#xa0;: %1. Les enregistrements ont été écrits&#xa0;: relancez l&apos;étape 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The correction check after the restart failed: %1. The records were written: run Step 2 again.</source>
        <translation>La vérification de la correction après le redémarrage a échoué&#xa0;: %1. Les enregistrements ont été écrits&#xa0;: relancez l&apos;étape 2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The analyser refused to erase sector %1 of its memory.</source>
        <translation>L&apos;analyseur a refusé d&apos;effacer le secteur %1 de sa mémoire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erasing sector %1 failed: %2. The analyser may be left without firmware: run Step 2 again.</source>
        <translation>L&apos;effacement du secteur %1 a échoué&#xa0;: %2. L&apos;analyseur est peut-être sans micrologiciel&#xa0;: relancez l&apos;étape 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 (line %2) failed: %3. The analyser holds no whole firmware: run Step 2 again.</source>
        <translation>L&apos;enregistrement %1 (ligne %2) a échoué&#xa0;: %3. L&apos;analyseur n&apos;a plus de micrologiciel complet&#xa0;: relancez l&apos;étape 2.</translation>
    </message>
    <message>
        <location filename="../src/core/update/ConfirmFacts.cpp" line="+100"/>
        <source>not read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unit: serial number %1, interface version %2</source>
        <translation>Appareil&#xa0;: numéro de série %1, version de l&apos;interface %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, %2 bytes</source>
        <translation>Fichier&#xa0;: %1, %2 octets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1, 1 byte</source>
        <translation>Fichier&#xa0;: %1, 1 octet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, %2 bytes, modified %3</source>
        <translation>Fichier&#xa0;: %1, %2 octets, modifié le %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, 1 byte, modified %2</source>
        <translation>Fichier&#xa0;: %1, 1 octet, modifié le %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes %1 to %2, CRC-32 of the image sent %3</source>
        <translation>Écrit de %1 à %2, CRC-32 de l&apos;image envoyée&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds %1 S-records, each sent as one report</source>
        <translation>Contient %1 enregistrements S, chacun envoyé dans un rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holds 1 S-record, each sent as one report</source>
        <translation>Contient 1 enregistrement S, envoyé dans un rapport</translation>
    </message>
    <message>
        <location filename="../src/core/update/InterfaceUpdate.cpp" line="+46"/>
        <source>%1 bytes of the file lie outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>%1 octets du fichier se trouvent hors de la zone de l&apos;interface (0x01000 à 0x1FFFF) et ne seront pas écrits.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 byte of the file lies outside the interface&apos;s area (0x01000 to 0x1FFFF) and will not be written.</source>
        <translation>1 octet du fichier se trouve hors de la zone de l&apos;interface (0x01000 à 0x1FFFF) et ne sera pas écrit.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface reports version %1.</source>
        <translation>L&apos;interface indique la version %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next, run Step 2 if you have an analyser file (.mq418); otherwise you may disconnect the MQ-418.</source>
        <translation>Lancez maintenant l&apos;étape 2 si vous avez un fichier de l&apos;analyseur (.mq418)&#xa0;; sinon, vous pouvez déconnecter le MQ-418.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The interface did not restart after the update; unplug it, plug it in again and run Step 1 again.</source>
        <translation>L&apos;interface n&apos;a pas redémarré après la mise à jour&#xa0;; débranchez-la, rebranchez-la et relancez l&apos;étape 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching the interface to its loader failed: %1. Nothing was erased: check the cable and run Step 1 again.</source>
        <translation>Le passage de l&apos;interface à son chargeur a échoué&#xa0;: %1. Rien n&apos;a été effacé&#xa0;: vérifiez le câble et relancez l&apos;étape 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The interface did not come back in its loader. Nothing was erased: unplug the MQ-418, plug it in again and run Step 1 again.</source>
        <translation>L&apos;interface n&apos;est pas revenue dans son chargeur. Rien n&apos;a été effacé&#xa0;: débranchez le MQ-418, rebranchez-le et relancez l&apos;étape 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Erasing flash page %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>L&apos;effacement de la page flash %1 a échoué&#xa0;: %2. L&apos;interface n&apos;a plus de micrologiciel complet&#xa0;: relancez l&apos;étape 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the block at %1 failed: %2. The interface holds no whole firmware: run Step 1 again.</source>
        <translation>L&apos;écriture du bloc à %1 a échoué&#xa0;: %2. L&apos;interface n&apos;a plus de micrologiciel complet&#xa0;: relancez l&apos;étape 1.</translation>
    </message>
    <message>
        <location filename="../src/core/update/LinkFaultText.cpp" line="+13"/>
        <source>the MQ-418 was not found on the USB bus</source>
        <translation>le MQ-418 est introuvable sur le bus USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 did not take the report: it has left the USB bus</source>
        <translation>le MQ-418 n&apos;a pas accepté le rapport&#xa0;: il a quitté le bus USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 took only %1 of %2 bytes of the report</source>
        <translation>le MQ-418 n&apos;a accepté que %1 octets sur %2 du rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the MQ-418 did not answer within %1 s</source>
        <translation>le MQ-418 n&apos;a pas répondu dans les %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418&apos;s answer could not be read: it has left the USB bus</source>
        <translation>la réponse du MQ-418 n&apos;a pas pu être lue&#xa0;: il a quitté le bus USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this user may not open the MQ-418&apos;s node %1 (the udev rule %2 is not installed)</source>
        <translation>cet utilisateur ne peut pas ouvrir le nœud %1 du MQ-418 (la règle udev %2 n&apos;est pas installée)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program</source>
        <translation>le MQ-418 est utilisé par un autre programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the MQ-418 is in use by another program (%1)</source>
        <translation>le MQ-418 est utilisé par un autre programme (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program: nothing was sent to it</source>
        <translation>Le MQ-418 est utilisé par un autre programme&#xa0;: rien ne lui a été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 is in use by another program (%1): nothing was sent to it</source>
        <translation>Le MQ-418 est utilisé par un autre programme (%1)&#xa0;: rien ne lui a été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. Try again once that program has finished with it.</source>
        <translation>%1. Réessayez lorsque ce programme aura terminé.</translation>
    </message>
    <message>
        <location filename="../src/core/support/SupportReport.cpp" line="+13"/>
        <source>The report cannot be written to %1: it cannot be opened for writing.</source>
        <translation>Le rapport ne peut pas être écrit dans %1&#xa0;: il ne peut pas être ouvert en écriture.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The report cannot be written to %1: the write failed (is the disk full?).</source>
        <translation>Le rapport ne peut pas être écrit dans %1&#xa0;: l&apos;écriture a échoué (le disque est-il plein&#xa0;?).</translation>
    </message>
    <message>
        <location filename="../src/core/diagnosis/LoaderHint.cpp" line="+11"/>
        <source>its loader answers no command, yet takes Step 1 again: %1 brings the unit back.</source>
        <translation>son chargeur ne répond à aucune commande, mais accepte à nouveau l&apos;étape 1 : %1 remet l&apos;appareil en service.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It may be an interface left in its loader by an interrupted Step 1 (a closed laptop, a pulled cable): %1</source>
        <translation>Il peut s&apos;agir d&apos;une interface restée dans son chargeur après une étape 1 interrompue (un portable refermé, un câble débranché) : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update history&apos;s last attempt for this unit, a Step 1 started %1 by %2, %3: its interface is most likely left in its loader, and %4</source>
        <translation>La dernière tentative de cet appareil dans l&apos;historique des mises à jour, une étape 1 lancée par %2 (%1), %3 : son interface est très probablement restée dans son chargeur, et %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>was interrupted</source>
        <translation>a été interrompue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed</source>
        <translation>a échoué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed (%1)</source>
        <translation>a échoué (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at an unknown time</source>
        <translation>heure inconnue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The MQ-418 at %1 answers nothing. %2</source>
        <translation>Le MQ-418 sur %1 ne répond pas. %2</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.h" line="+19"/>
        <source>&quot;Step 1: Update input-output interface&quot; with the interface&apos;s .hex file</source>
        <translation>« Étape 1 : Mettre à jour l&apos;interface d&apos;entrée-sortie » avec le fichier .hex de l&apos;interface</translation>
    </message>
</context>
<context>
    <name>DiagnosisDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/DiagnosisDialog.cpp" line="+59"/>
        <source>Diagnose the connection</source>
        <translation>Diagnostic de la connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checks of the connection</source>
        <translation>Vérifications de la connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line per check: ok, warning or problem, what was found and, for a problem, the fix.</source>
        <translation>Une ligne par vérification&#xa0;: correct, avertissement ou problème, ce qui a été trouvé et, pour un problème, la solution.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run again</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies the checks to the clipboard.</source>
        <translation>Copie les vérifications dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save a support report…</source>
        <translation>&amp;Enregistrer un rapport pour le support…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Checking the connection…</source>
        <translation>Vérification de la connexion…</translation>
    </message>
</context>
<context>
    <name>HardwareTestWindow</name>
    <message>
        <location filename="../src/gui/testwindow/HardwareTestWindow.cpp" line="+42"/>
        <source>Hardware test</source>
        <translation>Test matériel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signals H/L (IC&amp;21)</source>
        <translation>Signaux H/L (IC&amp;21)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signals H/L (IC&amp;41)</source>
        <translation>Signaux H/L (IC&amp;41)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Attenuator</source>
        <translation>&amp;Atténuateur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IC21 signals</source>
        <translation>Signaux de l&apos;IC21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IC41 signals</source>
        <translation>Signaux de l&apos;IC41</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each checked signal of IC21 is set high; every change is sent at once</source>
        <translation>Chaque signal coché de l&apos;IC21 est mis à l&apos;état haut&#xa0;; chaque changement est envoyé aussitôt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each checked signal of IC41 is set high; every change is sent at once</source>
        <translation>Chaque signal coché de l&apos;IC41 est mis à l&apos;état haut&#xa0;; chaque changement est envoyé aussitôt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attenuation, 0 to 61, sent at every change</source>
        <translation>L&apos;atténuation, de 0 à 61, envoyée à chaque changement</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/HistoryDialog.cpp" line="+47"/>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial</source>
        <translation>Série USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version before</source>
        <translation>Version avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version after</source>
        <translation>Version après</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size (bytes)</source>
        <translation>Taille (octets)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration (s)</source>
        <translation>Durée (s)</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Update history</source>
        <translation>Historique des mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update has been attempted yet.</source>
        <translation>Aucune mise à jour n&apos;a encore été tentée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update attempts, newest first</source>
        <translation>Tentatives de mise à jour, la plus récente en premier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selected attempts, or all of them</source>
        <translation>Copier les tentatives sélectionnées, ou toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the update history</source>
        <translation>Fermer l&apos;historique des mises à jour</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update history is kept in %1.</source>
        <translation>L&apos;historique des mises à jour est conservé dans %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB: its last %1 MB are read, and line numbers count from there.</source>
        <translation>Il dépasse %1 Mo&#xa0;: ses %1 derniers Mo sont lus, et les numéros de ligne comptent à partir de là.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The newest %1 of its %2 attempts are shown.</source>
        <translation>Les %1 tentatives les plus récentes sur %2 sont affichées.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/mainwindow/MainWindow.cpp" line="+73"/>
        <source>The simulated instrument (--simulate): no USB device is used; nothing is written to a real MQ-418.</source>
        <translation>L&apos;instrument simulé (--simulate)&#xa0;: aucun périphérique USB n&apos;est utilisé&#xa0;; rien n&apos;est écrit sur un vrai MQ-418.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help → Diagnose the connection… checks the cable, the permissions and other programs and names the fix.</source>
        <translation>Aide → Diagnostiquer la connexion… vérifie le câble, les permissions et les autres programmes et indique la solution.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not answering</source>
        <translation>Ne répond pas</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update &amp;history…</source>
        <translation>&amp;Historique des mises à jour…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagnose the connection…</source>
        <translation>&amp;Diagnostiquer la connexion…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a support &amp;report…</source>
        <translation>Enregistrer un &amp;rapport pour le support…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About MQ-418</source>
        <translation>À &amp;propos du MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About MQ-418 &amp;Updater</source>
        <translation>À propos de MQ-418 &amp;Updater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 USB CONNECTION STATUS</source>
        <translation>ÉTAT USB DU MQ-418</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connector Version</source>
        <translation>Version du connecteur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The firmware version of the interface, the processor behind the MQ-418&apos;s USB connector.</source>
        <translation>La version du micrologiciel de l&apos;interface, le processeur situé derrière le connecteur USB du MQ-418.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step &amp;1: Update input-output interface</source>
        <translation>Étape &amp;1&#xa0;: Mettre à jour l&apos;interface d&apos;entrée-sortie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step &amp;2: Update MQ-418</source>
        <translation>Étape &amp;2&#xa0;: Mettre à jour le MQ-418</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Updates the interface, the processor behind the MQ-418&apos;s USB connector, from an Intel HEX file (.hex).</source>
        <translation>Met à jour l&apos;interface, le processeur situé derrière le connecteur USB du MQ-418, à partir d&apos;un fichier Intel HEX (.hex).</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Serial: %1</source>
        <translation>N° de série&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>In use by another program</source>
        <translation>Utilisé par un autre programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use by another program (%1)</source>
        <translation>Utilisé par un autre programme (%1)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The update is still running. The program closes as soon as it has ended; do not disconnect the MQ-418 meanwhile.</source>
        <translation>La mise à jour est toujours en cours. Le programme se fermera dès qu&apos;elle sera terminée&#xa0;; ne déconnectez pas le MQ-418 d&apos;ici là.</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/MainWindowLanguages.cpp" line="+29"/>
        <source>The language &quot;%1&quot; cannot be loaded: its translation %2 is missing or damaged. The windows stay in the language they speak now.</source>
        <translation>Impossible de charger la langue «&#xa0;%1&#xa0;»&#xa0;: sa traduction %2 est absente ou endommagée. Les fenêtres restent dans la langue actuelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language &quot;%1&quot; is not installed: there is no %1.lng in a Languages folder. The language stays %2.</source>
        <translation>La langue «&#xa0;%1&#xa0;» n&apos;est pas installée&#xa0;: aucun dossier Languages ne contient %1.lng. La langue reste %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language cannot be kept for the next start: %1 cannot be written (%2).</source>
        <translation>La langue ne peut pas être conservée pour le prochain démarrage&#xa0;: impossible d&apos;écrire %1 (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <location filename="../src/gui/mainwindow/OpenFileDialog.cpp" line="+31"/>
        <source>Step 1: choose the interface firmware (Intel HEX)</source>
        <translation>Étape 1&#xa0;: choisir le micrologiciel de l&apos;interface (Intel HEX)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intel HEX files (*.hex *.HEX)</source>
        <translation>Fichiers Intel HEX (*.hex *.HEX)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Step 2: choose the analyser firmware (.mq418)</source>
        <translation>Étape 2&#xa0;: choisir le micrologiciel de l&apos;analyseur (.mq418)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQ-418 analyser files (*.mq418 *.MQ418)</source>
        <translation>Fichiers de l&apos;analyseur MQ-418 (*.mq418 *.MQ418)</translation>
    </message>
</context>
<context>
    <name>ServiceMenu</name>
    <message>
        <location filename="../src/gui/mainwindow/ServiceMenu.cpp" line="+38"/>
        <source>&amp;Service</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;LUMETRA-82 service window</source>
        <translation>Fenêtre de service &amp;LUMETRA-82</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wavelength editor</source>
        <translation>É&amp;diteur de longueurs d&apos;onde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hardware test window</source>
        <translation>Fenêtre de test &amp;matériel</translation>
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
        <translation>Page de l&apos;EEPROM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The chosen page&apos;s 256 bytes in hexadecimal, 16 to a row; Write sends the page</source>
        <translation>Les 256 octets de la page choisie en hexadécimal, 16 par ligne&#xa0;; Écrire envoie la page</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Page</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Read</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Write</source>
        <translation>É&amp;crire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load</source>
        <translation>C&amp;harger</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Initialise quick EEPROM</source>
        <translation>&amp;Initialiser l&apos;EEPROM rapide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;KEYBOARD</source>
        <translation>CLA&amp;VIER</translation>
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
        <translation>&amp;Température</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Battery voltage</source>
        <translation>Tension de la &amp;batterie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re&amp;ad</source>
        <translation>Li&amp;re</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Get time from PC</source>
        <translation>Heure &amp;du PC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial &amp;number</source>
        <translation>&amp;Numéro de série</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Write serial n&amp;umber</source>
        <translation>Écrire le n&amp;uméro de série</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;DIT</source>
        <translation>MODI&amp;FIER</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Read page</source>
        <translation>Lire la page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reads the chosen page from the instrument into the grid</source>
        <translation>Lit la page choisie de l&apos;instrument dans la grille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write page</source>
        <translation>Écrire la page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the grid to the chosen page of the instrument</source>
        <translation>Écrit la grille dans la page choisie de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saves the instrument&apos;s EEPROM pages 0 and 1 to an .e82 file</source>
        <translation>Enregistre les pages 0 et 1 de l&apos;EEPROM de l&apos;instrument dans un fichier .e82</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the pages of an .e82 file to the instrument&apos;s EEPROM</source>
        <translation>Écrit les pages d&apos;un fichier .e82 dans l&apos;EEPROM de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes the default pages 0 and 1 and sets the instrument&apos;s clock</source>
        <translation>Écrit les pages 0 et 1 par défaut et règle l&apos;horloge de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s MENU key</source>
        <translation>Appuie sur la touche MENU de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presses the instrument&apos;s STO/RCL key</source>
        <translation>Appuie sur la touche STO/RCL de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses the instrument&apos;s SEL key</source>
        <translation>Appuie sur la touche SEL de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read temperature and battery voltage</source>
        <translation>Lire la température et la tension de la batterie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s temperature, as last read</source>
        <translation>La température de l&apos;instrument, à la dernière lecture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The instrument&apos;s battery voltage, as last read</source>
        <translation>La tension de la batterie de l&apos;instrument, à la dernière lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number, second part</source>
        <translation>Numéro de série, seconde partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the serial number of the two fields to the instrument</source>
        <translation>Écrit dans l&apos;instrument le numéro de série des deux champs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit wavelengths</source>
        <translation>Modifier les longueurs d&apos;onde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the wavelength editor</source>
        <translation>Ouvre l&apos;éditeur de longueurs d&apos;onde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image file loaded</source>
        <translation>Fichier image chargé</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>The EEPROM grid holds changes that are not written to the instrument. Write the page first? Closing without writing keeps them in the grid, unwritten, until the program ends.</source>
        <translation>La grille de l&apos;EEPROM contient des modifications qui ne sont pas écrites dans l&apos;instrument. Écrire d&apos;abord la page&#xa0;? Fermer sans écrire les garde dans la grille, non écrites, jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Write page</source>
        <translation>É&amp;crire la page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close &amp;anyway</source>
        <translation>&amp;Fermer quand même</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Press the instrument&apos;s Up key</source>
        <translation>Appuyer sur la touche Haut de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the instrument&apos;s Down key</source>
        <translation>Appuyer sur la touche Bas de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Set the instrument&apos;s clock to the PC&apos;s date and time</source>
        <translation>Régler l&apos;horloge de l&apos;instrument sur la date et l&apos;heure du PC</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wavelengths</source>
        <translation>Longueurs d&apos;onde</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <location filename="../src/gui/updatewindows/UpdateProgressDialog.cpp" line="+85"/>
        <source>Updating Firmware</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Updating....</source>
        <translation>Mise à jour....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect</source>
        <translation>Ne pas déconnecter</translation>
    </message>
</context>
<context>
    <name>WavelengthEditor</name>
    <message>
        <location filename="../src/gui/servicewindows/WavelengthEditor.cpp" line="+27"/>
        <location line="+16"/>
        <source>Wavelength editor</source>
        <translation>Éditeur de longueurs d&apos;onde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Envoyée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Receive</source>
        <translation>&amp;Recevoir</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+122"/>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>A whole number of nanometres; empty rows are not sent</source>
        <translation>Un nombre entier de nanomètres&#xa0;; les lignes vides ne sont pas envoyées</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wavelength %1</source>
        <translation>Longueur d&apos;onde %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Wavelengths were typed and not sent to the instrument. Send them first? The next opening of the editor reads the instrument&apos;s list over them.</source>
        <translation>Des longueurs d&apos;onde ont été saisies et non envoyées à l&apos;instrument. Les envoyer d&apos;abord&#xa0;? À la prochaine ouverture, l&apos;éditeur lit la liste de l&apos;instrument par-dessus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close &amp;anyway</source>
        <translation>&amp;Fermer quand même</translation>
    </message>
</context>
<context>
    <name>mq::SupportTools</name>
    <message>
        <location filename="../src/gui/mainwindow/SupportTools.cpp" line="+27"/>
        <source>Save a support report</source>
        <translation>Enregistrer un rapport pour le support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt);;JSON files (*.json)</source>
        <translation>Fichiers texte (*.txt);;Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Support report</source>
        <translation>Rapport pour le support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The support report is in %1. Attach it to your message to support; it is plain text, so you can read first what it holds.</source>
        <translation>Le rapport pour le support se trouve dans %1. Joignez-le à votre message au support&#xa0;; c&apos;est du texte brut, vous pouvez donc d&apos;abord lire ce qu&apos;il contient.</translation>
    </message>
</context>
<context>
    <name>mq::UnitChoiceBox</name>
    <message>
        <location filename="../src/gui/mainwindow/UnitChoiceBox.cpp" line="+39"/>
        <source>Several MQ-418s are connected: the panel, both Steps and the service windows work with the one chosen here.</source>
        <translation>Plusieurs MQ-418 sont connectés&#xa0;: le panneau, les deux étapes et les fenêtres de service utilisent celui choisi ici.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MQ-418 to work with</source>
        <translation>MQ-418 utilisé</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1  (not connected)</source>
        <translation>%1  (non connecté)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1  (in use by another program)</source>
        <translation>%1  (utilisé par un autre programme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  (in use by %2)</source>
        <translation>%1  (utilisé par %2)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1, port %2</source>
        <translation>%1, port %2</translation>
    </message>
</context>
</TS>
