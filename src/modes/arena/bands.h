// A table that maps ranges of a whole number to values.
#pragma once

#include <algorithm>
#include <limits>

#include "client/namespaces.h"
#include "engine/core/random.h"

namespace GameClient {

// A band begins above the one before it. The last of a table goes up to kNoLimit.
template <class T>
struct Band {
  int UpTo;
  T Value;
};
inline constexpr int kNoLimit = std::numeric_limits<int>::max();

template <class T, size_t kCount>
const T& ValueFor(const Band<T> (&bands)[kCount], int key) {
  return std::find_if(bands, bands + kCount - 1, [key](const Band<T>& band) { return key <= band.UpTo; })->Value;
}

// A draw of whole numbers stops short of High; one of real numbers includes it.
template <class T>
struct Spread {
  T Draw() const { return Low == High ? Low : Random().Range(Low, High); }

  T Low;
  T High;
};

}  // namespace GameClient
