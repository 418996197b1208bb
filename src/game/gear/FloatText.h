#pragma once
// Float formatting shared by the hero panel and its saved record.

#include <string>

namespace hexfall {

// The shortest text that reads back as the same float ("150", "0.209", "1e+10").
std::string FloatText(float value);
// The double whose shortest text is FloatText(value), so JSON shows the float's own digits.
double FloatForJson(float value);

}  // namespace hexfall
