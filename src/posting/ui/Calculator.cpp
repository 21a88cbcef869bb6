/*
 * Builds the modal calculator dialog around a RechnerModell and registers it with the window host.
 * Each keypad, operator and side button calls one model method and then Anwenden, which copies the
 * model's display into the readout and accepts the dialog once the model reports it closed. Typed
 * printable characters reach the model only while a keypad key or Runden holds the focus.
 * RechnerZielBestimmen picks which registered window's field the calculator serves when it opens,
 * and RechnerFeldEintragen keeps that registry in step with each window's lifetime.
 */
#include "posting/ui/Calculator.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/QtText.h"

namespace kalvio {
namespace {

QPushButton* Knopf(const QString& text, const QString& name, QWidget* eltern) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setObjectName(name);
  // Without auto-default, a focused button does not become the dialog's default, so Enter does not
  // click whichever key last took the focus.
  knopf->setAutoDefault(false);
  return knopf;
}

// The keys that TasteZuordnen serves: the keypad and Runden.
bool TastenKnopf(const QWidget* fokus) {
  // With no focus widget, typed keys are not routed to the model.
  if (!fokus) return false;
  const QString name = fokus->objectName();
  // Prefixes cover Number_0 to Number_9 and Operator_0 to Operator_4, and "Cancel" also matches
  // "CancelEntry", so every keypad key counts.
  for (const char* anfang : {"Number_", "Operator_", "DecimalKey", "Percent", "Cancel", "Runden"})
    if (name.startsWith(QLatin1String(anfang))) return true;
  return false;
}

}  // namespace

Calculator::Calculator(Programm& programm, std::string ziel, int darstellung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modell_(programm, std::move(ziel), darstellung) {
  setObjectName("Calculator");
  setModal(true);
  // The model is loaded first because the caption and every button label below are read from it.
  modell_.Laden();
  setWindowTitle(Q(modell_.caption));

  auto* label1 = new QLabel(Q(modell_.resultatText), this);
  label1->setObjectName("Label1");
  readout_ = new QLabel(this);
  readout_->setObjectName("Readout");
  readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  readout_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // With the fixed-size layout, this keeps the display at least 22 digit widths wide.
  readout_->setMinimumWidth(readout_->fontMetrics().horizontalAdvance(QString(22, QChar('0'))));
  readout_->setStyleSheet("background: white; padding: 2px");

  auto* tasten = new QGridLayout;
  // Row per digit: 7 to 9 in row 0, 4 to 6 in row 1, 1 to 3 in row 2, and 0 in row 3. The column
  // is (ziffer-1)%3, so 5 gives 4%3=1 (middle) and 7 gives 0; 0 itself sits in column 0.
  const int zeileVon[10] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
  for (int ziffer = 0; ziffer <= 9; ++ziffer) {
    auto* knopf = Knopf(QString::number(ziffer), QString("Number_%1").arg(ziffer), this);
    tasten->addWidget(knopf, zeileVon[ziffer], ziffer == 0 ? 0 : (ziffer - 1) % 3);
    connect(knopf, &QPushButton::clicked, this, [this, ziffer] {
      modell_.Ziffer(ziffer);
      Anwenden();
    });
  }
  const char operatoren[] = {'/', '+', '*', '-', '='};
  // All operators sit in column 3: '/' in row 0, '*' in row 1, '-' in row 2, '+' in row 3 and '='
  // in row 4. Object names use the array index, so Operator_4 is '='.
  const int opZeile[] = {0, 3, 1, 2, 4};
  for (int i = 0; i < 5; ++i) {
    auto* knopf = Knopf(QString(QChar(operatoren[i])), QString("Operator_%1").arg(i), this);
    tasten->addWidget(knopf, opZeile[i], 3);
    const char op = operatoren[i];
    connect(knopf, &QPushButton::clicked, this, [this, op] {
      modell_.Operator(op);
      Anwenden();
    });
  }
  auto* dezimal = Knopf(".", "DecimalKey", this);
  auto* prozent = Knopf("%", "Percent", this);
  auto* cancel = Knopf("C", "Cancel", this);
  auto* cancelEntry = Knopf("E", "CancelEntry", this);
  tasten->addWidget(dezimal, 3, 1);
  tasten->addWidget(prozent, 3, 2);
  tasten->addWidget(cancel, 4, 0);
  tasten->addWidget(cancelEntry, 4, 1);
  // Member-function pointers let the four remaining keys share one connect loop.
  const std::pair<QPushButton*, void (RechnerModell::*)()> einfache[] = {{dezimal, &RechnerModell::DecimalKey},
                                                                         {prozent, &RechnerModell::Percent},
                                                                         {cancel, &RechnerModell::Cancel},
                                                                         {cancelEntry, &RechnerModell::CancelEntry}};
  for (const auto& [knopf, aktion] : einfache) {
    connect(knopf, &QPushButton::clicked, this, [this, aktion] {
      (modell_.*aktion)();
      Anwenden();
    });
  }

  auto* takeOver = Knopf(Q(modell_.takeOverText), "TakeOver", this);
  auto* runden = Knopf(Q(modell_.rundenText), "Runden", this);
  auto* negTakeOver = Knopf(Q(modell_.negTakeOverText), "NegTakeOver", this);
  auto* quit = Knopf(Q(modell_.quitText), "Quit", this);
  auto* hilfe = Knopf(Q(modell_.hilfeText), "Hilfe", this);
  // Both take-over buttons depend on the same model check and differ only in the flag passed to
  // TakeOver.
  takeOver->setEnabled(modell_.UebernahmeAktiv());
  negTakeOver->setEnabled(modell_.UebernahmeAktiv());
  connect(takeOver, &QPushButton::clicked, this, [this] {
    modell_.TakeOver(false);
    Anwenden();
  });
  connect(negTakeOver, &QPushButton::clicked, this, [this] {
    modell_.TakeOver(true);
    Anwenden();
  });
  connect(runden, &QPushButton::clicked, this, [this] {
    modell_.Runden();
    Anwenden();
  });
  // Quit goes through reject so that the model's Quit runs.
  connect(quit, &QPushButton::clicked, this, &Calculator::reject);
  // Help does not change the display, so Anwenden is not called.
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.Hilfe(); });

  auto* seite = new QVBoxLayout;
  for (QPushButton* knopf : {takeOver, runden, negTakeOver, quit, hilfe}) seite->addWidget(knopf);
  seite->addStretch();
  auto* anzeige = new QHBoxLayout;
  anzeige->addWidget(label1);
  anzeige->addWidget(readout_, 1);
  auto* mitte = new QHBoxLayout;
  mitte->addLayout(tasten);
  mitte->addSpacing(8);
  mitte->addLayout(seite);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(anzeige);
  layout->addLayout(mitte);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Anwenden();
  // The focus starts on '=', a keypad key, so typed characters reach the model at once.
  findChild<QPushButton*>("Operator_4")->setFocus();
}

