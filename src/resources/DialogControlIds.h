/*
 * Gathers the control numbers of the secondary dialogs, one namespace of constants per dialog, so
 * that code can name a dialog's control instead of writing its number. Several numbers match the
 * main window's ControlId values for the same kind of control, such as the frame at 1460 and the
 * properties dialog's tab position, moveable and base note controls. The voicings, song and
 * instrument dialogs use their own consecutive blocks starting at 1520, 1550 and 1570.
 */
#pragma once

// Control numbers of the secondary dialogs, one family per dialog (numbers repeat between
// dialogs, as the same kind of control keeps its number everywhere).

namespace AboutControlIds {
// Numbers 1 and 2 serve as OK and Cancel in every dialog here that has them, and the Close button
// of the voicings and song dialogs also takes 2.
constexpr int kOk = 1;
constexpr int kFrame = 1460;
constexpr int kIcon = 1419;
constexpr int kPicture = 1420;
constexpr int kProductName = 1409;
constexpr int kVersion = 1410;
constexpr int kRights = 1411;
constexpr int kFamily = 1412;
constexpr int kWebLink = 1414;
constexpr int kMailLink = 1413;
// Translator rows: label and link field.
constexpr int kTranslatorLabels[8] = {1415, 1493, 1495, 1498, 1503, 1505, 1507, 1511};
// Paired with kTranslatorLabels by index, so row i has label kTranslatorLabels[i] and link field
// kTranslatorLinks[i], for eight rows. The numbers are not consecutive, so a row is found through
// these arrays rather than by adding an offset to a base.
constexpr int kTranslatorLinks[8] = {1416, 1494, 1496, 1500, 1504, 1506, 1508, 1512};
} // namespace AboutControlIds

namespace OptionsControlIds {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kFrame = 1460;
constexpr int kCHKChordFolder = 1464;
constexpr int kLBLChordFolder = 1461;
constexpr int kEDTChordFolder = 1462;
constexpr int kBTNBrowse = 1463;
constexpr int kLBLFilter = 1422;
constexpr int kLBLFilterType = 1426;
constexpr int kCBBFilterType = 1445;
constexpr int kLBLFilterDifficulty = 1428;
constexpr int kCBBFilterDifficulty = 1447;
constexpr int kLBLVisibleTabs = 1424;
constexpr int kCBBVisibleTabs = 1439;
constexpr int kLBLMIDIDevice = 1443;
constexpr int kCBBMIDIDevice = 1432;
constexpr int kLBLMIDIDeviceName = 1513;  // the port's name beside its number (a label of our own)
constexpr int kLBLMIDIInterval = 1440;
constexpr int kCBBMIDIInterval = 1441;
constexpr int kLBLMIDIInstrument = 1442;
constexpr int kCBBMIDIInstrument = 1434;
constexpr int kLBLMIDITone = 1436;
constexpr int kCBBMIDITone = 1437;
constexpr int kLBLMIDIBaseTone = 1449;
constexpr int kCBBMIDIBaseTone = 1452;
constexpr int kLBLFont = 1454;
constexpr int kBTNFont = 1497;
constexpr int kBTNFontReset = 1499;
constexpr int kLBLCharset = 1509;
constexpr int kCBBCharset = 1510;
} // namespace OptionsControlIds

namespace PropertiesControlIds {
constexpr int kOk = 1;
constexpr int kFrame = 1460;
constexpr int kLBLFilename = 1444;
constexpr int kEDTFilename = 1446;
constexpr int kLBLPath = 1448;
constexpr int kEDTPath = 1450;
constexpr int kLBLDate = 1453;
constexpr int kEDTDate = 1455;
constexpr int kLBLSize = 1456;
constexpr int kEDTSize = 1457;
constexpr int kLBLName = 1458;
constexpr int kEDTName = 1459;
// The tab position, moveable, base note and contained-notes numbers here equal those of the same
// controls in the main window.
constexpr int kLBLTabPos = 1300;
constexpr int kEDTTabPos = 1200;
constexpr int kCHKMoveable = 1350;
constexpr int kLBLBaseNote = 1312;
constexpr int kEDTBaseNote = 1402;
constexpr int kLBLContainedNotes = 1314;
constexpr int kEDTContainedNotes = 1404;
constexpr int kLBLEntryCount = 1405;
constexpr int kEDTEntryCount = 1407;
constexpr int kCHKIsScale = 1467;
constexpr int kLBLDifficulty = 1324;
constexpr int kLBLDifficultyText = 1466;
// 1509 is also the charset caption's number in the options dialog.
constexpr int kLBLCharset = 1509;
constexpr int kEDTCharset = 1408;
} // namespace PropertiesControlIds

namespace LanguageControlIds {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kLBLCurrentLanguage = 1501;
constexpr int kCBBLanguage = 1502;
} // namespace LanguageControlIds

namespace InstrumentControlIds {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kLBLInstrument = 1570;
constexpr int kLSTInstrument = 1571;
constexpr int kLBLTuning = 1572;
constexpr int kLSTTuning = 1573;
constexpr int kLBLPitches = 1574;
} // namespace InstrumentControlIds

namespace VoicingsControlIds {
constexpr int kClose = 2;
constexpr int kLBLChordName = 1520;
constexpr int kEDTChordName = 1521;
constexpr int kLBLLowestFret = 1522;
constexpr int kSPNLowestFret = 1523;
constexpr int kLBLHighestFret = 1524;
constexpr int kSPNHighestFret = 1525;
constexpr int kLBLStretch = 1526;
constexpr int kSPNStretch = 1527;
constexpr int kLBLStrings = 1528;
// The fewest and most string counts are given in two spin boxes, with the "to" caption between
// them.
constexpr int kSPNFewestStrings = 1529;
constexpr int kLBLStringsTo = 1530;
constexpr int kSPNMostStrings = 1531;
constexpr int kCHKOpenStrings = 1532;
constexpr int kCHKInversions = 1533;
constexpr int kLBLStatus = 1534;
constexpr int kLSTVoicings = 1535;
constexpr int kBTNPlayNotes = 1536;
constexpr int kBTNPlayChord = 1537;
constexpr int kBTNKeep = 1538;
constexpr int kLBLPreview = 1539;
} // namespace VoicingsControlIds

namespace SongControlIds {
constexpr int kClose = 2;
constexpr int kLBLTitle = 1550;
constexpr int kLBLKey = 1551;
constexpr int kLBLTranspose = 1552;
constexpr int kBTNDown = 1553;
constexpr int kBTNUp = 1554;
constexpr int kLBLCapo = 1555;
constexpr int kCBBCapo = 1556;
constexpr int kBTNBestCapo = 1557;
constexpr int kLSTChords = 1558;
constexpr int kBTNPrevious = 1559;
constexpr int kBTNNext = 1560;
constexpr int kLBLVoicing = 1561;
constexpr int kTXTLyrics = 1562;
constexpr int kLBLStatus = 1563;
constexpr int kBTNSave = 1564;
constexpr int kBTNPdf = 1565;
constexpr int kBTNPrint = 1566;
constexpr int kBTNKeepDefines = 1567;
} // namespace SongControlIds
