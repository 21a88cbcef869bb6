// The journal window JournalForm: the three orders, the range fields, the
// buttons and the grid of the list, modal over the main window. Its logic
// is JournalModell.
#pragma once

#include <QDialog>

#include "views/JournalModell.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalvio {

class FensterWirt;
class RasterAnsicht;

class JournalForm : public QDialog {
  Q_OBJECT

 public:
  JournalForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);
  // The grid lets go of the model's rows before they go.
  ~JournalForm() override;

  const JournalModell& Modell() const { return modell_; }

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // Shows the model's state: caption, options, fields, buttons, grid, focus.
  void Anwenden();
  // Runs a model event and shows the state afterwards.
  template <class F>
  void Ausfuehren(F&& f) {
    f();
    Anwenden();
  }
  JournalSteuerung SteuerungVon(const QWidget* w) const;
  QWidget* WidgetVon(JournalSteuerung steuerung) const;

  JournalModell modell_;
  QRadioButton *nachNr_ = nullptr, *nachDatNr_ = nullptr, *nachKtoDatNr_ = nullptr;
  QLabel *vonNummerLabel_ = nullptr, *bisNummerLabel_ = nullptr, *vonDatumLabel_ = nullptr, *bisDatumLabel_ = nullptr,
         *vonKontoLabel_ = nullptr, *bisKontoLabel_ = nullptr;
  QLineEdit *vonNummer_ = nullptr, *bisNummer_ = nullptr, *vonDatum_ = nullptr, *bisDatum_ = nullptr,
            *vonKonto_ = nullptr, *bisKonto_ = nullptr;
  QPushButton *kontenliste_ = nullptr, *ok_ = nullptr, *aendern_ = nullptr, *loeschen_ = nullptr, *drucken_ = nullptr;
  QCheckBox* accountFormatBox_ = nullptr;
  RasterAnsicht* grid_ = nullptr;
  JournalSteuerung angewandterFokus_ = JournalSteuerung::Keins;
};

// Registers the window as "JournalForm" for the session's open accounting
// (toolbar button 4 and the journal menu entries).
void JournalFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
