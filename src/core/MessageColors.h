#pragma once
// The two colours of the message toast.
#include "platform/Math.h"

namespace nk::message_colors {

// Refusals and warnings.
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Good news.
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace nk::message_colors
