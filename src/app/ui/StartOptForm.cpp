/*
 * Builds the modal dialog for the start-screen option: two radio buttons in a frame and an OK
 * button. Each click on a radio button goes straight to StartOptModell, so the choice takes effect
 * before OK. OK only closes the dialog, and no option is preselected here.
 */
#include "app/ui/StartOptForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalvio {

StartOptForm::StartOptForm(Programm& programm, QWidget* eltern) : QDialog(eltern), modell_(programm) {
  setObjectName("StartOptForm");
  setWindowTitle(QString::fromStdString(modell_.caption));
  setModal(true);

  // Every text comes from the model, which is built in the member initialiser before this body
  // runs.
  auto* frame1 = new QGroupBox(QString::fromStdString(modell_.rahmenText), this);
  frame1->setObjectName("Frame1");
  auto* option1 = new QRadioButton(QString::fromStdString(modell_.nichtZeigenText), frame1);
  option1->setObjectName("Option1");
  auto* option2 = new QRadioButton(QString::fromStdString(modell_.zeigenText), frame1);
  option2->setObjectName("Option2");
  auto* rahmen = new QVBoxLayout(frame1);
  rahmen->addWidget(option1);
  rahmen->addWidget(option2);

  auto* command1 = new QPushButton("OK", this);
  command1->setObjectName("Command1");
  command1->setDefault(true);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1);
  layout->addLayout(knoepfe);

  connect(option1, &QRadioButton::clicked, this, [this] { modell_.NichtZeigen(); });
  connect(option2, &QRadioButton::clicked, this, [this] { modell_.Zeigen(); });
  connect(command1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace kalvio
