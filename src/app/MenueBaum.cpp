/*
 * Builds the main window's menu as one flat constant table in which each row names its parent, so
 * the tree comes from these parent links rather than from nesting; top-level menus have an empty
 * parent. Rows are made by four small helpers for plain entries, submenus, checkable entries and
 * separators, plus a few rows written out in full where a field beyond the helpers is needed.
 * MenueBaum hands out the whole table in its written order, and MenueEintragSuchen finds one row
 * by name. The names here are the same strings the menu actions compare against when an entry is
 * clicked.
 */
#include "app/MenueBaum.h"

#include <array>

namespace kalvio {
namespace {

// A plain entry: name, parent, kind, text id, then the two fields left empty here (the ones the
// literal-text import rows and the F4 row fill) and false for no check mark.
constexpr MenueEintrag E(std::string_view name, std::string_view eltern, TextId text) {
  return {name, eltern, EintragsArt::Eintrag, text, {}, {}, false};
}
// A submenu row, the same fields with the submenu kind; clicking a submenu's own name runs
// nothing, since the action code has no branch for these names.
constexpr MenueEintrag U(std::string_view name, std::string_view eltern, TextId text) {
  return {name, eltern, EintragsArt::Untermenue, text, {}, {}, false};
}
// The same as a plain entry but with the last field true; only the language and amount-display
// rows use it, and those are the entries the model checks.
constexpr MenueEintrag Haken(std::string_view name, std::string_view eltern, TextId text) {
  return {name, eltern, EintragsArt::Eintrag, text, {}, {}, true};
}
// A separator has no name and text id 0; because MenueEintragSuchen rejects an empty name, a
// lookup never returns one of these rows.
constexpr MenueEintrag Linie(std::string_view eltern) {
  return {{}, eltern, EintragsArt::Trennlinie, 0, {}, {}, false};
}

// Separators are lines of the design between groups of entries.
constexpr auto kBaum = std::to_array<MenueEintrag>({
    U("Datei", "", 1310),
    E("Datei_Laden", "Datei", 1311),
    E("Datei_Neu", "Datei", 1312),
    E("Datei_Sichern", "Datei", 1313),
    E("Datei_Mandanten", "Datei", 1314),
    Linie("Datei"),
    U("Datei_Drucken", "Datei", 1315),
    U("Druck_Konto", "Datei_Drucken", 1316),
    E("Drucken_Konto_Einzel", "Druck_Konto", 1317),
    E("Drucken_Konto_Bereich", "Druck_Konto", 1318),
    E("Drucken_Konto_Alle", "Druck_Konto", 1319),
    U("Drucken_Bilanz", "Datei_Drucken", 1320),
    U("Drucken_Bilanz_Standard", "Drucken_Bilanz", 1321),
    E("Drucken_Bilanz_Standard_Zwei", "Drucken_Bilanz_Standard", 1471),
    E("Drucken_Bilanz_Standard_Eine", "Drucken_Bilanz_Standard", 1472),
    E("Drucken_Bilanz_Bilanz", "Drucken_Bilanz", 1322),
    E("Drucken_Bilanz_Erfolg", "Drucken_Bilanz", 1323),
    E("Drucken_SumSal", "Datei_Drucken", 1324),
    E("Drucken_Journal", "Datei_Drucken", 1325),
    E("Drucken_MonEA", "Datei_Drucken", 1326),
    E("Drucken_BWA", "Datei_Drucken", 1327),
    E("Drucken_JahrUe", "Datei_Drucken", 1328),
    E("Drucken_MonUe", "Datei_Drucken", 1329),
    E("Drucken_Namenliste", "Datei_Drucken", 1330),
    E("Drucken_BuMemos", "Datei_Drucken", 1331),
    E("Drucken_PlanMemos", "Datei_Drucken", 1332),
    E("Datei_Einst", "Datei", 1333),
    U("Datei_Export", "Datei", 1334),
    U("Export_Konto", "Datei_Export", 1335),
    E("Export_Konto_Einzel", "Export_Konto", 1336),
    E("Export_Konto_Alle", "Export_Konto", 1337),
    U("Export_Bilanz", "Datei_Export", 1338),
    U("Export_Bilanz_Standard", "Export_Bilanz", 1339),
    E("Export_Bilanz_Standard_Zwei", "Export_Bilanz_Standard", 1471),
    E("Export_Bilanz_Standard_Eine", "Export_Bilanz_Standard", 1472),
    E("Export_Bilanz_Monatlich", "Export_Bilanz", 1340),
    E("Export_Bilanz_Bilanz", "Export_Bilanz", 1341),
    E("Export_Bilanz_Erfolg", "Export_Bilanz", 1342),
    E("Export_SumSal", "Datei_Export", 1343),
    E("Export_Journal", "Datei_Export", 1344),
    E("Export_MonEA", "Datei_Export", 1345),
    E("Export_BWA", "Datei_Export", 1346),
    E("Export_JahrUe", "Datei_Export", 1347),
    E("Export_MonUe", "Datei_Export", 1348),
    E("Export_Namenliste", "Datei_Export", 1349),
    E("Export_BuMemos", "Datei_Export", 1350),
    E("Export_PlanMemos", "Datei_Export", 1351),
    U("Datei_Import", "Datei", 1352),
    {"Datei_Import_Standard", "Datei_Import", EintragsArt::Eintrag, 0, "Kalvio &Standard", {}, false},
    {"Datei_Import_UBSPay",
     "Datei_Import",
     EintragsArt::Eintrag,
     0,
     "Aus einer mit &UBS Pay erzeugten CSV-Datei",
     {},
     false},
    Linie("Datei"),
    E("Datei_Ende", "Datei", 1353),

    E("Buchen", "", 1354),

    U("Anschauen", "", 1355),
    E("Ansch_Konto", "Anschauen", 1356),
    E("Ansch_Jour", "Anschauen", 1357),
    U("Ansch_BilErf", "Anschauen", 1358),
    U("Ansch_BilErf_Standard", "Ansch_BilErf", 1359),
    E("Ansch_BilErf_Standard_Zwei", "Ansch_BilErf_Standard", 1471),
    E("Ansch_BilErf_Standard_Eine", "Ansch_BilErf_Standard", 1472),
    E("Ansch_BilErf_Bilanz", "Ansch_BilErf", 1360),
    E("Ansch_BilErf_Erfolg", "Ansch_BilErf", 1361),
    E("Ansch_SumSal", "Anschauen", 1362),
    E("Ansch_MonEA", "Anschauen", 1363),
    E("Ansch_Stat", "Anschauen", 1364),
    E("Ansch_UstVoran", "Anschauen", 1365),
    E("Ansch_BWA", "Anschauen", 1366),

    U("Planen", "", 1367),
    E("Planen_Konto", "Planen", 1368),
    E("Planen_JahrUe", "Planen", 1369),
    E("Planen_MonUe", "Planen", 1370),
    Linie("Planen"),
    E("Planen_LetztMon", "Planen", 1371),
    E("Planen_UebernahmeBud", "Planen", 1372),

    U("Struktur", "", 1373),
    E("Struktur_Plan", "Struktur", 1374),
    E("Struktur_Buchper", "Struktur", 1375),

    U("Optionen", "", 1376),
    E("Optionen_BuchSuch", "Optionen", 1377),
    Linie("Optionen"),
    E("Optionen_StandardBuch", "Optionen", 1378),
    E("Optionen_Peribuch", "Optionen", 1379),
    E("Optionen_UstVorDef", "Optionen", 1380),
    U("Optionen_BilErDef", "Optionen", 1381),
    E("Optionen_BilErDef_Bilanz", "Optionen_BilErDef", 1382),
    E("Optionen_BilErDef_Erfolg", "Optionen_BilErDef", 1383),
    E("Optionen_BilErDef_BWA", "Optionen_BilErDef", 1384),
    E("Optionen_Currencies", "Optionen", 1385),
    Linie("Optionen"),
    U("Optionen_Sprache", "Optionen", 1386),
    Haken("Optionen_Sprache_Deutsch", "Optionen_Sprache", 1387),
    Haken("Optionen_Sprache_Englisch", "Optionen_Sprache", 1388),
    Haken("Optionen_Sprache_Französisch", "Optionen_Sprache", 1389),
    Haken("Optionen_Sprache_Spanisch", "Optionen_Sprache", 1390),
    Haken("Optionen_Sprache_Dänisch", "Optionen_Sprache", 1410),
    E("Optionen_Passwort", "Optionen", 1391),
    U("Optionen_BetrDarst", "Optionen", 1392),
    Haken("Optionen_BetrDarst_Ganzzahlig", "Optionen_BetrDarst", 1395),
    Haken("Optionen_BetrDarst_ZweiDez", "Optionen_BetrDarst", 1393),
    Haken("Optionen_BetrDarst_DreiDez", "Optionen_BetrDarst", 1394),
    E("Optionen_Buchungsformular", "Optionen", 1396),
    E("Optionen_Kontoblatt", "Optionen", 1397),
    E("Optionen_ProgStart", "Optionen", 1398),
    Linie("Optionen"),
    {"Optionen_Taschenrechner", "Optionen", EintragsArt::Eintrag, 1399, {}, "F4", false},

    U("Uebertrag", "", 1400),
    E("Uebertrag_Uebertrag", "Uebertrag", 1401),

    U("Hilfe", "", 1402),
    E("Hilfe_Inhalt", "Hilfe", 1403),
    E("Hilfe_Handbuch", "Hilfe", 1405),
    Linie("Hilfe"),
    E("Hilfe_Ueber", "Hilfe", 1409),
});

}  // namespace

// The span views the namespace-scope constant table, so it stays valid for the whole run; its
// order is the written order, with each submenu row placed before the rows that name it as parent.
std::span<const MenueEintrag> MenueBaum() { return kBaum; }

// Returns a pointer into the static table, or nullptr when nothing matches.
const MenueEintrag* MenueEintragSuchen(std::string_view name) {
  // An empty name is refused before the scan, which is what keeps separators, whose names are
  // empty, from matching.
  if (name.empty()) return nullptr;
  // A linear scan over about a hundred and forty rows that returns the first row with an equal
  // name.
  for (const MenueEintrag& eintrag : kBaum) {
    if (eintrag.name == name) return &eintrag;
  }
  return nullptr;
}

}  // namespace kalvio
