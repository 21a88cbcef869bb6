/*
 * Builds the modal linking dialog over a VerknuepfModell: a list of linked accounts with add and
 * remove buttons under it, beside a list of candidates. Every click goes to the model first. After
 * an add or a remove the dialog refills the linked list from the model, and Anwenden then sets the
 * buttons' enabled state from the model. Return and Enter are swallowed, so only the buttons and
 * Esc act.
 */
#include "posting/ui/VerknuepfForm.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/Fensternamen.h"
#include "frame/ui/FensterWirt.h"
#include "frame/ui/HilfeTastenFilter.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Twips.h"

namespace kalvio {
namespace {

// List heights in twips; the constructor scales them by the screen factor before turning them into
// pixels.
constexpr int KandidatenTwips = 5880;
constexpr int VerknuepfteTwips = 1590;

QPushButton* Knopf(const std::string& text, const char* name, QWidget* eltern) {
  auto* knopf = new QPushButton(Q(text), eltern);
  knopf->setObjectName(QString::fromUtf8(name));
  knopf->setAutoDefault(false);  // Enter does nothing here
  return knopf;
}

// Replaces all items; a selection outside 0 to count-1, such as -1, makes no row current.
void Fuellen(QListWidget* liste, const std::vector<std::string>& eintraege, int wahl) {
  liste->clear();
  for (const std::string& eintrag : eintraege) liste->addItem(Q(eintrag));
  if (wahl >= 0 && wahl < liste->count()) liste->setCurrentRow(wahl);
}

}  // namespace

VerknuepfForm::VerknuepfForm(Programm& programm, Buchhaltung& buchhaltung, int vorlage, QWidget* eltern)
    : QDialog(eltern), modell_(programm, buchhaltung, vorlage) {
  setObjectName(QString::fromUtf8("VerknüpfForm"));
  setModal(true);
  setWindowTitle(Q(modell_.caption));

  auto* label = new QLabel(Q(modell_.frage), this);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  // Items line up number under number in a fixed-width font.
  const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const float faktor = programm.Fakten().bildschirmFaktor;
  const auto liste = [&](const char* name, int twips) {
    auto* l = new QListWidget(this);
    l->setObjectName(name);
    l->setFont(fest);
    // The height is fixed: twips times bildschirmFaktor, e.g. 1590 × 1.0 stays 1590 twips, then
    // converted by PixelHoehe for this widget.
    l->setFixedHeight(PixelHoehe(this, int(twips * faktor)));
    // At least as wide as 40 'x' characters in the fixed font.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(40, QChar('x'))));
    return l;
  };
  verknuepfte_ = liste("List2", VerknuepfteTwips);
  kandidaten_ = liste("List1", KandidatenTwips);
  hinzufuegen_ = Knopf(modell_.hinzufuegenText, "Hinzufügen", this);
  entfernen_ = Knopf(modell_.entfernenText, "Entfernen", this);
  auto* zurueck = Knopf(modell_.zurueckText, "Zurück", this);
  auto* hilfe = Knopf(modell_.hilfeText, "Hilfe", this);

  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(hinzufuegen_);
  knoepfe->addWidget(entfernen_);
  knoepfe->addStretch();
  knoepfe->addWidget(zurueck);
  knoepfe->addWidget(hilfe);
  auto* layout = new QGridLayout(this);
  // The label spans both columns; the linked list is top left with the buttons under it; the
  // candidates fill the right column over rows 1 and 2.
  layout->addWidget(label, 0, 0, 1, 2);
  layout->addWidget(verknuepfte_, 1, 0, Qt::AlignTop);
  layout->addLayout(knoepfe, 2, 0);
  layout->addWidget(kandidaten_, 1, 1, 2, 1);

  // A click only tells the model the row; neither list is refilled, only the buttons' state is
  // updated.
  connect(kandidaten_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    modell_.KandidatKlick(kandidaten_->row(item));
    Anwenden();
  });
  connect(verknuepfte_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    modell_.VerknuepftKlick(verknuepfte_->row(item));
    Anwenden();
  });
  // After adding, the linked list is rebuilt from the model and the model's chosen row is made
  // current again.
  connect(hinzufuegen_, &QPushButton::clicked, this, [this] {
    modell_.Hinzufuegen();
    Fuellen(verknuepfte_, modell_.Verknuepfte(), modell_.VerknuepftWahl());
    Anwenden();
  });
  connect(entfernen_, &QPushButton::clicked, this, [this] {
    modell_.Entfernen();
    Fuellen(verknuepfte_, modell_.Verknuepfte(), modell_.VerknuepftWahl());
    Anwenden();
  });
  // Zurück rejects the dialog, as Esc does.
  connect(zurueck, &QPushButton::clicked, this, &VerknuepfForm::reject);
  connect(hilfe, &QPushButton::clicked, this, [this] { modell_.Hilfe(); });
  HilfeTastenFilter::Installieren(this, programm, HilfeKontextVerknuepfen);

  // At the start no row is current in either list.
  Fuellen(kandidaten_, modell_.Kandidaten(), -1);
  Fuellen(verknuepfte_, modell_.Verknuepfte(), -1);
  Anwenden();
  adjustSize();
}

void VerknuepfForm::Anwenden() {
  hinzufuegen_->setEnabled(modell_.HinzufuegenAktiv());
  entfernen_->setEnabled(modell_.EntfernenAktiv());
}

void VerknuepfForm::keyPressEvent(QKeyEvent* ereignis) {
  // Esc closes (Zurück); Enter does nothing.
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) return;
  // Every other key, Esc included, gets the QDialog handling, which rejects on Esc.
  QDialog::keyPressEvent(ereignis);
}

void VerknuepfFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung) {
  wirt.FensterEintragen(fensternamen::VerknuepfForm, [&programm, &buchhaltung](QWidget* eltern) {
    // The template row is read from vorlagenZeile each time the window is created, not at
    // registration.
    return new VerknuepfForm(programm, buchhaltung, programm.ausgabe.vorlagenZeile, eltern);
  });
}

}  // namespace kalvio
