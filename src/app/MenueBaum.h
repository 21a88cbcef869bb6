// The main window's menu tree as data: every entry with its name (the Qt
// object name), its parent, its text, its shortcut and its check mark, in
// the order the menus show them.
#pragma once

#include <span>
#include <string_view>

#include "texts/Texttabelle.h"

namespace kalvio {

enum class EintragsArt { Eintrag, Untermenue, Trennlinie };

struct MenueEintrag {
  std::string_view name;    // empty for a separator
  std::string_view eltern;  // empty: on the menu bar
  EintragsArt art = EintragsArt::Eintrag;
  TextId text = 0;  // 0: `festerText` in every language
  std::string_view festerText;
  std::string_view kurzwahl;  // "F4"; empty for none
  bool abhakbar = false;      // carries a check mark
};

std::span<const MenueEintrag> MenueBaum();

// nullptr for a name the tree does not have.
const MenueEintrag* MenueEintragSuchen(std::string_view name);

}  // namespace kalvio
