// A Hollerith constant ("5HA!B;C"), as the translator reads it and the
// unparser's line filter keeps it whole.
#ifndef HPF_HOLLERITH_H
#define HPF_HOLLERITH_H

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <string>

// Whether a Hollerith constant's count may follow: prev is the last
// character of code before it that is no blank, prev2 the one before that.
// "(", ",", "/" ("DATA V /4HABCD/", "FORMAT (5H A;B )", "CALL S(2HAB)"),
// or "*" after a repeat count ("2*4HABCD").
inline bool hollerith_lead(char prev, char prev2) {
  return prev == '(' || prev == ',' || prev == '/' || (prev == '*' && std::isdigit(static_cast<unsigned char>(prev2)));
}

// At t[i] (of n characters), after a lead: the count and H of a Hollerith
// constant, and then the number of characters after t[i] that belong to it
// (the count's other digits, the H and the characters it counts); else 0.
inline long hollerith_rest(const char *t, size_t i, size_t n) {
  auto digit = [&](size_t k) { return std::isdigit(static_cast<unsigned char>(t[k])) != 0; };
  if (i >= n || !digit(i)) return 0;
  if (i > 0 && (std::isalnum(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '_' || t[i - 1] == '.')) return 0;
  size_t k = i;
  while (k < n && digit(k)) k++;
  if (k >= n || (t[k] != 'h' && t[k] != 'H') || k - i > 6) return 0;
  long count = std::strtol(std::string(t + i, k - i).c_str(), nullptr, 10);
  return count > 0 ? count + static_cast<long>(k - i) : 0;
}

#endif
