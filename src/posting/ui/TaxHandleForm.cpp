/*
 * Asks a modal question with two answers, change or delete the tax posting, and stores the pressed
 * button's choice in wahl_ before accepting. TaxHandleFormFragen builds the dialog, runs it and
 * returns Wahl(); closing it by the frame button leaves wahl_ at its initial value.
 */
#include "posting/ui/TaxHandleForm.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Texte.h"
#include "frame/ui/QtText.h"
#include "posting/Textnummern.h"

namespace kalvio {

TaxHandleForm::TaxHandleForm(const Texte& texte, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("TaxHandleForm");
  setModal(true);
  const QString frage = Q(texte(TextSteuerbuchungAnpassen));
  setWindowTitle(frage);
  // The question also stands in the window: a title bar may cut it short.
  auto* label = new QLabel(frage, this);
  label->setObjectName("Label1");
  auto* anpassen = new QPushButton(Q(texte(TextBuchungAendern)), this);
  anpassen->setObjectName("AnpassenButton");
  auto* loeschen = new QPushButton(Q(texte(TextBuchungLoeschen)), this);
  loeschen->setObjectName("LoeschenButton");
  connect(anpassen, &QPushButton::clicked, this, [this] {
    wahl_ = SteuerbuchungWahl::Aendern;
    accept();
  });
  connect(loeschen, &QPushButton::clicked, this, [this] {
    wahl_ = SteuerbuchungWahl::Loeschen;
    accept();
  });
  // As the default button, Anpassen is what Enter chooses.
  anpassen->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(anpassen);
  knoepfe->addWidget(loeschen);
  knoepfe->addStretch();
  layout->addLayout(knoepfe);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The width is the question's width plus 80 pixels, so the label and its margins fit in the
  // fixed-size window.
  setMinimumWidth(QFontMetrics(font()).horizontalAdvance(frage) + 80);
}

SteuerbuchungWahl TaxHandleFormFragen(const Texte& texte, QWidget* eltern) {
  TaxHandleForm fenster(texte, eltern);
  fenster.exec();
  return fenster.Wahl();
}

}  // namespace kalvio
