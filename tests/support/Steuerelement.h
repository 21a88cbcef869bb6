// The window tests find controls by their object names; a missing one ends
// the test at once with its name.
#pragma once

#include <QString>
#include <QWidget>

namespace kalvio::test {

template <class T>
T* Kind(QWidget& fenster, const char* name) {
  T* kind = fenster.findChild<T*>(QString::fromUtf8(name));
  if (!kind) qFatal("no control %s", name);
  return kind;
}

template <class T>
T* Kind(QWidget* fenster, const char* name) {
  return Kind<T>(*fenster, name);
}

}  // namespace kalvio::test
