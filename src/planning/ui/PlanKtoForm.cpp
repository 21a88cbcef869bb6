/*
 * A Qt dialog for planning one account's monthly figures, a small dialog that asks for the last
 * complete month, and a run that transfers budgets, all registered with the window host at the
 * end. PlanKtoForm builds its widgets once, then fetches the account from its PlanKtoModell-style
 * member modell_ and redraws everything from modell_.Blatt() through Fuellen after each change.
 * The normal order is: an account number is confirmed by Ok, which enables the controls. A mode
 * button opens the input strip, Anwenden passes amount and month range to the model, and cancel or
 * Escape ends the mode. An event filter on every child tracks the last focused input field and
 * routes F1, F4 and Return. In question mode the same dialog only shows an account's sheet and
 * returns the button the user chose.
 */
#include "planning/ui/PlanKtoForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/Betraege.h"
#include "base/Monate.h"
#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"
#include "planning/PlanTextnummern.h"
#include "posting/MemoModell.h"
#include "posting/ui/Calculator.h"
#include "posting/ui/Memo_Form.h"

namespace kalvio {
namespace {

// Tables here are read-only and have no row numbers; cells are filled only through Zelle.
QTableWidget* Raster(QWidget* eltern, const char* name, int zeilen, int spalten) {
  auto* raster = new QTableWidget(zeilen, spalten, eltern);
  raster->setObjectName(name);
  raster->setEditTriggers(QAbstractItemView::NoEditTriggers);
  raster->verticalHeader()->hide();
  return raster;
}

// Replaces any item already in the cell; amounts are right-aligned by default, while labels pass
// rechts = false.
void Zelle(QTableWidget* raster, int zeile, int spalte, const std::string& text, bool rechts = true) {
  auto* zelle = new QTableWidgetItem(Q(text));
  if (rechts) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  raster->setItem(zeile, spalte, zelle);
}

// The widths in twips are minimums: a column is as wide as its title and
// its cells; a table without titles shows all its rows and columns.
void SpaltenEinpassen(QTableWidget* raster, std::initializer_list<int> twips) {
  // Sizing to contents first lets the max below keep content that is wider than the minimum. For
  // example, text needing 130 pixels with a minimum of 80 pixels keeps the column at 130.
  raster->resizeColumnsToContents();
  int spalte = 0;
  for (const int breite : twips) {
    raster->setColumnWidth(spalte, std::max(raster->columnWidth(spalte), PixelBreite(raster, breite)));
    ++spalte;
  }
  if (raster->horizontalHeader()->isHidden()) {
    raster->resizeRowsToContents();
    raster->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    raster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame is counted on both sides so the fixed size holds every cell without scroll bars.
    const int rahmen = 2 * raster->frameWidth();
    raster->setFixedSize(raster->horizontalHeader()->length() + rahmen, raster->verticalHeader()->length() + rahmen);
  }
}

QPushButton* Knopf(QWidget* eltern, const char* name, const std::string& text) {
  auto* knopf = new QPushButton(Q(text), eltern);
  knopf->setObjectName(name);
  // A focused button then never becomes the dialog default that Return presses; Return is handled
  // in eventFilter instead.
  knopf->setAutoDefault(false);
  return knopf;
}

}  // namespace

std::string PlanKtoForm::T(TextId id) const { return programm_.LadeText(id); }

// frage selects question mode, used by the budget transfer. In that mode the account row, mode
// buttons and bottom buttons are hidden, and only the answer strip closes the dialog.
PlanKtoForm::PlanKtoForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern, bool frage)
    : QDialog(eltern), programm_(programm), b_(buchhaltung), modell_(programm, buchhaltung), frage_(frage) {
  setObjectName(fensternamen::PlanKtoForm);
  setWindowTitle(Q(frage ? T(TextBudgetUebernahmeTitel) : b_.buchhaltungsPfad.string() + T(TextPlanenKonto)));
  // The plan file is made ready before any widget asks the model for data.
  PlanDateiBereit(programm_, b_);
  auto* haupt = new QVBoxLayout(this);

  kontoZeile_ = new QWidget(this);
  auto* kopf = new QHBoxLayout(kontoZeile_);
  auto* label3 = new QLabel(Q(T(TextPlanKontoNr)), kontoZeile_);
  label3->setObjectName("Label3");
  kontoNr_ = new QLineEdit(kontoZeile_);
  kontoNr_->setObjectName("Konto_Nr");
  // Account numbers are limited to six characters.
  kontoNr_->setMaxLength(6);
  label3->setBuddy(kontoNr_);
  kontoname_ = new QLabel(kontoZeile_);
  kontoname_->setObjectName("Kontoname");
  ok_ = Knopf(kontoZeile_, "OK", "OK");
  // OK stays disabled until the number field has user-typed text.
  ok_->setEnabled(false);
  kopf->addWidget(label3);
  kopf->addWidget(kontoNr_);
  kopf->addWidget(kontoname_, 1);
  kopf->addWidget(ok_);
  auto* kontenliste = Knopf(kontoZeile_, "Get_Kontenliste", T(TextPlanKontenliste));
  kopf->addWidget(kontenliste);
  connect(kontenliste, &QPushButton::clicked, this, [this] { KontenlisteKlick(); });
  haupt->addWidget(kontoZeile_);

  label2_ = new QLabel(this);
  label2_->setObjectName("Label2");
  label11_ = new QLabel(this);
  label11_->setObjectName("Label11");
  auto* kennung = new QHBoxLayout;
  kennung->addWidget(label2_, 1);
  kennung->addWidget(label11_);
  haupt->addLayout(kennung);

  auto* mitte = new QHBoxLayout;
  // The grid starts with no rows; Fuellen sets the count from the sheet.
  grid_ = Raster(this, "Grid1", 0, 5);
  grid_->setHorizontalHeaderLabels({Q(T(TextSpalteMonat)), Q(T(TextSpalteVorjahr)), Q(T(TextSpalteBudget)),
                                    Q(T(TextSpalteBishSchaetz)), Q(T(TextSpalteAktuell))});
  grid_->setMinimumSize(560, 420);
  mitte->addWidget(grid_, 1);

  auto* rechts = new QVBoxLayout;
  const char* modusNamen[] = {"VorjahrCtrl", "BudgetCtrl", "BishSchätzCtrl"};
  const TextId modusTexte[] = {TextVorjahrKnopf, TextBudgetKnopf, TextSchaetzungKnopf};
  // Button i starts mode i + 1, which is also the grid column Fuellen highlights: 1 for the
  // previous year, 2 for the budget, 3 for the so-far/estimate column.
  for (int i = 0; i < 3; ++i) {
    modusKnoepfe_[i] = Knopf(this, modusNamen[i], T(modusTexte[i]));
    connect(modusKnoepfe_[i], &QPushButton::clicked, this, [this, i] { ModusBeginnen(i + 1); });
    rechts->addWidget(modusKnoepfe_[i]);
  }
  auto* frame1 = new QGroupBox(Q(T(TextKontotyp)), this);
  frame1->setObjectName("Frame1");
  auto* arten = new QVBoxLayout(frame1);
  variabel_ = new QRadioButton(Q(T(TextVariabelOption)), frame1);
  variabel_->setObjectName("VariabelOption");
  fix_ = new QRadioButton(Q(T(TextFixOption)), frame1);
  fix_->setObjectName("FixOption");
  arten->addWidget(variabel_);
  arten->addWidget(fix_);
  // Plan type 0 is variable and 1 is fixed, matching how Ok picks the radio button from
  // konto.planArt. The sheet is redrawn because the fix warning and figures come from
  // modell_.Blatt().
  connect(variabel_, &QRadioButton::clicked, this, [this] {
    modell_.PlanArtSetzen(0);
    Fuellen();
  });
  connect(fix_, &QRadioButton::clicked, this, [this] {
    modell_.PlanArtSetzen(1);
    Fuellen();
  });
  rechts->addWidget(frame1);
  auto* frame2 = new QGroupBox(Q(T(TextMonatsdurchschnitte)), this);
  frame2->setObjectName("Frame2");
  // Five rows: four labels with a colon, then the combined average; column 1 is filled by Fuellen.
  schnitte_ = Raster(frame2, "Grid6", 5, 2);
  schnitte_->horizontalHeader()->hide();
  (new QVBoxLayout(frame2))->addWidget(schnitte_);
  const TextId schnittTexte[] = {TextPlanVorjahr, TextPlanBudget, TextPlanBisher, TextPlanSchaetzung};
  for (int i = 0; i < 4; ++i) Zelle(schnitte_, i, 0, T(schnittTexte[i]) + ":", false);
  Zelle(schnitte_, 4, 0, T(TextSchnittBishSchaetz), false);
  rechts->addWidget(frame2);
  auto* frame4 = new QGroupBox(this);
  frame4->setObjectName("Frame4");
  // Row 2 stays empty as a gap; row 3 holds the percentage.
  totale_ = Raster(frame4, "Grid7", 4, 2);
  totale_->horizontalHeader()->hide();
  (new QVBoxLayout(frame4))->addWidget(totale_);
  Zelle(totale_, 0, 0, T(TextTotalBisher), false);
  Zelle(totale_, 1, 0, T(TextTotalSchaetzung), false);
  Zelle(totale_, 3, 0, T(TextBisherProzent), false);
  rechts->addWidget(frame4);
  mitte->addLayout(rechts);
  haupt->addLayout(mitte);

  fixWarn_ = new QLabel(Q(T(TextFixWarnung)), this);
  fixWarn_->setObjectName("FixWarnLabel");
  fixWarn_->setWordWrap(true);
  fixWarn_->hide();
  haupt->addWidget(fixWarn_);

  eingabe_ = new QGroupBox(this);
  eingabe_->setObjectName("Frame3");
  auto* strip = new QHBoxLayout(eingabe_);
  auto* label1 = new QLabel(Q(T(TextMonatlBetrag)), eingabe_);
  label1->setObjectName("Label1");
  betrag_ = new QLineEdit(eingabe_);
  betrag_->setObjectName("MonatlBetrag");
  auto* label12 = new QLabel(Q(T(TextPlanVon)), eingabe_);
  label12->setObjectName("Label12");
  von_ = new QComboBox(eingabe_);
  von_->setObjectName("Combo1");
  auto* label13 = new QLabel(Q(T(TextPlanBis)), eingabe_);
  label13->setObjectName("Label13");
  bis_ = new QComboBox(eingabe_);
  bis_->setObjectName("Combo2");
  // Combo index m - 1 holds month m; Anwenden and MonatKlick depend on this mapping.
  for (int m = 1; m <= 12; ++m) {
    const auto name = MonatsName(m, programm_.Sprache());
    von_->addItem(Q(name ? name->first : std::string()));
    bis_->addItem(Q(name ? name->first : std::string()));
  }
  // No month is preselected, so InputOkPruefen keeps OK disabled until both ends are chosen.
  von_->setCurrentIndex(-1);
  bis_->setCurrentIndex(-1);
  inputOk_ = Knopf(eingabe_, "InputOK", "OK");
  auto* abbrechen = Knopf(eingabe_, "AbbrechenCtrl", T(TextPlanAbbrechen));
  auto* rechner = Knopf(eingabe_, "Rechner", T(TextPlanRechner));
  // Clicking the calculator does not take focus from the amount field.
  rechner->setFocusPolicy(Qt::NoFocus);
  for (QWidget* w :
       std::initializer_list<QWidget*>{label1, betrag_, label12, von_, label13, bis_, inputOk_, abbrechen, rechner})
    strip->addWidget(w);
  eingabe_->hide();
  haupt->addWidget(eingabe_);
  connect(betrag_, &QLineEdit::textChanged, this, [this] { InputOkPruefen(); });
  connect(von_, &QComboBox::currentIndexChanged, this, [this] { InputOkPruefen(); });
  connect(bis_, &QComboBox::currentIndexChanged, this, [this] { InputOkPruefen(); });
  connect(inputOk_, &QPushButton::clicked, this, [this] { Anwenden(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { ModusBeenden(); });
  // The form names itself as caller before F4 opens the calculator, so the result can come back to
  // the amount field registered below.
  connect(rechner, &QPushButton::clicked, this, [this] {
    programm_.Rechnerfelder().AufruferSetzen(fensternamen::PlanKtoForm);
    programm_.HilfeTasten(TasteF4, modell_.HilfeKontext());
  });
  // In input mode, a click on a month row fills the from or to box; see MonatKlick.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int zeile, int) { MonatKlick(zeile); });

  auto* unten = new QHBoxLayout;
  memo_ = Knopf(this, "MemoCtrl", T(TextPlanMemoKnopf));
  kontoblatt_ = Knopf(this, "KontoblattCtrl", T(TextPlanKontoblatt));
  drucken_ = Knopf(this, "Drucken", T(TextPlanDrucken));
  hilfe_ = Knopf(this, "Hilfe", T(TextHilfe));
  zurueck_ = Knopf(this, "Zurück", programm_.LadeText(20));
  for (QPushButton* k : {memo_, kontoblatt_}) unten->addWidget(k);
  unten->addStretch();
  for (QPushButton* k : {drucken_, hilfe_, zurueck_}) unten->addWidget(k);
  haupt->addLayout(unten);
  connect(memo_, &QPushButton::clicked, this, [this] { MemoKlick(); });
  connect(kontoblatt_, &QPushButton::clicked, this, [this] {
    modell_.KontoblattZeigen();
    Fuellen();
  });
  connect(drucken_, &QPushButton::clicked, this, [this] { modell_.Drucken(); });
  connect(hilfe_, &QPushButton::clicked, this, [this] { programm_.ZeigeHilfe(modell_.HilfeKontext()); });
  connect(zurueck_, &QPushButton::clicked, this, [this] { Schliessen(); });

  auto* frageStreifen = new QGroupBox(this);
  frageStreifen->setObjectName("frmBudnachZuk");
  auto* frageZeile = new QHBoxLayout(frageStreifen);
  auto* frageText = new QLabel(Q(T(TextSchaetzungUeberschreiben)), frageStreifen);
  frageText->setObjectName("lblBudnachZuk");
  frageText->setWordWrap(true);
  frageZeile->addWidget(frageText, 1);
  // Each answer button stores its answer in antwort_ and accepts, so the caller reads the choice
  // through Antwort() after exec returns.
  const struct {
    const char* name;
    TextId text;
    UebernahmeAntwort antwort;
  } antworten[] = {{"cmdYes", TextAntwortJa, UebernahmeAntwort::Ja},
                   {"cmdNo", TextAntwortNein, UebernahmeAntwort::Nein},
                   {"cmdAll", TextAntwortAlle, UebernahmeAntwort::Alle},
                   {"cmdCancel", TextAntwortAbbrechen, UebernahmeAntwort::Abbrechen}};
  for (const auto& a : antworten) {
    auto* knopf = Knopf(frageStreifen, a.name, T(a.text));
    const UebernahmeAntwort antwort = a.antwort;
    connect(knopf, &QPushButton::clicked, this, [this, antwort] {
      antwort_ = antwort;
      accept();
    });
    frageZeile->addWidget(knopf);
  }
  haupt->addWidget(frageStreifen);
  // Question mode shows only the sheet, side tables and answer strip.
  frageStreifen->setVisible(frage);
  kontoZeile_->setVisible(!frage);
  for (QPushButton* k : {drucken_, zurueck_, memo_, kontoblatt_, hilfe_}) k->setVisible(!frage);
  for (QPushButton* k : modusKnoepfe_) k->setVisible(!frage);

  // textEdited fires only on user edits, not on setText in KontoZeigen. Typing therefore drops the
  // shown name and disables the controls until Ok confirms a number.
  connect(kontoNr_, &QLineEdit::textEdited, this, [this](const QString& text) {
    kontoname_->clear();
    ok_->setEnabled(!text.isEmpty());
    Freigeben(false);
  });
  connect(kontoNr_, &QLineEdit::returnPressed, this, [this] { Ok(); });
  connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
  // Controls start disabled because no account is shown yet.
  Freigeben(false);
  // Every child gets the filter, so eventFilter sees focus and key events of all widgets created
  // above, including in question mode.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Question mode skips the calculator link, the last-month query and the account passed in from
  // an overview.
  if (frage) return;
  // Gives the calculator read, write and focus access to the amount field.
  RechnerFeldEintragen(
      programm_, this,
      {[this] { return betrag_->text().toStdString(); }, [this](const std::string& wert) { betrag_->setText(Q(wert)); },
       [this] { betrag_->setFocus(); }, false});
  // Until the last complete month has been asked once for this accounting, its window is shown
  // first.
  if (!b_.letzterMonatErfragt) programm_.FensterZeigen({fensternamen::LetztenMonatAbfragen, true});
  // From an overview: its account at once.
  const std::string& anrufer = programm_.ausgabe.planungsAnrufer;
  if (anrufer == fensternamen::MonUeberForm || anrufer == fensternamen::JahrUeberForm)
    KontoZeigen(programm_.ansicht.kontoNrText);
}

// setText does not trigger textEdited, so the number goes straight to Ok.
void PlanKtoForm::KontoZeigen(const std::string& kontoNr) {
  kontoNr_->setText(Q(kontoNr));
  Ok();
}

void PlanKtoForm::Ok() {
  // The model reports success as 0; any other result clears the sheet and returns focus to the
  // number field.
  angezeigt_ = modell_.KontoZeigen(kontoNr_->text().toStdString()) == 0;
  Freigeben(angezeigt_);
  if (!angezeigt_) {
    Leeren();
    kontoNr_->setFocus();
    return;
  }
  // KontoIndex is valid here because KontoZeigen just succeeded.
  const KontoZeile& konto = b_.konten[modell_.KontoIndex()];
  QString name = Q(konto.kontoBezeichnung);
  name.replace("&", "&&");
  kontoname_->setText(name);
  label2_->setText(Q(std::to_string(konto.kontoNr) + "  ") + name);
  label11_->setText(konto.hatPlanMemo ? Q(T(TextPlanMemoMarke)) : QString());
  (konto.planArt == 1 ? fix_ : variabel_)->setChecked(true);
  Fuellen();
}

// Every cell is rebuilt from a fresh sheet, so any model change shows after one call.
void PlanKtoForm::Fuellen() {
  const PlanBlatt blatt = modell_.Blatt();
  const int darstellung = b_.betragsDarstellung;
  const Zahlformat zahl = programm_.ZahlFormat();
  // ganz formats the raw value without decimals; zwei shows two decimals and follows the
  // accounting's amount display setting.
  const auto ganz = [&](Geldbetrag g) { return ZahlFormatieren(g.Roh(), "##,###,##0", zahl); };
  const auto zwei = [&](Geldbetrag g) { return BetragZeigen(g, "##,###,##0.00", darstellung, zahl); };
  // Two rows follow the months: the rule and the total. For example, 12 months give 14 rows, with
  // the rule in row 12 and "Total" in row 13.
  grid_->setRowCount(static_cast<int>(blatt.monate.size()) + 2);
  int z = 0;
  for (const PlanMonat& m : blatt.monate) {
    const auto name = MonatsName(m.monat, programm_.Sprache());
    Zelle(grid_, z, 0, name ? name->first : std::string(), false);
    Zelle(grid_, z, 1, ganz(m.vorjahr));
    Zelle(grid_, z, 2, ganz(m.budget));
    Zelle(grid_, z, 3, zwei(m.bishSchaetz));
    // Complete months stand out while estimates are entered: they take none.
    if (m.bisher && modell_.Eingabemodus() == 3) grid_->item(z, 3)->setBackground(Qt::lightGray);
    Zelle(grid_, z, 4, m.aktuell ? zwei(*m.aktuell) : std::string());
    ++z;
  }
  // The rule runs under the first four columns; the current column gets an empty cell.
  for (int s = 0; s < 4; ++s) Zelle(grid_, z, s, "______________", s == 0 ? false : true);
  Zelle(grid_, z, 4, "");
  ++z;
  Zelle(grid_, z, 0, "Total", false);
  Zelle(grid_, z, 1, ganz(blatt.summen.vorjahr));
  Zelle(grid_, z, 2, ganz(blatt.summen.budget));
  Zelle(grid_, z, 3, zwei(blatt.summen.bishSchaetz));
  Zelle(grid_, z, 4, "");
  // The order matches the label rows set up in schnitte_ in the constructor.
  const Geldbetrag schnitte[] = {blatt.schnittVorjahr, blatt.schnittBudget, blatt.schnittBisher,
                                 blatt.schnittSchaetzung, blatt.schnittBishSchaetz};
  for (int i = 0; i < 5; ++i) Zelle(schnitte_, i, 1, ganz(schnitte[i]));
  Zelle(totale_, 0, 1, ganz(blatt.summen.bisher));
  // The estimate total is the combined so-far-plus-estimate sum minus the so-far sum.
  Zelle(totale_, 1, 1, ganz(blatt.summen.bishSchaetz - blatt.summen.bisher));
  // The percentage cell stays empty when the sheet has no value.
  Zelle(totale_, 3, 1, blatt.prozent ? std::to_string(*blatt.prozent) : std::string());
  SpaltenEinpassen(grid_, {600, 1070, 1070, 1425, 1300});
  SpaltenEinpassen(schnitte_, {2000, 1200});
  SpaltenEinpassen(totale_, {2100, 1100});
  fixWarn_->setVisible(blatt.fixWarnung);
  // The column being entered, in the colour of the input strip.
  if (const int s = modell_.Eingabemodus(); s >= 1 && s <= 3)
    for (int zeile = 0; zeile < grid_->rowCount(); ++zeile) {
      auto* zelle = grid_->item(zeile, s);
      // Cells greyed above for complete months keep their grey, detected by comparing the brush.
      if (!zelle || (s == 3 && zelle->background() == QBrush(Qt::lightGray))) continue;
      // The highlighted column gets a dark red background with text in the window colour.
      zelle->setBackground(QColor(0x80, 0x40, 0x40));
      zelle->setForeground(palette().color(QPalette::Window));
    }
}

// Only the value column of the side tables is cleared; their labels in column 0 remain.
void PlanKtoForm::Leeren() {
  label2_->clear();
  label11_->clear();
  grid_->setRowCount(0);
  for (int z = 0; z < schnitte_->rowCount(); ++z) schnitte_->setItem(z, 1, nullptr);
  for (int z = 0; z < totale_->rowCount(); ++z) totale_->setItem(z, 1, nullptr);
}

void PlanKtoForm::Freigeben(bool an) {
  for (QPushButton* k : modusKnoepfe_) k->setEnabled(an);
  variabel_->setEnabled(an);
  fix_->setEnabled(an);
  drucken_->setEnabled(an);
  memo_->setEnabled(an);
  kontoblatt_->setEnabled(an);
  // The fix warning is hidden whenever the controls are disabled, and Fuellen shows it again when
  // the sheet asks for it.
  if (!an) fixWarn_->hide();
}

// The disabled back button marks input mode for reject. The account row is locked so the account
// cannot change while entering values.
void PlanKtoForm::ModusBeginnen(int modus) {
  modell_.EingabeBeginnen(modus);
  Freigeben(false);
  kontoZeile_->setEnabled(false);
  zurueck_->setEnabled(false);
  Fuellen();
  eingabe_->show();
  InputOkPruefen();
  betrag_->setFocus();
}

void PlanKtoForm::ModusBeenden() {
  modell_.EingabeBeenden();
  // Clearing letztesFeld_ stops grid clicks from filling a box until an input field takes focus
  // again.
  letztesFeld_ = nullptr;
  eingabe_->hide();
  inputOk_->setEnabled(false);
  kontoZeile_->setEnabled(true);
  zurueck_->setEnabled(true);
  // Controls come back only if an account is still shown.
  Freigeben(angezeigt_);
  Fuellen();
}

void PlanKtoForm::InputOkPruefen() {
  inputOk_->setEnabled(!betrag_->text().isEmpty() && von_->currentIndex() >= 0 && bis_->currentIndex() >= 0);
}

// The model gets the current mode, the raw amount text and 1-based months; for example, combo
// index 2 becomes month 3.
void PlanKtoForm::Anwenden() {
  const PlanFehler fehler = modell_.Eingeben(modell_.Eingabemodus(), betrag_->text().toStdString(),
                                             von_->currentIndex() + 1, bis_->currentIndex() + 1);
  if (fehler) {
    (fehler.feld == 1 ? static_cast<QWidget*>(betrag_) : fehler.feld == 2 ? von_ : bis_)->setFocus();
    return;
  }
  Fuellen();
  betrag_->clear();
  betrag_->setFocus();
}

void PlanKtoForm::MonatKlick(int zeile) {
  // Rows map to months through m.monat, not the row number, because a sheet need not start in
  // month 1. For example, if row 0 is month 7, combo index 6 is set.
  const std::vector<PlanMonat> monate = modell_.Blatt().monate;
  // Clicks outside input mode, and clicks on the rule and total rows, are ignored.
  if (modell_.Eingabemodus() == 0 || zeile < 0 || zeile >= static_cast<int>(monate.size())) return;
  const int monat = monate[static_cast<std::size_t>(zeile)].monat;
  // After the to box, a click completes the range and applies at once. After the amount or from
  // box, a click sets the start and moves on to the to box.
  if (letztesFeld_ == bis_) {
    bis_->setCurrentIndex(monat - 1);
    Anwenden();
  } else if (letztesFeld_ == von_ || letztesFeld_ == betrag_) {
    von_->setCurrentIndex(monat - 1);
    bis_->setFocus();
  }
}

void PlanKtoForm::KontenlisteKlick() {
  angezeigt_ = false;
  Freigeben(false);
  Leeren();
  // An empty number means nothing was picked, and the form stays cleared.
  const std::string nr = modell_.KontoAusListe();
  if (!nr.empty()) KontoZeigen(nr);
}

void PlanKtoForm::MemoKlick() {
  MemoAufruf aufruf;
  aufruf.aufrufer = MemoVonPlanKtoForm;
  aufruf.kontoIndex = modell_.KontoIndex();
  // The memo form reports whether a plan memo exists, and the marker label follows it.
  aufruf.planMemoGeaendert = [this](bool vorhanden) {
    label11_->setText(vorhanden ? Q(T(TextPlanMemoMarke)) : QString());
  };
  MemoFormZeigen(programm_, b_, std::move(aufruf), this);
}

void PlanKtoForm::Schliessen() {
  // Structure changes are written when the dialog closes by the back button or by Escape outside
  // input mode.
  if (b_.strukturGeaendert) b_.StrukturSchreiben(programm_);
  accept();
}

// Escape and window closing land here. Question mode rejects without an answer, input mode (back
// button disabled) ends only the mode, and otherwise the dialog closes as with the back button.
void PlanKtoForm::reject() {
  if (frage_) {
    QDialog::reject();
  } else if (!zurueck_->isEnabled()) {
    ModusBeenden();
  } else {
    Schliessen();
  }
}

bool PlanKtoForm::eventFilter(QObject* objekt, QEvent* ereignis) {
  const bool eingabeFeld = objekt == betrag_ || objekt == von_ || objekt == bis_;
  const bool enterFeld = eingabeFeld || objekt == inputOk_;
  // Focus on the amount, from or to field is remembered for MonatKlick.
  if (ereignis->type() == QEvent::FocusIn && eingabeFeld) letztesFeld_ = static_cast<QWidget*>(objekt);
  if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::ShortcutOverride)
    return QDialog::eventFilter(objekt, ereignis);
  const int taste = static_cast<QKeyEvent*>(ereignis)->key();
  const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
  // Only F1, F4, and Return or Enter on the input strip are handled; every other key keeps its
  // normal path.
  if (taste != Qt::Key_F1 && taste != Qt::Key_F4 && !(enter && enterFeld))
    return QDialog::eventFilter(objekt, ereignis);
  // The main window's shortcuts must not take these keys.
  if (ereignis->type() == QEvent::ShortcutOverride) {
    ereignis->accept();
    // Accepting the override and returning false lets the same key then arrive as a KeyPress,
    // which the code below handles.
    return false;
  }
  if (taste == Qt::Key_F1) {
    // Help depends on the focused widget: the input help for the strip fields, plan-type help for
    // the radio buttons, and the general form help otherwise.
    programm_.HilfeTasten(TasteF1, eingabeFeld                             ? modell_.EingabeHilfeKontext()
                                   : objekt == variabel_ || objekt == fix_ ? HilfeKontextPlanArt
                                                                           : modell_.HilfeKontext());
    return true;
  }
  // F4 counts as handled only when HilfeTasten returns 0; otherwise the key goes on.
  if (taste == Qt::Key_F4) return programm_.HilfeTasten(TasteF4, modell_.HilfeKontext()) == 0;
  // Enter walks the strip: amount, from, to, then OK when it may apply.
  if (objekt == inputOk_) inputOk_->click();
  if (objekt == betrag_) von_->setFocus();
  if (objekt == von_) bis_->setFocus();
  // From the to field, focus moves to OK if the entry is complete, else back to the amount.
  if (objekt == bis_) (inputOk_->isEnabled() ? static_cast<QWidget*>(inputOk_) : betrag_)->setFocus();
  return true;
}

// OK is the default button, so Return confirms the chosen month.
LAMonInputForm::LAMonInputForm(Programm& programm, Buchhaltung& b, QWidget* eltern) : QDialog(eltern) {
  setObjectName("LAMonInputForm");
  setWindowTitle(Q(programm.LadeText(TextLetzterMonatTitel)));
  auto* haupt = new QVBoxLayout(this);
  auto* label1 = new QLabel(Q(programm.LadeText(TextLetzterMonatFrage)), this);
  label1->setObjectName("Label1");
  auto* liste = new QComboBox(this);
  liste->setObjectName("Combo1");
  // Only the months of the period: a later month would make every month complete.
  const std::vector<int> monate = LetzterMonatAuswahl(PlanPeriode(b.PeriodeHolen()));
  for (const int m : monate) {
    const auto name = MonatsName(m, programm.Sprache());
    liste->addItem(Q(name ? name->second : std::string()), m);
  }
  const int jetzt = PlanPeriode(b.PeriodeHolen()).letzterVollerMonat;
  // findData gives -1 when the current last full month is not in the list; max then selects the
  // first entry.
  liste->setCurrentIndex(std::max(0, liste->findData(jetzt)));
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  ok->setDefault(true);
  haupt->addWidget(label1);
  haupt->addWidget(liste);
  haupt->addWidget(ok);
  // The chosen month is stored, the question is marked as asked so PlanKtoForm does not show it
  // again, and the structure is written if changed.
  connect(ok, &QPushButton::clicked, this, [this, &programm, &b, liste] {
    LetztenMonatSetzen(b, liste->currentData().toInt());
    b.letzterMonatErfragt = true;
    if (b.strukturGeaendert) b.StrukturSchreiben(programm);
    accept();
  });
}

namespace {

// The menu's transfer of budgets: runs when the window system would show
// it, asking through PlanKtoForm in question mode.
class BudgetuebernahmeLauf : public QDialog {
 public:
  BudgetuebernahmeLauf(Programm& programm, Buchhaltung& b, QWidget* eltern)
      : QDialog(eltern), programm_(programm), b_(b) {
    setObjectName(fensternamen::Budgetuebernahme);
  }
  // exec never shows this dialog; it runs the transfer and always reports Accepted.
  int exec() override {
    // For each account the transfer asks about, a question-mode PlanKtoForm shows that account's
    // sheet. The button pressed is returned to Budgetuebernahme.
    Budgetuebernahme(programm_, b_, [this](int kontoIndex) {
      PlanKtoForm frage(programm_, b_, parentWidget(), true);
      frage.KontoZeigen(std::to_string(b_.konten[kontoIndex].kontoNr));
      frage.exec();
      return frage.Antwort();
    });
    return QDialog::Accepted;
  }

 private:
  Programm& programm_;
  Buchhaltung& b_;
};

}  // namespace

// Registers factories for the three window names; each creates a new dialog bound to the same
// programm and accounting.
void PlanKtoFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::PlanKtoForm, [&programm, &buchhaltung](QWidget* eltern) {
    return new PlanKtoForm(programm, buchhaltung, eltern);
  });
  wirt.FensterEintragen(fensternamen::LetztenMonatAbfragen, [&programm, &buchhaltung](QWidget* eltern) {
    return new LAMonInputForm(programm, buchhaltung, eltern);
  });
  wirt.FensterEintragen(fensternamen::Budgetuebernahme, [&programm, &buchhaltung](QWidget* eltern) {
    return new BudgetuebernahmeLauf(programm, buchhaltung, eltern);
  });
}

}  // namespace kalvio