void Calculator::Anwenden() {
  readout_->setText(Q(modell_.Anzeige()));
  // Any action can end the session in the model, for example a take-over; the dialog then closes
  // as accepted.
  if (modell_.Geschlossen()) accept();
}

void Calculator::reject() {
  // Quit, Esc and the frame's close button.
  modell_.Quit();
  QDialog::reject();
}

void Calculator::keyPressEvent(QKeyEvent* ereignis) {
  switch (ereignis->key()) {
    case Qt::Key_F1: modell_.Hilfe(); return;
    case Qt::Key_F4: return;  // the calculator is open already
    default: break;
  }
  const QString text = ereignis->text();
  // Only one printable ASCII character from 33 to 126 qualifies, so toLatin1 is exact. Space,
  // Enter, Esc and arrow keys fall through to QDialog, where Esc ends in reject and Quit.
  if (text.size() == 1 && text[0].unicode() > 32 && text[0].unicode() < 127 && TastenKnopf(focusWidget())) {
    modell_.Taste(text[0].toLatin1());
    Anwenden();
    return;
  }
  QDialog::keyPressEvent(ereignis);
}

std::string RechnerZielBestimmen(Programm& programm) {
  RechnerZiele& ziele = programm.Rechnerfelder();
  // An explicitly named caller wins; the main menu as caller yields an empty target.
  if (std::string genannt = ziele.AufruferNehmen(); !genannt.empty())
    return genannt == AufruferMainMenu ? std::string{} : genannt;
  QWidget* fenster = QApplication::focusWidget();
  if (!fenster) fenster = QApplication::activeWindow();
  // Walks up from the focus widget through its parents. For example, a line edit inside a
  // registered window finds that window by its object name.
  for (; fenster; fenster = fenster->parentWidget()) {
    const std::string name = fenster->objectName().toStdString();
    if (!name.empty() && ziele.Suchen(name)) return name;
  }
  return {};
}

void RechnerFeldEintragen(Programm& programm, QWidget* fenster, RechnerZiel ziel) {
  const std::string name = fenster->objectName().toStdString();
  programm.Rechnerfelder().Eintragen(name, std::move(ziel));
  // The name is copied into the lambda, so the entry is removed under the same name it was added
  // with.
  QObject::connect(fenster, &QObject::destroyed, [&programm, name] { programm.Rechnerfelder().Austragen(name); });
}

void CalculatorEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::Calculator, [&programm, &buchhaltung](QWidget* eltern) {
    // With no accounting open (empty path), display mode 0 is used.
    const int darstellung = !buchhaltung.buchhaltungsPfad.empty() ? buchhaltung.betragsDarstellung : 0;
    // The target is determined anew each time the host creates the window.
    return new Calculator(programm, RechnerZielBestimmen(programm), darstellung, eltern);
  });
}

}  // namespace kalvio
