// The object names of the windows and their controls, each written once. Tests, scripts and
// accessibility tools find a control by its object name, so these strings never change; the
// constants give each one an English name that says what the control is. Names shared by two
// windows (a panel, a caption) are separate constants, one per window.
#pragma once

namespace mq::names {

namespace mainControls {
inline constexpr char kWindow[] = "Form1";
inline constexpr char kFileDialog[] = "CarregarHex";
inline constexpr char kMenuBar[] = "MainMenu1";
inline constexpr char kFileMenu[] = "Archivo1";
inline constexpr char kExit[] = "Salir1";
inline constexpr char kLanguageMenu[] = "Idioma1";
inline constexpr char kHelpMenu[] = "Ayuda1";
inline constexpr char kAboutInstrument[] = "AboutMQ418";
inline constexpr char kAboutUpdater[] = "AboutMQ418Updater";
inline constexpr char kDiagnose[] = "diagnoseConnection";
inline constexpr char kSaveSupportReport[] = "saveSupportReport";
inline constexpr char kClientArea[] = "client";
inline constexpr char kBanner[] = "Panel1";
inline constexpr char kLogo[] = "Logo";
inline constexpr char kFlag[] = "Bandera";
inline constexpr char kConnectionBox[] = "CStatus";
inline constexpr char kConnectionLine[] = "Connexio";
inline constexpr char kModelCaption[] = "Model";
inline constexpr char kSerialCaption[] = "SNumber";
inline constexpr char kVersionCaption[] = "FVersion";
inline constexpr char kModel[] = "Mod";
inline constexpr char kSerial[] = "SN";
inline constexpr char kVersion[] = "FV";
inline constexpr char kUsbTile[] = "Usb";
inline constexpr char kNoUsbTile[] = "Nousb";
inline constexpr char kStep1Button[] = "ActualitzarConnector";
inline constexpr char kStep2Button[] = "ActualitzarMQ418";
inline constexpr char kCaption[] = "Label1";
inline constexpr char kRefreshDebounce[] = "Timer2";
inline constexpr char kBusyRecheck[] = "BusyRecheck";
// The choice of unit under the connection panel, shown when several MQ-418s are connected.
inline constexpr char kUnitChoice[] = "unitChoice";
// The hidden service menu and its items.
inline constexpr char kServiceMenu[] = "ServiceMenu";
inline constexpr char kOpenServiceWindow[] = "OpenServiceWindow";
inline constexpr char kOpenWavelengthEditor[] = "OpenWavelengthEditor";
inline constexpr char kOpenHardwareTest[] = "OpenHardwareTest";
// Help's item that opens the update history.
inline constexpr char kUpdateHistory[] = "updateHistory";
}  // namespace mainControls

// The diagnosis of the connection (Help) and its controls.
namespace diagnosisControls {
inline constexpr char kWindow[] = "diagnosisDialog";
inline constexpr char kText[] = "diagnosisText";
inline constexpr char kRunAgain[] = "diagnoseAgain";
inline constexpr char kCopy[] = "copyDiagnosis";
inline constexpr char kSaveReport[] = "saveReportFromDiagnosis";
inline constexpr char kClose[] = "closeDiagnosis";
}  // namespace diagnosisControls
// The update history's window: the attempts' table, where the file is, the lines skipped.
namespace historyControls {
inline constexpr char kWindow[] = "historyDialog";
inline constexpr char kTable[] = "historyTable";
inline constexpr char kWhere[] = "historyWhere";
inline constexpr char kWarnings[] = "historyWarnings";
inline constexpr char kEmpty[] = "historyEmpty";
inline constexpr char kCopy[] = "historyCopy";
inline constexpr char kClose[] = "historyClose";
}  // namespace historyControls

// A message box the program shows (a notice, a warning, an error).
inline constexpr char kMessageBox[] = "Notice";
// The question a service window asks before closing with edits not sent to the instrument.
inline constexpr char kCloseQuestion[] = "CloseQuestion";

// Both About windows are built of the same blocks.
namespace aboutControls {
inline constexpr char kInstrumentWindow[] = "FinestraAbout1";
inline constexpr char kUpdaterWindow[] = "FinestraAbout2";
inline constexpr char kPanel[] = "Panel1";
inline constexpr char kPhoto[] = "Foto";
inline constexpr char kLogo[] = "Image1";
inline constexpr char kProductCaption[] = "Label2";
inline constexpr char kProductName[] = "Label3";
inline constexpr char kMakerName[] = "ContactName";
inline constexpr char kMakerMail[] = "ContactMail";
inline constexpr char kMakerWeb[] = "ContactWeb";
inline constexpr char kDetails[] = "Version";
inline constexpr char kOk[] = "Button1";
}  // namespace aboutControls

namespace confirmControls {
inline constexpr char kWindow[] = "ConfUpgr";
inline constexpr char kCurrentVersion[] = "VersioActual";
inline constexpr char kQuestion[] = "Confirm";
inline constexpr char kFileLine[] = "VersionTo";
inline constexpr char kFacts[] = "Facts";
inline constexpr char kOutsideNote[] = "Note";
inline constexpr char kYes[] = "SI";
inline constexpr char kNo[] = "NO";
}  // namespace confirmControls

namespace progressControls {
inline constexpr char kWindow[] = "UpdatingFORM";
inline constexpr char kStatus[] = "Status";
inline constexpr char kNewVersion[] = "NewVersion";
inline constexpr char kPanel[] = "Panel1";
inline constexpr char kDoNotDisconnect[] = "DoNotDisconnect";
inline constexpr char kBar[] = "Progres";
inline constexpr char kPhase[] = "Phase";
inline constexpr char kOk[] = "OutUpd";
}  // namespace progressControls

namespace serviceControls {
inline constexpr char kWindow[] = "Lum82";
inline constexpr char kConnectionLine[] = "ConnexioCalib";
inline constexpr char kSerial[] = "SerialCalib";
inline constexpr char kEepromHeading[] = "EepromHeading";
inline constexpr char kPageGrid[] = "EEPROM";
inline constexpr char kPage[] = "Page";
inline constexpr char kReadPage[] = "ReadEEPROM";
inline constexpr char kWritePage[] = "WriteEEPROM";
inline constexpr char kTick[] = "TickOk";
inline constexpr char kSave[] = "Save";
inline constexpr char kLoad[] = "Load";
inline constexpr char kImagePath[] = "PathEpr";
inline constexpr char kQuickInit[] = "Button5";
inline constexpr char kKeyboard[] = "Keyboard";
inline constexpr char kMenuKey[] = "Menu";
inline constexpr char kStoreRecallKey[] = "StoRcl";
inline constexpr char kSelectKey[] = "Sel";
inline constexpr char kArrowKeys[] = "UpDown1";
inline constexpr char kUpArrow[] = "UpArrow";
inline constexpr char kDownArrow[] = "DownArrow";
inline constexpr char kTemperature[] = "Temperatura";
inline constexpr char kBattery[] = "Battery";
inline constexpr char kReadValues[] = "ReadValues";
inline constexpr char kSetClock[] = "TimeButton";
inline constexpr char kSerialPart1[] = "SerialPart1";
inline constexpr char kSerialPart2[] = "SerialPart2";
inline constexpr char kWriteSerial[] = "WriteSerialN";
inline constexpr char kEditWavelengths[] = "WLButtonEdit";
inline constexpr char kSaveDialog[] = "SaveEEPROM";
inline constexpr char kLoadDialog[] = "LoadEEPROM";
inline constexpr char kTickTimer[] = "Timer4";
}  // namespace serviceControls

// The wavelength editor's rows are named by number: "w0".., "WL0".. and the sent marks "v1"..
namespace wavelengthControls {
inline constexpr char kWindow[] = "WLEditor";
inline constexpr char kHeader[] = "HeaderPanel";
inline constexpr char kTitle[] = "WLLabel";
inline constexpr char kColumnHeading[] = "WaveLenghtHeading";
inline constexpr char kSentState[] = "THSended";
inline constexpr char kReceive[] = "Receive";
inline constexpr char kSend[] = "Send";
inline constexpr char kRowLabelPrefix[] = "w";
inline constexpr char kRowEditPrefix[] = "WL";
inline constexpr char kSentMarkPrefix[] = "v";
}  // namespace wavelengthControls

namespace testControls {
inline constexpr char kWindow[] = "Proves";
inline constexpr char kIC21Heading[] = "Label1";
inline constexpr char kIC41Heading[] = "Label2";
inline constexpr char kAttenuatorHeading[] = "Label3";
inline constexpr char kIC21Signals[] = "Senyals";
inline constexpr char kIC41Signals[] = "Senyals2";
inline constexpr char kAttenuator[] = "AtenValue";
}  // namespace testControls

}  // namespace mq::names
