#pragma once
// Passwords are kept in the game's files one byte a character (Latin-1): a
// character those files cannot hold would be kept as "?", and two different
// passwords would then open the same save or the options. Such a password is
// refused, as a name with other than letters is.
#include <initializer_list>

class QLineEdit;

namespace shell {

inline constexpr char kPasswordCharactersMessage[] =
    "A password can only hold the letters, numbers and signs of a Western keyboard. Please type "
    "the password again.";

// True, after telling the player so, when any of the boxes holds a character
// the files cannot hold.
bool RefusePasswordText(std::initializer_list<const QLineEdit*> boxes);

}  // namespace shell
