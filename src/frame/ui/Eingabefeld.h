// Entry fields whose typing goes through the model: the model filters what
// was typed (digits of an account number, a date, an amount) and the field
// shows what the model kept.
#pragma once

#include <functional>
#include <string>

class QLineEdit;

namespace kalvio {

// What the model keeps of the text typed.
using EingabeFilter = std::function<std::string(const std::string& getippt)>;

// Each edit by the user goes through `filter`; when it keeps something else
// the field shows that, the cursor where it was (at most at the end).
// `danach` runs after every edit.
void EingabeFiltern(QLineEdit* feld, EingabeFilter filter, std::function<void()> danach = {});

// Shows `text` unless the field shows it already (the cursor then stays).
void FeldZeigen(QLineEdit* feld, const std::string& text);

}  // namespace kalvio
